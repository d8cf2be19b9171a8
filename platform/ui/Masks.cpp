/*
 * Reduces the enabled masks on an object and its ancestors to one world rectangle, for
 * MaskClipFrom's callers to clip with. The setters and the enable and disable hooks only store
 * state and ask UISystem for a redraw; no drawing happens here. ClipRect takes its placement from
 * RectTransform at each call, so a mask that moves or scales needs no extra bookkeeping.
 */
#include "platform/ui/Masks.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

void RectMask2D::SetPadding(RectOffset value)
{
    paddingValue = value;
    UISystem::MarkRedraw();
}

void RectMask2D::SetSoftness(Vector2 value)
{
    softnessValue = { std::max(0.0f, value.x), std::max(0.0f, value.y) };
    UISystem::MarkRedraw();
}

Rect RectMask2D::ClipRect() const
{
    auto* rect = RectTransform::Of(gameObject());
    if (!rect) return {};
    Rect world = rect->WorldRect();
    Vector2 scale = rect->lossyScale();
    // WorldRect is already ordered from min to max, so a mirrored (negative) scale must not turn
    // the padding outwards.
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    // Left padding 10 at scale 2 moves the edge in by 20 world units. Where the paddings exceed
    // the size, the far edge stops at the near one, giving zero width or height instead of a
    // negative one.
    return Rect::MinMaxRect(world.xMin() + paddingValue.left * sx, world.yMin() + paddingValue.bottom * sy,
        std::max(world.xMin() + paddingValue.left * sx, world.xMax() - paddingValue.right * sx),
        std::max(world.yMin() + paddingValue.bottom * sy, world.yMax() - paddingValue.top * sy));
}

void RectMask2D::OnEnable()
{
    UISystem::EnsureRegistered();
    UISystem::MarkRedraw();
}
void RectMask2D::OnDisable() { UISystem::MarkRedraw(); }

void Mask::SetShowMaskGraphic(bool value)
{
    show = value;
    UISystem::MarkRedraw();
}
void Mask::OnEnable()
{
    UISystem::EnsureRegistered();
    UISystem::MarkRedraw();
}
void Mask::OnDisable() { UISystem::MarkRedraw(); }

void SoftMask::SetSoftness(float value)
{
    softnessValue = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
    UISystem::MarkRedraw();
}
void SoftMask::OnEnable()
{
    UISystem::EnsureRegistered();
    UISystem::MarkRedraw();
}
void SoftMask::OnDisable() { UISystem::MarkRedraw(); }

std::optional<Rect> MaskClipFrom(const Engine::GameObject* object)
{
    std::optional<Rect> clip;
    for (const Engine::GameObject* o = object; o; o = o->parent()) {
        // An object without a rectangle contributes nothing, but the walk goes on to its parents.
        auto* rect = RectTransform::Of(o);
        if (!rect) continue;
        std::optional<Rect> area;
        if (auto* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled()) area = mask->ClipRect();
        auto* shapeMask = o->GetComponent<Mask>();
        auto* softMask = o->GetComponent<SoftMask>();
        bool shape = (shapeMask && shapeMask->enabled()) || (softMask && softMask->enabled());
        // With a RectMask2D on the same object both apply, so its padding still counts.
        if (shape) area = area ? area->Intersect(rect->WorldRect()) : rect->WorldRect();
        if (area) clip = clip ? clip->Intersect(*area) : *area;
    }
    return clip;
}

} // namespace Platform::UI
