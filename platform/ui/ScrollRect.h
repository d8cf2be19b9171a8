#pragma once

// A scroll view: its content rectangle moves inside the viewport (a child with a mask, or the scroll view's
// own rectangle) when dragged or wheeled.
//
// Movement types: Elastic lets the content be pulled past its edges with growing resistance and springs it
// back over about `elasticity` seconds after release; Clamped stops it at the edges; Unrestricted lets it go
// anywhere. With inertia the content keeps its release velocity and slows by decelerationRate per second
// (0.135: it loses 86.5 % of its speed each second) until it stops under 1 unit per second. All of this
// runs on unscaled frame time in the late step after the tweens (UISystem), so it follows the virtual clock.
// While it glides the content stands on whole device pixels (the exact glide is kept aside and goes on from
// where it was), so each frame's move is one the renderer can draw by moving pixels.
//
// Positions: content.anchoredPosition is where the content stands (with the usual top-anchored content, y
// grows as the list scrolls down and goes below 0 when the list is pulled down past its top);
// normalizedPosition is (0..1, 0..1), y = 1 at the top. onValueChanged is raised with normalizedPosition in
// each late step in which the content, the viewport or the content's size changed.
//
// Input and positions that are not finite numbers (NaN, infinity) are ignored, and huge ones are clamped (a
// wheel event to 1000 steps, positions to 1e8 units), so no position or velocity becomes NaN or infinite.
//
// OnBeginDrag, OnDrag and OnEndDrag are virtual, so a subclass can follow drags (call the base first).

#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class ScrollRect : public Engine::Clonable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILateUpdatable {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    UIEvent<Vector2> onValueChanged;

    // Parts ----------------------------------------------------------------------------------------------------
    RectTransform* content() const;
    void SetContent(RectTransform* value);
    // The visible area; null means the scroll view's own rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* value);
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* value);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* value);

    // Settings -------------------------------------------------------------------------------------------------
    bool horizontal() const { return horizontalValue; }
    void SetHorizontal(bool value) { horizontalValue = value; }
    bool vertical() const { return verticalValue; }
    void SetVertical(bool value) { verticalValue = value; }
    MovementType movementType() const { return movement; }
    void SetMovementType(MovementType value) { movement = value; }
    float elasticity() const { return elasticityValue; }
    void SetElasticity(float value) { elasticityValue = value; }
    bool inertia() const { return inertiaValue; }
    void SetInertia(bool value) { inertiaValue = value; }
    float decelerationRate() const { return deceleration; }
    void SetDecelerationRate(float value) { deceleration = value; }
    // Canvas units per wheel step.
    float scrollSensitivity() const { return sensitivity; }
    void SetScrollSensitivity(float value) { sensitivity = value; }

    // State ------------------------------------------------------------------------------------------------
    Vector2 velocity() const { return velocityValue; }
    // A velocity that is not finite is ignored; a huge one is clamped.
    void SetVelocity(Vector2 value);
    // Stops gliding (the velocity goes to zero).
    void StopMovement() { velocityValue = {}; }
    bool IsDragging() const { return dragging; }
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Events ---------------------------------------------------------------------------------------------------
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void LateUpdate() override;
    void VisitReferences(Engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Moves the content (only along the enabled axes).
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    struct Bounds {
        Vector2 min {};
        Vector2 max {};
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) / 2; }
        bool operator==(const Bounds&) const = default;
    };

    RectTransform& viewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPosition(float value, Axis axis);
    float NormalizedOnAxis(Axis axis) const;
    void UpdateScrollbars();
    std::optional<Vector2> LocalCursor(const PointerEventData& data) const;
    void EnsureLayout() const;
    // Device pixels per unit of the content's anchored position along the axis (0 when unknown).
    float ContentPixelsPerUnit(Axis axis) const;

    Engine::Ref<RectTransform> contentRect;
    Engine::Ref<RectTransform> viewportRect;
    Engine::Ref<Scrollbar> horizontalBar;
    Engine::Ref<Scrollbar> verticalBar;
    bool horizontalValue { true };
    bool verticalValue { true };
    MovementType movement { MovementType::Elastic };
    float elasticityValue { 0.1f };
    bool inertiaValue { true };
    float deceleration { 0.135f };
    float sensitivity { 40 };

    Vector2 velocityValue {};
    bool dragging { false };
    bool scrolling { false };
    Vector2 pointerStartLocal {};
    Vector2 contentStartPosition {};
    mutable Bounds viewBounds {};
    mutable Bounds contentBounds {};
    Bounds previousViewBounds {};
    Bounds previousContentBounds {};
    Vector2 previousPosition {};
    // The exact position of a glide and the whole-pixel one shown for it: the glide goes on from the exact
    // one while the content still stands where the glide put it.
    Vector2 glideExact {};
    Vector2 glideShown {};
    bool gliding { false };
    bool hasPrevious { false };
    bool updatingScrollbars { false };
};

} // namespace Platform::UI
