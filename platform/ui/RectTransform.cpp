/*
 * Computes where a rectangle lies in the world from its anchors, pivot, offsets and scale, and
 * reports changes to UISystem. Place does the arithmetic: it asks the parent for its own
 * placement, recursively up to a root canvas or an object without a parent rectangle, and caches
 * the result under UISystem's geometry version. The readers build on Place, while the setters
 * store a value and advance that version. A setter that skipped this step would leave stale
 * placements in this rectangle and its descendants.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"

#include <algorithm>

namespace Platform::UI {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return { a.x * b.x, a.y * b.y }; }
// A zero divisor gives 0 rather than infinity, so rectangles scaled to nothing still yield finite
// positions.
Vector2 Div(Vector2 a, Vector2 b) { return { b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0 }; }

} // namespace

RectTransform* RectTransform::Of(const Engine::GameObject* object)
{
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    if (value == anchorMinValue) return;
    anchorMinValue = value;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    if (value == anchorMaxValue) return;
    anchorMaxValue = value;
    Changed(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vector2 value)
{
    if (value == pivotValue) return;
    pivotValue = value;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    if (value == anchoredPositionValue) return;
    // The old world position has to be read before the field changes, because NoteMoved needs it
    // to tell where the rectangle came from.
    Vector2 before = WorldRect().position();
    anchoredPositionValue = value;
    // A move leaves the size and the layout alone; the renderer may draw it by moving pixels.
    UISystem::NoteGeometryChanged();
    UISystem::NoteMoved(this, before);
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    if (value == sizeDeltaValue) return;
    sizeDeltaValue = value;
    Changed(true);
}

Vector2 RectTransform::offsetMin() const { return anchoredPositionValue - Mul(sizeDeltaValue, pivotValue); }

Vector2 RectTransform::offsetMax() const
{
    return anchoredPositionValue + Mul(sizeDeltaValue, Vector2 { 1 - pivotValue.x, 1 - pivotValue.y });
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // The difference is taken first, since SetSizeDelta already changes offsetMin. The opposite
    // corner stays put: with sizeDelta 100, pivot 0.5 and position 0, moving offsetMin from -50 to
    // -30 gives sizeDelta 80 and position 10, and offsetMax is still 50.
    Vector2 offset = value - offsetMin();
    SetSizeDelta(sizeDeltaValue - offset);
    SetAnchoredPosition(anchoredPositionValue + Mul(offset, Vector2 { 1 - pivotValue.x, 1 - pivotValue.y }));
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    // Mirror of SetOffsetMin: growing by 20 at pivot 0.5 shifts the position by 10, which keeps
    // offsetMin where it was.
    Vector2 offset = value - offsetMax();
    SetSizeDelta(sizeDeltaValue + offset);
    SetAnchoredPosition(anchoredPositionValue + Mul(offset, pivotValue));
}

void RectTransform::SetLocalScale(Vector3 value)
{
    if (value == localScaleValue) return;
    localScaleValue = value;
    Changed(true);
}

void RectTransform::ParentFrame(
    Vector2& parentSize, Vector2& parentWorldPivot, Vector2& parentWorldScale, Vector2& parentPivot) const
{
    RectTransform* parent = parentRect();
    // With no parent rectangle the anchors multiply a zero size, so sizeDelta alone gives the size
    // and anchoredPosition is measured from the world origin.
    if (!parent) {
        parentSize = {};
        parentWorldPivot = {};
        parentWorldScale = { 1, 1 };
        parentPivot = {};
        return;
    }
    const Placement& p = parent->Place();
    parentSize = p.size;
    parentWorldPivot = p.worldPivot;
    parentWorldScale = p.worldScale;
    parentPivot = parent->pivotValue;
}

const RectTransform::Placement& RectTransform::Place() const
{
    std::uint64_t version = UISystem::GeometryVersion();
    // The version is global, so a change to any rectangle invalidates every cache. The returned
    // reference points into this object and its contents are overwritten by a later recomputation.
    if (cacheVersion == version) return cache;
    Placement placed;
    Canvas* canvas = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
    // Only a root canvas takes this branch; a nested one is placed like any other rectangle. Here
    // anchors, anchoredPosition, sizeDelta and localScale are ignored, so setting them does not
    // move or resize the root.
    if (canvas && canvas->isRootCanvas()) {
        // The root canvas covers the screen, its bottom-left corner at the world origin.
        placed.size = canvas->size();
        placed.worldPivot = Mul(pivotValue, placed.size);
        placed.worldScale = { 1, 1 };
    } else {
        Vector2 parentSize, parentWorldPivot, parentWorldScale, parentPivot;
        ParentFrame(parentSize, parentWorldPivot, parentWorldScale, parentPivot);
        Vector2 span = anchorMaxValue - anchorMinValue;
        // For a parent 400 wide with pivot 0.5, anchors 0 and 0.5, own pivot 0.5 and sizeDelta
        // -20, the size is 400 * 0.5 - 20 = 180. The reference point below is -200 + 0.25 * 400 =
        // -100 from the parent's pivot.
        placed.size = Mul(parentSize, span) + sizeDeltaValue;
        Vector2 parentMin = -Mul(parentPivot, parentSize);
        Vector2 anchorReference = parentMin + Mul(anchorMinValue + Mul(span, pivotValue), parentSize);
        Vector2 local = anchorReference + anchoredPositionValue;
        // The offset is in the parent's units, so only the parent's scale applies to it. The
        // rectangle's own scale affects its content and children, not the place of its pivot.
        placed.worldPivot = parentWorldPivot + Mul(parentWorldScale, local);
        placed.worldScale = Mul(parentWorldScale, Vector2 { localScaleValue.x, localScaleValue.y });
    }
    cache = placed;
    cacheVersion = version;
    return cache;
}

Vector3 RectTransform::localPosition() const
{
    Canvas* canvas = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
    // A root canvas has no parent space, so its local position equals its world position.
    if (canvas && canvas->isRootCanvas()) {
        Vector2 p = Place().worldPivot;
        return { p.x, p.y, localZ };
    }
    Vector2 parentSize, parentWorldPivot, parentWorldScale, parentPivot;
    ParentFrame(parentSize, parentWorldPivot, parentWorldScale, parentPivot);
    Vector2 span = anchorMaxValue - anchorMinValue;
    Vector2 parentMin = -Mul(parentPivot, parentSize);
    Vector2 local = parentMin + Mul(anchorMinValue + Mul(span, pivotValue), parentSize) + anchoredPositionValue;
    return { local.x, local.y, localZ };
}

void RectTransform::SetLocalPosition(Vector3 value)
{
    // anchoredPosition and the local position differ by a constant that depends on anchors and
    // parent, so adding the difference moves the pivot exactly to the requested place.
    Vector3 current = localPosition();
    localZ = value.z;
    SetAnchoredPosition(anchoredPositionValue + Vector2 { value.x - current.x, value.y - current.y });
}

Vector3 RectTransform::position() const
{
    Vector2 p = Place().worldPivot;
    return { p.x, p.y, localZ };
}

void RectTransform::SetPosition(Vector3 value)
{
    Vector2 parentSize, parentWorldPivot, parentWorldScale, parentPivot;
    ParentFrame(parentSize, parentWorldPivot, parentWorldScale, parentPivot);
    // A world distance of 30 under a parent scale of 2 is 15 in anchoredPosition. On an axis where
    // the parent's scale is 0 the rectangle stays where it is.
    Vector2 delta = Div(Vector2 { value.x, value.y } - Place().worldPivot, parentWorldScale);
    localZ = value.z;
    SetAnchoredPosition(anchoredPositionValue + delta);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->Place().size : Vector2 {};
    Vector2 delta = sizeDeltaValue;
    // Subtracts what the anchors already span: 300 wanted in a parent 400 wide with anchors 0 and
    // 1 gives sizeDelta -100. The parent's size is the current one, so a stretched rectangle
    // changes again when the parent does.
    At(delta, axis) = size - At(parentSize, axis) * (At(anchorMaxValue, axis) - At(anchorMinValue, axis));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    // Working on copies of all four values keeps the other axis as it was.
    Vector2 min = anchorMinValue, max = anchorMaxValue, delta = sizeDeltaValue, position = anchoredPositionValue;
    At(min, axis) = anchor;
    At(max, axis) = anchor;
    At(delta, axis) = size;
    float pivot = At(pivotValue, axis);
    // Converts the inset of the near edge into a place for the pivot. With inset 10, size 50 and
    // pivot 0.5 the position is 35 from a left edge and -35 from a right one.
    At(position, axis) = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    SetAnchors(min, max);
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
}

void RectTransform::StretchToParent()
{
    SetAnchors({ 0, 0 }, { 1, 1 });
    SetSizeDelta({});
    SetAnchoredPosition({});
}

Rect RectTransform::rect() const
{
    Vector2 size = Place().size;
    // Scale is left out on purpose: this is the size before any scaling, and TransformPoint
    // applies the scale.
    return { -pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y };
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    Rect r = rect();
    return { Vector3 { r.xMin(), r.yMin(), 0 }, Vector3 { r.xMin(), r.yMax(), 0 }, Vector3 { r.xMax(), r.yMax(), 0 },
        Vector3 { r.xMax(), r.yMin(), 0 } };
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    auto corners = GetLocalCorners();
    for (auto& corner : corners) {
        Vector2 world = TransformPoint({ corner.x, corner.y });
        corner = { world.x, world.y, 0 };
    }
    return corners;
}

Rect RectTransform::WorldRect() const
{
    const Placement& p = Place();
    Rect r = rect();
    Vector2 a = p.worldPivot + Mul(p.worldScale, r.min());
    Vector2 b = p.worldPivot + Mul(p.worldScale, r.max());
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Vector2 RectTransform::lossyScale() const { return Place().worldScale; }

Vector2 RectTransform::TransformPoint(Vector2 local) const
{
    const Placement& p = Place();
    return p.worldPivot + Mul(p.worldScale, local);
}

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const
{
    const Placement& p = Place();
    // On an axis with zero scale the answer is 0, the pivot itself.
    return Div(world - p.worldPivot, p.worldScale);
}

RectTransform* RectTransform::parentRect() const
{
    auto* object = gameObject();
    return object ? Of(object->parent()) : nullptr;
}

Canvas* RectTransform::RootCanvas() const
{
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas, so the outermost one wins over nested ones.
    for (auto* object = gameObject(); object; object = object->parent())
        if (auto* canvas = object->GetComponent<Canvas>()) found = canvas;
    return found;
}

void RectTransform::OnEnable()
{
    UISystem::EnsureRegistered();
    Changed(true);
}

void RectTransform::OnDisable() { Changed(true); }

void RectTransform::Changed(bool resized)
{
    UISystem::NoteGeometryChanged();
    UISystem::MarkRedraw();
    // The layout is marked only for changes that may affect size or arrangement;
    // SetAnchoredPosition bypasses this method for that reason.
    if (resized) UISystem::MarkLayoutDirty(this);
}

} // namespace Platform::UI
