/*
 * Funnels left clicks and submits through Press, which raises onClick only while the button is
 * both active and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace Platform::UI {

void Button::Press()
{
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

} // namespace Platform::UI
