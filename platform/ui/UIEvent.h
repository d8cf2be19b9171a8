#pragma once

// A scene-bound event of a UI element (a button's click, a scroll view's value change): listeners are added
// while the scene is built or at run time, and live as long as the element that owns the event, or until
// RemoveListener / RemoveAllListeners. A listener added with an owner object is skipped, and dropped, once that
// owner is destroyed, so a callback never runs into a destroyed page.
//
// Delivery follows the order of adding. A listener added during an Invoke first runs at the next Invoke; one
// removed during an Invoke is not called by it any more. A copy of an event (a copied template) starts with no
// listeners: their captures point into the original. Main thread only.

#include "platform/engine/Object.h"

#include "platform/ui/forward.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::UI {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) { }
    UIEvent& operator=(const UIEvent&) { return *this; }
    // Moving (a vector of entries growing) keeps the listeners.
    UIEvent(UIEvent&&) noexcept = default;
    UIEvent& operator=(UIEvent&&) noexcept = default;

    // Adds a listener; the id removes it again. An empty function is ignored (id 0).
    ListenerId AddListener(Listener listener) { return Add(std::move(listener), {}, false); }
    // A listener that is skipped and dropped once `owner` is destroyed.
    ListenerId AddListener(const Engine::Object* owner, Listener listener)
    {
        return Add(std::move(listener),
            owner ? std::weak_ptr<Engine::Object::Life>(owner->LifeToken()) : std::weak_ptr<Engine::Object::Life> {},
            owner != nullptr);
    }
    void RemoveListener(ListenerId id)
    {
        for (auto& slot : slots)
            if (slot->id == id) slot->removed = true;
        std::erase_if(slots, [id](auto& slot) { return slot->id == id; });
    }
    // Removes every listener, including those added while the scene was built.
    void RemoveAllListeners()
    {
        for (auto& slot : slots) slot->removed = true;
        slots.clear();
    }

    void Invoke(Args... args)
    {
        // Dead listeners are pruned before the call, never after it: a listener may destroy this event's
        // owner, so nothing here touches `this` once the first listener has run.
        std::erase_if(slots, [](auto& slot) { return slot->removed || IsOwnerGone(*slot); });
        auto snapshot = slots;
        for (auto& slot : snapshot) {
            if (slot->removed || IsOwnerGone(*slot)) continue;
            slot->listener(args...);
        }
    }

    static bool IsOwnerGone(const auto& slot)
    {
        if (!slot.owned) return false;
        auto life = slot.owner.lock();
        return !life || !life->alive;
    }

    std::size_t ListenerCount() const
    {
        std::size_t count = 0;
        for (auto& slot : slots) {
            if (slot->removed) continue;
            if (slot->owned) {
                auto life = slot->owner.lock();
                if (!life || !life->alive) continue;
            }
            ++count;
        }
        return count;
    }

private:
    struct Slot {
        ListenerId id { 0 };
        Listener listener;
        std::weak_ptr<Engine::Object::Life> owner;
        bool owned { false };
        bool removed { false };
    };

    ListenerId Add(Listener listener, std::weak_ptr<Engine::Object::Life> owner, bool owned)
    {
        if (!listener) return 0;
        auto slot = std::make_shared<Slot>();
        slot->id = ++nextId;
        slot->listener = std::move(listener);
        slot->owner = std::move(owner);
        slot->owned = owned;
        slots.push_back(slot);
        return slot->id;
    }

    std::vector<std::shared_ptr<Slot>> slots;
    ListenerId nextId { 0 };
};

} // namespace Platform::UI
