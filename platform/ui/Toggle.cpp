/*
 * Turns clicks and submits into a change of one stored flag, which then drives the check mark and
 * the listeners. Both kinds of input and the two isOn setters end in Set, where an active group
 * may correct the value before it is shown or announced. Membership in the group follows enabling
 * and disabling.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {

void Toggle::SetGraphic(Graphic* value)
{
    checkMark = value;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* value)
{
    if (ToggleGroup* old = groupValue.Get()) old->UnregisterToggle(this);
    groupValue = value;
    // An inactive toggle joins later, in OnEnable.
    if (value && IsActive()) {
        value->RegisterToggle(this);
        if (on) value->NotifyToggleOn(this, true);
    }
    PlayEffect(true);
}

void Toggle::Set(bool value, bool notify)
{
    if (on == value) return;
    on = value;
    ToggleGroup* g = groupValue.Get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // The last toggle on goes back to on here when the group forbids having none, so listeners
        // get true. The flag is stored before this test: when B goes on and the group turns A off,
        // AnyTogglesOn already sees B, and A stays off.
        if (on || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            on = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(fade == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::InternalToggle()
{
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!on);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::PlayEffect(bool)
{
    // The check mark switches at once: a fade would keep the screen redrawing for nothing.
    if (Graphic* mark = checkMark.Get()) mark->CrossFadeAlpha(on ? 1.0f : 0.0f, 0, true);
}

void Toggle::VisitReferences(Engine::ReferenceVisitor& visitor)
{
    Selectable::VisitReferences(visitor);
    visitor(checkMark);
    visitor(groupValue);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* g = groupValue.Get()) g->RegisterToggle(this);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    if (ToggleGroup* g = groupValue.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

Graphic* Toggle::graphic() const { return checkMark.Get(); }
ToggleGroup* Toggle::group() const { return groupValue.Get(); }

} // namespace Platform::UI
