#pragma once

// The handler interfaces a component implements to receive UI events. The event system calls every enabled
// component of the target object that implements the interface; pointer targets are found by hit testing and
// then by walking up the parents to the first object with a handler, so a drag that starts on a button inside
// a scroll view reaches the scroll view (the button handles no drag) and the button gets no click.
//
// Order of one tap: PointerDown, (InitializePotentialDrag), PointerUp, PointerClick. A drag: PointerDown,
// InitializePotentialDrag, BeginDrag (once the pointer has moved EventSystem::pixelDragThreshold pixels from
// the press; the pressed object then gets PointerUp and no click), Drag per movement, EndDrag at release.

#include "platform/ui/EventData.h"
#include "platform/ui/Input.h"

#include "platform/ui/forward.h"
#include <string_view>

namespace Platform::UI {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& data) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& data) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& data) = 0;
};
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& data) = 0;
};

// Keys and typed text for the selected object (an input field). A key the handler uses (returns true) is not
// seen by Input::GetKeyDown that frame: a focused field takes Escape, as a phone's keyboard takes the back
// key, and the page behind it does not close.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual bool OnKeyDown(KeyCode key) = 0;
    virtual void OnTextInput(std::string_view text) = 0;
};

} // namespace Platform::UI
