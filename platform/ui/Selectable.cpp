/*
 * Keeps three flags per control (pointer down, pointer inside, selected) and shows the state they
 * give as a tint on a target graphic. Event handlers change a flag and then call
 * EvaluateAndTransitionToSelectionState, which derives the state afresh and passes it to
 * DoStateTransition. Enabled controls are also held in one shared list, so that a canvas group
 * change can refresh them all. OnEnable and OnDisable keep that list, so an override has to call
 * the base version.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UISystem.h"

#include <algorithm>

namespace Platform::UI {

namespace {

// Holds raw, non-owning pointers, from OnEnable until OnDisable erases them.
std::vector<Selectable*>& All()
{
    static std::vector<Selectable*> all;
    return all;
}

// Alpha is scaled too, and nothing is clamped here: a multiplier of 2 turns an alpha of 0.5 into
// 1.
Engine::Color Multiply(Engine::Color c, float m) { return { c.r * m, c.g * m, c.b * m, c.a * m }; }

} // namespace

Selectable::Selectable() = default;

// Copies settings only. The pointer and selection flags keep their false defaults, so a copy of a
// pressed control does not start out pressed. A new setting has to be added to this list by hand.
Selectable::Selectable(const Selectable& other)
    : Engine::Component(other)
    , IPointerDownHandler(other)
    , IPointerUpHandler(other)
    , IPointerEnterHandler(other)
    , IPointerExitHandler(other)
    , ISelectHandler(other)
    , IDeselectHandler(other)
    , interactableValue(other.interactableValue)
    , transitionValue(other.transitionValue)
    , colorBlock(other.colorBlock)
    , target(other.target)
    , targetSet(other.targetSet)
    , navigationValue(other.navigationValue)
{
}

void Selectable::VisitReferences(Engine::ReferenceVisitor& visitor) { visitor(target); }

void Selectable::SetInteractable(bool value)
{
    if (interactableValue == value) return;
    interactableValue = value;
    // The flag is already stored at this point, so a transition caused by the deselection resolves
    // to Disabled.
    if (!value && EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject())
        EventSystem::current()->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition value)
{
    transitionValue = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& value)
{
    colorBlock = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    target = graphic;
    // From here on DoStateTransition no longer looks up a default graphic, even if the one given
    // is null.
    targetSet = true;
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

bool Selectable::IsInteractable() const { return interactableValue && CanvasGroup::StateOf(gameObject()).interactable; }

Selectable::SelectionState Selectable::currentSelectionState() const
{
    // The order sets the priority: a control that is pressed, selected and hovered shows Pressed,
    // after release Selected, and Highlighted only once it is deselected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && pointerDown; }

void Selectable::Select()
{
    EventSystem* system = EventSystem::current();
    // A request made while the event system is already changing the selection is dropped, not
    // queued.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    if (IsInteractable() && navigationValue != Navigation::None && EventSystem::current())
        EventSystem::current()->SetSelectedGameObject(gameObject());
    pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&)
{
    hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&)
{
    hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState()
{
    // On an inactive control only the flags and settings change; OnEnable applies the look later.
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    // The graphic on the same object is the default target, also when it was added after the control.
    if (!target && !targetSet) target = gameObject()->GetComponent<Graphic>();
    Graphic* graphic = target.Get();
    if (!graphic) return;
    if (transitionValue == Transition::None) {
        // Clears at once any tint left from an earlier ColorTint transition.
        graphic->CrossFadeColor(Engine::Color::white, 0, true, true);
        return;
    }
    Engine::Color tint = colorBlock.normalColor;
    switch (state) {
    case SelectionState::Normal:
        tint = colorBlock.normalColor;
        break;
    case SelectionState::Highlighted:
        tint = colorBlock.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = colorBlock.pressedColor;
        break;
    case SelectionState::Selected:
        tint = colorBlock.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = colorBlock.disabledColor;
        break;
    }
    graphic->CrossFadeColor(
        Multiply(tint, colorBlock.colorMultiplier), instant ? 0 : colorBlock.fadeDuration, true, true);
}

void Selectable::OnCanvasGroupsChanged()
{
    // Walks a copy, because a transition can run code that enables or disables controls and so
    // changes the list. The search skips controls that have left the list since, whose pointers
    // may no longer be valid; it compares addresses without dereferencing them.
    for (Selectable* selectable : std::vector<Selectable*>(All()))
        if (std::find(All().begin(), All().end(), selectable) != All().end())
            selectable->EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake()
{
    UISystem::EnsureRegistered();
    if (!target) target = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    All().push_back(this);
    // OnDisable cleared the flag, so it is read again from the event system in case this object is
    // the selected one.
    if (EventSystem::current() && EventSystem::current()->currentSelectedGameObject() == gameObject())
        hasSelection = true;
    pointerDown = false;
    // Instant, so the control appears in its current state instead of fading into it.
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable()
{
    std::erase(All(), this);
    pointerDown = false;
    pointerInside = false;
    hasSelection = false;
    // The graphic can stay visible without this control, so it is not left with a pressed or
    // disabled tint.
    if (Graphic* graphic = target.Get()) graphic->CrossFadeColor(Engine::Color::white, 0, true, true);
}

Graphic* Selectable::targetGraphic() const { return target.Get(); }

} // namespace Platform::UI
