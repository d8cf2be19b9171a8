/*
 * Turns a value and a size, both kept within 0..1, into the anchors of a handle rectangle, and
 * turns pointer positions back into values. Presses and drags go through MoveTo to Set, which
 * clamps, redraws the handle and then raises onValueChanged. Setters that change the geometry end
 * in UpdateVisuals, so the handle matches the stored fields.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

void Scrollbar::SetHandleRect(RectTransform* value)
{
    handle = value;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value)
{
    directionValue = value;
    UpdateVisuals();
}

void Scrollbar::SetSize(float value)
{
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    if (value == sizeValue) return;
    sizeValue = value;
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify)
{
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    // An unchanged value stops here, so a listener that writes the same value back does not raise
    // the event again.
    if (value == valueValue) return;
    valueValue = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(valueValue);
}

// The handle is anchored inside the bar: its span along the axis is `size`, placed by `value`.
void Scrollbar::UpdateVisuals()
{
    RectTransform* h = handle.Get();
    if (!h) return;
    // Value 0.25 with size 0.2 starts at 0.2 and covers 0.2..0.4; reversed, it starts at 1 - 0.2 -
    // 0.2 = 0.6 and covers 0.6..0.8.
    float start = valueValue * (1 - sizeValue);
    if (reversed()) start = 1 - sizeValue - start;
    Vector2 min { 0, 0 }, max { 1, 1 };
    At(min, axis()) = start;
    At(max, axis()) = start + sizeValue;
    h->SetAnchors(min, max);
    h->SetSizeDelta({});
    h->SetAnchoredPosition({});
}

void Scrollbar::MoveTo(const PointerEventData& data)
{
    auto* own = RectTransform::Of(gameObject());
    if (!own) return;
    auto local = ScreenPointToLocalPointInRectangle(*own, data.position);
    if (!local) return;
    Rect r = own->rect();
    float length = At(r.size(), axis()) * (1 - sizeValue);
    // A handle that fills the bar has no travel, and the division below would be by zero.
    if (length <= 0) return;
    // Centres the handle on the pointer: on a bar 100 long with size 0.2, a press at 50 gives (50
    // - 10) / 80 = 0.5. Results outside 0..1 are clamped in Set.
    float position = (At(*local, axis()) - At(r.min(), axis()) - At(r.size(), axis()) * sizeValue / 2) / length;
    SetValue(reversed() ? 1 - position : position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& data)
{
    if (IsActive() && IsInteractable()) MoveTo(data);
}

void Scrollbar::OnDrag(PointerEventData& data)
{
    if (IsActive() && IsInteractable()) MoveTo(data);
}

void Scrollbar::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (IsActive() && IsInteractable()) MoveTo(data);
}

void Scrollbar::VisitReferences(Engine::ReferenceVisitor& visitor)
{
    Selectable::VisitReferences(visitor);
    visitor(handle);
}

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

RectTransform* Scrollbar::handleRect() const { return handle.Get(); }

} // namespace Platform::UI
