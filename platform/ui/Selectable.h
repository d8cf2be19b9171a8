#pragma once

// Base of the controls a tap operates (buttons, toggles, input fields, dropdowns, scrollbars). It tracks the
// pointer (pressed, inside) and the selection, and shows its state on its target graphic with a colour
// tint: normal, highlighted (pointer over it, with a mouse), pressed, selected, disabled. A control is
// interactable when its own flag is on and no canvas group above it turns interaction off; a
// non-interactable control ignores taps.
//
// A press selects the control in the event system (so an input field starts editing), unless its
// navigation is off.

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"

#include "platform/ui/forward.h"
#include <vector>

namespace Platform::UI {

struct ColorBlock {
    Engine::Color normalColor { Engine::Color::white };
    Engine::Color highlightedColor { 0.9607843f, 0.9607843f, 0.9607843f, 1 };
    Engine::Color pressedColor { 0.7843137f, 0.7843137f, 0.7843137f, 1 };
    Engine::Color selectedColor { 0.9607843f, 0.9607843f, 0.9607843f, 1 };
    Engine::Color disabledColor { 0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f };
    float colorMultiplier { 1 };
    float fadeDuration { 0.1f };

    static ColorBlock defaultColorBlock() { return {}; }
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public Engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Navigation { None, Automatic };

    // Settings -----------------------------------------------------------------------------------------------
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value);
    Transition transition() const { return transitionValue; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return colorBlock; }
    void SetColors(const ColorBlock& value);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Navigation navigation() const { return navigationValue; }
    void SetNavigation(Navigation value) { navigationValue = value; }

    // State ------------------------------------------------------------------------------------------------
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    // Enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    bool IsPressed() const;
    // Selects this control in the current event system.
    void Select();

    // Events ---------------------------------------------------------------------------------------------------
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    // Re-evaluates every control's look after a canvas group changed interaction.
    static void OnCanvasGroupsChanged();

    void VisitReferences(Engine::ReferenceVisitor& visitor) override;

protected:
    Selectable();
    Selectable(const Selectable& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows `state` on the target graphic; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

private:
    bool interactableValue { true };
    Transition transitionValue { Transition::ColorTint };
    ColorBlock colorBlock {};
    Engine::Ref<Graphic> target;
    bool targetSet { false };
    Navigation navigationValue { Navigation::Automatic };
    bool pointerInside { false };
    bool pointerDown { false };
    bool hasSelection { false };
};

} // namespace Platform::UI
