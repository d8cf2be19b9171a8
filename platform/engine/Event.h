#pragma once

// A multi-listener event. The owner publishes with Invoke; listeners Connect and keep the returned
// Connection, which disconnects in its destructor, so no callback outlives its listener. Delivery follows
// registration order. A connect or disconnect made while the event is being delivered takes effect at the
// next Invoke: the running delivery calls exactly the listeners that were connected when it began, minus
// those disconnected since. Main thread only.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::Engine {

class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept
        : disconnect(std::exchange(other.disconnect, {}))
    {
    }
    Connection& operator=(Connection&& other) noexcept
    {
        if (this != &other) {
            Disconnect();
            disconnect = std::exchange(other.disconnect, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect()
    {
        if (auto d = std::exchange(disconnect, {})) d();
    }
    bool IsConnected() const { return bool(disconnect); }

private:
    template <class...>
    friend class Event;
    explicit Connection(std::function<void()> d)
        : disconnect(std::move(d))
    {
    }
    std::function<void()> disconnect;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event()
        : slots(std::make_shared<Slots>())
    {
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection Connect(Listener listener)
    {
        auto slot = std::make_shared<Slot>(Slot { std::move(listener), true });
        slots->list.push_back(slot);
        std::weak_ptr<Slots> weakSlots = slots;
        std::weak_ptr<Slot> weakSlot = slot;
        return Connection([weakSlots, weakSlot] {
            auto s = weakSlot.lock();
            if (s) s->connected = false;
            if (auto all = weakSlots.lock()) std::erase_if(all->list, [&](auto& entry) { return entry == s; });
        });
    }

    void Invoke(Args... args) const
    {
        auto snapshot = slots->list;
        for (auto& slot : snapshot)
            if (slot->connected && slot->listener) slot->listener(args...);
    }

    bool HasListeners() const { return !slots->list.empty(); }
    std::size_t ListenerCount() const { return slots->list.size(); }

private:
    struct Slot {
        Listener listener;
        bool connected;
    };
    struct Slots {
        std::vector<std::shared_ptr<Slot>> list;
    };
    std::shared_ptr<Slots> slots;
};

} // namespace Platform::Engine
