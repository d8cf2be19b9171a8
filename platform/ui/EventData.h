#pragma once

// The data handed to event handlers. Pointer positions are screen pixels from the bottom-left corner (Y up,
// see UIGeometry.h); a handler converts them with RectTransform::InverseTransformPoint after dividing by the
// canvas's scale factor, or with ScreenPointToLocalPointInRectangle below. Object references are weak: a
// handler may destroy what it was pressed on.

#include "platform/engine/GameObject.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <optional>

namespace Platform::UI {

enum class InputButton { Left, Right, Middle };

// What a screen point hits: the topmost raycast target there.
struct RaycastResult {
    Engine::Ref<Engine::GameObject> gameObject;
    Vector2 screenPosition {};
    // The point in the hit canvas's world units.
    Vector2 worldPosition {};
    int sortingOrder { 0 };
    // Drawing order within the canvas (higher is drawn later, on top).
    int depth { 0 };
    bool isValid() const { return bool(gameObject); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    // A handler may mark the event used; the event system itself does not look at it.
    bool used() const { return usedFlag; }
    void Use() { usedFlag = true; }
    void Reset() { usedFlag = false; }
    EventSystem* eventSystem { nullptr };

private:
    bool usedFlag { false };
};

class PointerEventData : public BaseEventData {
public:
    int pointerId { -1 };
    InputButton button { InputButton::Left };
    Vector2 position {};
    // Movement since the previous pointer event.
    Vector2 delta {};
    Vector2 pressPosition {};
    // Wheel steps of a scroll event (y > 0: the wheel turned away from the user, towards the content's start).
    Vector2 scrollDelta {};
    int clickCount { 0 };
    double clickTime { 0 };
    bool eligibleForClick { false };
    bool dragging { false };
    // False (set in an initialize-potential-drag handler) starts the drag at the first movement.
    bool useDragThreshold { true };

    Engine::Ref<Engine::GameObject> pointerEnter;
    // The object that received the press (or would get the click).
    Engine::Ref<Engine::GameObject> pointerPress;
    Engine::Ref<Engine::GameObject> rawPointerPress;
    Engine::Ref<Engine::GameObject> lastPress;
    // The object that gets the drag events.
    Engine::Ref<Engine::GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
};

// Converts a screen point (pixels from the bottom-left) to a point in `rect`'s own space (relative to its
// pivot). Nothing when the rectangle is not under a canvas or is scaled to nothing.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
// Whether a screen point lies inside the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

} // namespace Platform::UI
