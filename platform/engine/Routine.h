#pragma once

// Frame-stepped routines: a coroutine that yields wait instructions.
//
//   Routine Blink() { while (true) { co_yield Wait::Seconds(0.5); Toggle(); } }
//
// A routine does not run until it is started (Component::StartRoutine); the start runs its first step at
// once, up to its first co_yield. Waits resume in the routine phase of a later frame: `NextFrame` in the
// next frame, `Seconds` once that much scaled time has passed since the yield, `SecondsRealtime` the same in
// unscaled time, `Until` in the first frame whose check finds the condition true. An exception thrown by a
// step is logged and ends that routine only.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace Platform::Engine {

class Component;

namespace Wait {
struct NextFrame { };
struct Seconds {
    double seconds;
};
struct SecondsRealtime {
    double seconds;
};
struct Until {
    std::function<bool()> condition;
};
} // namespace Wait

using WaitInstruction = std::variant<Wait::NextFrame, Wait::Seconds, Wait::SecondsRealtime, Wait::Until>;

class Routine {
public:
    struct promise_type {
        WaitInstruction wait { Wait::NextFrame {} };
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(WaitInstruction instruction)
        {
            wait = std::move(instruction);
            return {};
        }
        void return_void() { }
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return bool(handle); }

private:
    friend class RoutineState;
    explicit Routine(std::coroutine_handle<promise_type> h)
        : handle(h)
    {
    }
    std::coroutine_handle<promise_type> handle;
};

// A started routine, owned by its component's list and the engine's running list.
class RoutineState {
public:
    RoutineState(Routine routine, Component* owner);

    // Runs one step; returns false when the routine has ended.
    bool Step();
    // Whether the current wait is over and the next step may run now.
    bool Ready() const;
    bool Finished() const { return finished; }
    void Stop() { finished = true; }
    Component* Owner() const { return owner; }

private:
    void BeginWait();

    Routine routine;
    Component* owner;
    bool finished { false };
    std::int64_t waitFrame { 0 };
    double waitUntil { 0 };
};

// The caller's handle of a started routine; empty when the start failed. Copies name the same routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state)
        : state(std::move(state))
    {
    }
    explicit operator bool() const { return !state.expired(); }
    bool IsRunning() const
    {
        auto s = state.lock();
        return s && !s->Finished();
    }
    std::shared_ptr<RoutineState> Lock() const { return state.lock(); }

private:
    std::weak_ptr<RoutineState> state;
};

} // namespace Platform::Engine
