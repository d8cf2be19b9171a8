// The scroll view. Sections: parts and positions, dragging and the wheel, the late step (spring, inertia,
// value changes), bounds.

#include "platform/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::UI {

namespace {

// Bounds for what reaches a scroll view from outside (wheels, drags, code). A wheel event of more steps, or a
// content position or speed beyond these, is no gesture; clamping keeps every later sum and product finite.
constexpr float kMaxWheelSteps = 1000;
constexpr float kMaxPosition = 1e8f;
constexpr float kMaxSpeed = 1e9f;

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
Vector2 ClampEach(Vector2 v, float bound) { return { std::clamp(v.x, -bound, bound), std::clamp(v.y, -bound, bound) }; }

// How far content pulled `overStretching` past its edge shows: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize)
{
    // A view without size has no scale to measure the pull against, and dividing by it below would
    // fail.
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it. Pulling 100 past the edge of a view of
    // 100 shows about 35.5; the sign of the pull is kept.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
        (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the engines' usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Once the step would pass the target, the value lands on it and the velocity becomes 0, so
    // the spring does not swing back. Callers must pass a deltaTime above 0, as this divides by
    // it.
    if ((original - current > 0) == (output > original)) {
        output = original;
        velocity = (output - original) / deltaTime;
    }
    return output;
}

} // namespace

// --- Parts and positions

void ScrollRect::SetContent(RectTransform* value) { contentRect = value; }
void ScrollRect::SetViewport(RectTransform* value) { viewportRect = value; }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* value)
{
    horizontalBar = value;
    hasPrevious = false; // the next late step sets the bar
    if (value)
        value->onValueChanged.AddListener(this, [this](float v) {
            // The flag is set while UpdateScrollbars writes to the bar, so an event raised by that
            // write does not feed back into the content's position.
            if (!updatingScrollbars) SetNormalizedPosition(v, Axis::Horizontal);
        });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* value)
{
    verticalBar = value;
    hasPrevious = false;
    if (value)
        value->onValueChanged.AddListener(this, [this](float v) {
            if (!updatingScrollbars) SetNormalizedPosition(v, Axis::Vertical);
        });
}

RectTransform& ScrollRect::viewRect() const
{
    if (auto* view = viewportRect.Get()) return *view;
    auto* own = RectTransform::Of(gameObject());
    // Even this const reader may add a component: the view falls back to the object's own
    // rectangle, which is created if absent, so callers get a valid reference.
    if (!own) own = gameObject()->AddComponent<RectTransform>();
    return *own;
}

// Pending layouts can still resize the content, and bounds measured before they run would be out
// of date.
void ScrollRect::EnsureLayout() const { UISystem::RunDirtyLayouts(); }

float ScrollRect::ContentPixelsPerUnit(Axis axis) const
{
    RectTransform* contentPart = contentRect.Get();
    if (!contentPart) return 0;
    Canvas* canvas = contentPart->RootCanvas();
    auto* parent = contentPart->gameObject()->parent();
    auto* parentRect = parent ? RectTransform::Of(parent) : nullptr;
    if (!canvas || !parentRect) return 0;
    // anchoredPosition is in the parent's units, hence the parent's scale and not the content's. A
    // canvas factor of 2 and a parent scale of 1.5 give 3 pixels per unit. A result of 0 tells
    // LateUpdate not to round.
    float pixels = canvas->scaleFactor() * std::fabs(At(parentRect->lossyScale(), axis));
    return std::isfinite(pixels) && pixels > 0 ? pixels : 0;
}

float ScrollRect::NormalizedOnAxis(Axis axis) const
{
    UpdateBounds();
    float contentSize = At(contentBounds.size(), axis), viewSize = At(viewBounds.size(), axis);
    // With nothing to scroll the division below would be by zero or close to it, so the answer is
    // simply one end or the other.
    if (contentSize <= viewSize || Approximately(contentSize, viewSize))
        return At(viewBounds.min, axis) > At(contentBounds.min, axis) ? 1.0f : 0.0f;
    // The hidden length before the view's start over the whole hidden length: content of 400
    // starting 150 before a view of 100 gives 150 / 300 = 0.5. Vertically, 1 is the top.
    return (At(viewBounds.min, axis) - At(contentBounds.min, axis)) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(Axis::Horizontal); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(Axis::Vertical); }
Vector2 ScrollRect::normalizedPosition() const
{
    return { horizontalNormalizedPosition(), verticalNormalizedPosition() };
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, Axis::Horizontal); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, Axis::Vertical); }

void ScrollRect::SetVelocity(Vector2 value)
{
    // A value that is not finite is dropped and the current velocity stays.
    if (IsFinite(value)) velocityValue = ClampEach(value, kMaxSpeed);
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.x, Axis::Horizontal);
    SetNormalizedPosition(value.y, Axis::Vertical);
}

void ScrollRect::SetNormalizedPosition(float value, Axis axis)
{
    RectTransform* contentPart = contentRect.Get();
    if (!contentPart || !std::isfinite(value)) return;
    EnsureLayout();
    UpdateBounds();
    float hidden = At(contentBounds.size(), axis) - At(viewBounds.size(), axis);
    // The inverse of NormalizedOnAxis: with 300 hidden, a value of 0.5 puts the content's start
    // 150 before the view's. Values outside 0 to 1 are accepted and place the content past an
    // edge, from where LateUpdate may bring it back.
    float contentMinTarget = At(viewBounds.min, axis) - value * hidden;
    Vector3 local = contentPart->localPosition();
    float current = axis == Axis::Horizontal ? local.x : local.y;
    float target = std::clamp(current + contentMinTarget - At(contentBounds.min, axis), -kMaxPosition, kMaxPosition);
    // Differences up to 0.01 are ignored, which also leaves a running glide its velocity. A real
    // jump stops the glide on this axis.
    if (std::isfinite(target) && std::fabs(current - target) > 0.01f) {
        if (axis == Axis::Horizontal)
            local.x = target;
        else
            local.y = target;
        contentPart->SetLocalPosition(local);
        At(velocityValue, axis) = 0;
        // CalculateOffset works on the stored bounds, so they must follow each move.
        UpdateBounds();
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* contentPart = contentRect.Get();
    if (!contentPart) return;
    if (!IsFinite(position)) return;
    position = ClampEach(position, kMaxPosition);
    Vector2 current = contentPart->anchoredPosition();
    // An axis with scrolling switched off keeps its present position whatever the caller asks for,
    // so drag, wheel and glide need not check this themselves.
    if (!horizontalValue) position.x = current.x;
    if (!verticalValue) position.y = current.y;
    if (position != current) {
        contentPart->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// --- Dragging and the wheel

std::optional<Vector2> ScrollRect::LocalCursor(const PointerEventData& data) const
{
    return ScreenPointToLocalPointInRectangle(viewRect(), data.position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    // Pressing down is enough to stop a glide, before any drag has begun.
    velocityValue = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !contentRect) return;
    UpdateBounds();
    auto local = LocalCursor(data);
    if (!local || !IsFinite(*local)) return;
    // The pointer and content positions at the start are the fixed base for the whole drag; OnDrag
    // measures from them.
    pointerStartLocal = *local;
    contentStartPosition = contentRect->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    // Without an accepted OnBeginDrag the stored start is stale, so such events are ignored.
    if (!dragging || data.button != InputButton::Left || !isActiveAndEnabled() || !contentRect) return;
    auto local = LocalCursor(data);
    if (!local || !IsFinite(*local)) return;
    UpdateBounds();
    // Computed from the start of the drag rather than from the last event, so the elastic
    // resistance is not applied to its own result again and again.
    Vector2 position = contentStartPosition + (*local - pointerStartLocal);
    // The bounds describe the current position, so the intended move is passed as a difference.
    Vector2 offset = CalculateOffset(position - contentRect->anchoredPosition());
    position = position + offset;
    if (movement == MovementType::Elastic) {
        // Adding the offset has put the content exactly on its edge; this gives back part of the
        // pull. Pulled 100 to the right past the edge of a view of 100, offset is -100 and the
        // content ends about 35.5 past the edge.
        if (offset.x != 0) position.x = position.x - RubberDelta(offset.x, viewBounds.size().x);
        if (offset.y != 0) position.y = position.y - RubberDelta(offset.y, viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    // The velocity is left alone, as it is what carries the content on after release.
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!isActiveAndEnabled() || !contentRect) return;
    EnsureLayout();
    UpdateBounds();
    if (!IsFinite(data.scrollDelta)) return;
    Vector2 delta = ClampEach(data.scrollDelta, kMaxWheelSteps);
    // Y points up, so a positive wheel delta moves the content down and brings its upper part into
    // view.
    delta.y *= -1;
    if (verticalValue && !horizontalValue) {
        // With one scrolling axis the larger wheel component drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontalValue && !verticalValue) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (data.IsScrolling()) scrolling = true;
    Vector2 position = contentRect->anchoredPosition() + delta * sensitivity;
    // Only clamped movement is corrected at once. Elastic content may overshoot here and is pulled
    // back by LateUpdate.
    if (movement == MovementType::Clamped)
        position = position + CalculateOffset(position - contentRect->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// --- The late step

void ScrollRect::LateUpdate()
{
    RectTransform* contentPart = contentRect.Get();
    if (!contentPart) return;
    // Layout first, then bounds: everything after this relies on both being current.
    EnsureLayout();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while the game's time is slowed or stopped.
    float deltaTime = Engine::Time::unscaledDeltaTime();
    // A zero move asks how far the content is out of range right now.
    Vector2 offset = CalculateOffset({});
    if (deltaTime > 0) {
        if (!dragging && (offset != Vector2 {} || velocityValue != Vector2 {})) {
            Vector2 shown = contentPart->anchoredPosition();
            // A glide goes on from its exact position unless something else has moved the content since.
            Vector2 position = gliding && shown == glideShown ? glideExact : shown;
            bool glided[2] = { false, false };
            for (Axis axis : Axes) {
                // Decided per axis: one axis can spring back while the other still glides.
                if (movement == MovementType::Elastic && At(offset, axis) != 0) {
                    float speed = At(velocityValue, axis);
                    // While the wheel is turning, the spring is three times slower and so resists
                    // the user less.
                    float smoothTime = scrolling ? elasticityValue * 3 : elasticityValue;
                    At(position, axis) = SmoothDamp(
                        At(position, axis), At(position, axis) + At(offset, axis), speed, smoothTime, deltaTime);
                    if (std::fabs(speed) < 1) speed = 0;
                    At(velocityValue, axis) = speed;
                } else if (inertiaValue) {
                    glided[int(axis)] = At(velocityValue, axis) != 0;
                    // The factor is the share of speed kept per second, so the slowdown does not
                    // depend on the frame rate: a value of 0.25 halves the speed over half a
                    // second. Below 1 unit per second the glide ends.
                    At(velocityValue, axis) *= std::pow(deceleration, deltaTime);
                    if (std::fabs(At(velocityValue, axis)) < 1) At(velocityValue, axis) = 0;
                    At(position, axis) += At(velocityValue, axis) * deltaTime;
                } else {
                    At(velocityValue, axis) = 0;
                }
            }
            if (movement == MovementType::Clamped) {
                // The bounds still belong to the shown position, so the step is passed as a
                // difference. The new offset also decides below whether an axis is rounded.
                offset = CalculateOffset(position - shown);
                position = position + offset;
            }
            // Shown on whole device pixels along the gliding axes; a spring or a clamp lands where it aims.
            Vector2 target = position;
            for (Axis axis : Axes) {
                float pixels = ContentPixelsPerUnit(axis);
                // At 2 pixels per unit, 10.3 becomes round(20.6) / 2 = 10.5.
                if (glided[int(axis)] && At(offset, axis) == 0 && pixels > 0)
                    At(target, axis) = std::round(At(position, axis) * pixels) / pixels;
            }
            SetContentAnchoredPosition(target);
            gliding = glided[0] || glided[1];
            // The unrounded position is carried on, otherwise a glide of less than half a pixel
            // per step would round back to the same place and never advance.
            glideExact = position;
            // Read back rather than taken from target, since the setter may have clamped it or
            // kept a locked axis.
            glideShown = contentPart->anchoredPosition();
        } else {
            gliding = false;
        }
        if (dragging && inertiaValue) {
            Vector2 newVelocity = (contentPart->anchoredPosition() - previousPosition) / deltaTime;
            // The drag speed is smoothed over several steps: one of 0.02 s counts for 0.2, and
            // from 0.1 s on the new speed replaces the old one. A single jerky event thus does not
            // decide the glide after release.
            velocityValue = Vector2::LerpUnclamped(velocityValue, newVelocity, std::min(1.0f, deltaTime * 10));
            velocityValue = IsFinite(velocityValue) ? ClampEach(velocityValue, kMaxSpeed) : Vector2 {};
        }
    }
    // This check runs even when no time has passed, so moves made by code or a resized view are
    // reported too.
    if (!hasPrevious || viewBounds != previousViewBounds || contentBounds != previousContentBounds ||
        contentPart->anchoredPosition() != previousPosition) {
        // The bars are set before the listeners run, so those see matching values. The previous
        // state is stored afterwards, so a position a listener sets through this view's setters is
        // not reported again.
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
        hasPrevious = true;
        previousViewBounds = viewBounds;
        previousContentBounds = contentBounds;
        previousPosition = contentPart->anchoredPosition();
    }
    // Cleared at the end because the spring above needs to know about wheel events since the last
    // step.
    scrolling = false;
}

void ScrollRect::UpdateScrollbars()
{
    updatingScrollbars = true;
    if (Scrollbar* bar = horizontalBar.Get()) {
        // The handle covers the visible share: a view of 100 on content of 400 gives 0.25, and
        // empty content gives a full bar.
        float size =
            contentBounds.size().x > 0 ? std::clamp(viewBounds.size().x / contentBounds.size().x, 0.0f, 1.0f) : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalBar.Get()) {
        float size =
            contentBounds.size().y > 0 ? std::clamp(viewBounds.size().y / contentBounds.size().y, 0.0f, 1.0f) : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingScrollbars = false;
}

// --- Bounds

void ScrollRect::UpdateBounds() const
{
    RectTransform& view = viewRect();
    Rect viewLocal = view.rect();
    viewBounds = { viewLocal.min(), viewLocal.max() };
    RectTransform* contentPart = contentRect.Get();
    if (!contentPart) {
        contentBounds = {};
        return;
    }
    auto corners = contentPart->GetWorldCorners();
    Vector2 min { std::numeric_limits<float>::max(), std::numeric_limits<float>::max() };
    Vector2 max { std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest() };
    for (auto& corner : corners) {
        // Going through world space expresses the content in the view's own space even when
        // objects with their own offset or scale lie between them.
        Vector2 p = view.InverseTransformPoint({ corner.x, corner.y });
        min = { std::min(min.x, p.x), std::min(min.y, p.y) };
        max = { std::max(max.x, p.x), std::max(max.y, p.y) };
    }
    // Content smaller than the view counts as filling it, placed by its pivot, so it rests at its start.
    Vector2 size = max - min, center = (min + max) / 2, viewSize = viewBounds.size(), pivot = contentPart->pivot();
    for (Axis axis : Axes) {
        float excess = At(viewSize, axis) - At(size, axis);
        if (excess > 0) {
            // Content of 40 at the top of a view from 0 to 100, with pivot 1, has its center at 80
            // and an excess of 60. The center moves to 80 - 60 * 0.5 = 50 and the size becomes
            // 100, which matches the view, so no offset results.
            At(center, axis) -= excess * (At(pivot, axis) - 0.5f);
            At(size, axis) = At(viewSize, axis);
        }
    }
    contentBounds = { center - size / 2, center + size / 2 };
}

// Returns the correction that would close a gap between content and view after a move by delta, or
// zero when there is none. With the view from 0 to 100 and content from -300 to 100, a move of -20
// leaves the end at 80 and yields 20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset {};
    if (movement == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds.min, max = contentBounds.max;
    if (horizontalValue) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds.max.x - max.x, minOffset = viewBounds.min.x - min.x;
        // UpdateBounds makes the content at least as large as the view, so no more than one end
        // can show a gap. The small tolerance keeps rounding errors from waking the spring.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (verticalValue) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds.max.y - max.y, minOffset = viewBounds.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::VisitReferences(Engine::ReferenceVisitor& visitor)
{
    // All references this component holds to other objects are passed on here; a new one has to be
    // added as well.
    visitor(contentRect);
    visitor(viewportRect);
    visitor(horizontalBar);
    visitor(verticalBar);
}

void ScrollRect::Awake() { UISystem::EnsureRegistered(); }

void ScrollRect::OnEnable()
{
    // LateUpdate is driven by this registration, which OnDisable has to undo.
    UISystem::AddLateUpdate(this);
    // A copied scroll view listens to its own copied scrollbars.
    if (Scrollbar* bar = horizontalBar.Get(); bar && bar->onValueChanged.ListenerCount() == 0)
        SetHorizontalScrollbar(bar);
    // The listener count also prevents subscribing twice when the same view is disabled and
    // enabled again.
    if (Scrollbar* bar = verticalBar.Get(); bar && bar->onValueChanged.ListenerCount() == 0) SetVerticalScrollbar(bar);
}

void ScrollRect::OnDisable()
{
    UISystem::RemoveLateUpdate(this);
    // A drag cut off by disabling does not resume: after enabling, OnDrag ignores events until a
    // new OnBeginDrag.
    dragging = false;
    scrolling = false;
    velocityValue = {};
}

RectTransform* ScrollRect::content() const { return contentRect.Get(); }
RectTransform* ScrollRect::viewport() const { return viewportRect.Get(); }
Scrollbar* ScrollRect::horizontalScrollbar() const { return horizontalBar.Get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return verticalBar.Get(); }

} // namespace Platform::UI
