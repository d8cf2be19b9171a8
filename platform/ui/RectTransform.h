#pragma once

// The rectangle every UI object carries: where it sits inside its parent's rectangle and how big it is.
//
// Anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right). When both anchors
// of an axis are equal the rectangle has a fixed size on that axis (sizeDelta) and sits anchoredPosition away
// from the anchor; when they differ it stretches with the parent and sizeDelta is how much larger than the
// anchored span it is. The pivot (fractions of the rectangle itself) is the point anchoredPosition places and
// scaling grows from. offsetMin / offsetMax are the distances of the bottom-left and top-right corners from
// their anchors, another view of anchoredPosition and sizeDelta.
//
// Units are canvas units, Y up (see UIGeometry.h). The root canvas's rectangle covers the screen divided by
// the canvas's scale factor, with its bottom-left corner at world (0, 0); "world" means the root canvas's
// units. There is no rotation; localScale scales around the pivot.
//
// The world placement is cached and recomputed after any change in the UI (UISystem::GeometryVersion), so
// reading rect() or GetWorldCorners() in a loop is cheap. A layout group or size fitter overwrites the
// properties it drives at the next layout pass.

#include "platform/engine/Component.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <array>
#include <cstdint>

namespace Platform::UI {

class RectTransform final : public Engine::Clonable<RectTransform> {
public:
    enum class Edge { Left, Right, Top, Bottom };

    // The rectangle of an object, or null when it has none.
    static RectTransform* Of(const Engine::GameObject* object);

    // Placement --------------------------------------------------------------------------------------------
    Vector2 anchorMin() const { return anchorMinValue; }
    Vector2 anchorMax() const { return anchorMaxValue; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivotValue; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const { return anchoredPositionValue; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    void SetSizeDelta(Vector2 value);
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 value);

    // The pivot's place in the parent's rectangle space (relative to the parent's pivot); setting it moves
    // anchoredPosition. z is kept but has no effect.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 value);
    // The pivot's place in world units; setting it moves anchoredPosition.
    Vector3 position() const;
    void SetPosition(Vector3 value);

    // Size along one axis without touching the anchors (sizeDelta is adjusted).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, `inset` away from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

    // Reading ----------------------------------------------------------------------------------------------
    // The rectangle in its own space: (x, y) is the bottom-left corner relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world units (z = 0).
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // The world rectangle (the corners' bounds).
    Rect WorldRect() const;
    // The product of the scales down to this rectangle.
    Vector2 lossyScale() const;
    Vector2 TransformPoint(Vector2 local) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    // The parent's rectangle, or null for a root or a parent without one.
    RectTransform* parentRect() const;

    // Internal: the canvas this rectangle's tree is laid out under (the root canvas), or null.
    Canvas* RootCanvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Placement {
        Vector2 size {};
        Vector2 worldPivot {};
        Vector2 worldScale { 1, 1 };
    };
    const Placement& Place() const;
    // Size and pivot placement of the parent as this rectangle sees it (zero for none).
    void ParentFrame(
        Vector2& parentSize, Vector2& parentWorldPivot, Vector2& parentWorldScale, Vector2& parentPivot) const;
    void Changed(bool resized);

    Vector2 anchorMinValue { 0.5f, 0.5f };
    Vector2 anchorMaxValue { 0.5f, 0.5f };
    Vector2 pivotValue { 0.5f, 0.5f };
    Vector2 anchoredPositionValue {};
    Vector2 sizeDeltaValue { 100, 100 };
    Vector3 localScaleValue { 1, 1, 1 };
    float localZ { 0 };

    mutable Placement cache {};
    mutable std::uint64_t cacheVersion { 0 };
};

} // namespace Platform::UI
