#pragma once

// Forwards the UI events of its object to callbacks registered per event kind, for code that wants to hear a
// begin or end of drag without subclassing the component that handles it. Being on the object, it receives
// every event kind there, so a drag started on an object with an event trigger is handled by that object.

#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIEvent.h"

#include "platform/ui/forward.h"
#include <vector>

namespace Platform::UI {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    Select,
    Deselect,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

class EventTrigger final : public Engine::Clonable<EventTrigger>,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public ISelectHandler,
                           public IDeselectHandler,
                           public ISubmitHandler,
                           public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID { EventTriggerType::PointerClick };
        UIEvent<BaseEventData&> callback;
    };

    // The entries in order; several entries may have the same kind.
    std::vector<Entry> triggers;

    // Adds an entry for `type` with one listener; returns the entry.
    Entry& AddTrigger(EventTriggerType type, std::function<void(BaseEventData&)> listener);

    void OnPointerEnter(PointerEventData& data) override { Raise(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Raise(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override
    {
        Raise(EventTriggerType::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { Raise(EventTriggerType::Drop, data); }
    void OnScroll(PointerEventData& data) override { Raise(EventTriggerType::Scroll, data); }
    void OnSelect(BaseEventData& data) override { Raise(EventTriggerType::Select, data); }
    void OnDeselect(BaseEventData& data) override { Raise(EventTriggerType::Deselect, data); }
    void OnSubmit(BaseEventData& data) override { Raise(EventTriggerType::Submit, data); }
    void OnCancel(BaseEventData& data) override { Raise(EventTriggerType::Cancel, data); }

private:
    void Raise(EventTriggerType type, BaseEventData& data)
    {
        // Listeners may add entries; walk by index over the entries present now.
        std::size_t count = triggers.size();
        for (std::size_t i = 0; i < count && i < triggers.size(); ++i)
            if (triggers[i].eventID == type) triggers[i].callback.Invoke(data);
    }
};

inline EventTrigger::Entry& EventTrigger::AddTrigger(
    EventTriggerType type, std::function<void(BaseEventData&)> listener)
{
    triggers.push_back(Entry { type, {} });
    triggers.back().callback.AddListener(std::move(listener));
    return triggers.back();
}

} // namespace Platform::UI
