#pragma once

// A bar showing where a scroll view stands: the handle covers `size` of the bar and sits at `value` (0..1)
// along it. Dragging the handle or tapping the bar moves the value and raises onValueChanged; a scroll view
// linked to it follows, and sets it back as its content moves.

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class Scrollbar final : public Engine::Clonable<Scrollbar, Selectable>,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;

    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* value);
    Direction direction() const { return directionValue; }
    void SetDirection(Direction value);
    float value() const { return valueValue; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return sizeValue; }
    void SetSize(float value);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void VisitReferences(Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    Axis axis() const
    {
        return directionValue == Direction::LeftToRight || directionValue == Direction::RightToLeft ? Axis::Horizontal
                                                                                                   : Axis::Vertical;
    }
    bool reversed() const
    {
        return directionValue == Direction::RightToLeft || directionValue == Direction::TopToBottom;
    }
    void MoveTo(const PointerEventData& data);

    Engine::Ref<RectTransform> handle;
    Direction directionValue { Direction::BottomToTop };
    float valueValue { 0 };
    float sizeValue { 0.2f };
};

} // namespace Platform::UI
