#pragma once

// The waits that tasks park on, resumed in the task phase of the frame loop (main thread):
//   co_await Delay(0.5, token);                      scaled time, like the game's clock
//   co_await Delay(0.2, token, DelayType::Realtime); unscaled time
//   co_await NextFrame(token);
//   co_await WaitUntil([&] { return ready; }, token); checked once per frame
// A cancelled token ends the wait in the same frame's task phase with OperationCanceledException; a token
// already cancelled throws at once. A wait of zero seconds or less completes at once.

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace Platform::Tasks {

enum class DelayType { Scaled, Realtime };

namespace Detail {

// A parked coroutine. The awaiter owns it; the scheduler only looks at it, so a coroutine freed while
// parked is never resumed.
struct Parked {
    std::coroutine_handle<> handle;
    bool alive { true };
    bool fired { false };
    bool cancelled { false };
};

class WaitAwaiter {
public:
    enum class Kind { Scaled, Realtime, Frame, Until };
    WaitAwaiter(Kind kind, double seconds, std::function<bool()> condition, CancellationToken token);
    WaitAwaiter(WaitAwaiter&&) noexcept = default;
    ~WaitAwaiter();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    Kind kind;
    double seconds;
    std::function<bool()> condition;
    CancellationToken token;
    std::shared_ptr<Parked> parked;
    CancellationRegistration registration;
};

} // namespace Detail

class Scheduler {
public:
    // Runs `callback` on the main thread once `seconds` of real time have passed.
    static void AfterRealtime(double seconds, std::function<void()> callback);
    // Resumes a parked coroutine in the current (or next) task phase.
    static void Schedule(std::shared_ptr<Detail::Parked> parked);
    // Number of waits parked right now (tests, benchmarks).
    static std::size_t PendingCount();

    // Internal: registration with the frame loop and the bookkeeping of waits.
    static void EnsureRegistered();
    static void Park(Detail::WaitAwaiter::Kind kind, double due, std::int64_t frame, std::function<bool()> condition,
        std::shared_ptr<Detail::Parked> parked);
};

Detail::WaitAwaiter Delay(double seconds, CancellationToken token = {}, DelayType type = DelayType::Scaled);
Detail::WaitAwaiter NextFrame(CancellationToken token = {});
Detail::WaitAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// Task forms of the waits, for WhenAll and for storing.
Task<void> DelayTask(double seconds, CancellationToken token = {}, DelayType type = DelayType::Scaled);

} // namespace Platform::Tasks
