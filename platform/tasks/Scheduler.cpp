/*
 * Parks waits in one process-wide list and resumes them from tick, which EnsureRegistered adds to
 * the Tasks phase of the frame loop. A co_await that has to wait goes through await_suspend, which
 * parks a Wait and registers with the token; tick finds it ripe and queues its Parked record, and
 * runReady resumes the coroutine into await_resume. Cancellation queues the record directly,
 * without waiting for the list. Awaiter, list and queue share that record, and its flags keep a
 * finished or freed wait from being resumed again.
 */
#include "platform/tasks/Scheduler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <vector>

namespace Platform::Tasks {

using Platform::Engine::Log;
using Platform::Engine::Time;

namespace {

// Carries either a parked coroutine or a plain callback. The due time matters to the two timed
// kinds, the frame number to Frame and Until.
struct Wait {
    Detail::WaitAwaiter::Kind kind;
    double due;
    std::int64_t frame;
    std::function<bool()> condition;
    std::shared_ptr<Detail::Parked> parked;
    std::function<void()> callback;
};

struct State {
    bool registered { false };
    bool tearingDown { false };
    std::vector<Wait> waits;
    std::deque<std::shared_ptr<Detail::Parked>> ready;
    std::unordered_set<void*> detached;
};

State& state()
{
    static State instance;
    return instance;
}

bool ripe(Wait& wait)
{
    using Kind = Detail::WaitAwaiter::Kind;
    // Absorbs rounding in the sum of start and delay: 0.1 + 0.2 gives 0.30000000000000004, which a
    // clock reading 0.3 would otherwise miss by a whole frame.
    constexpr double epsilon = 1e-9;
    // A wait whose awaiter is gone or that cancellation already fired counts as ripe, so that tick
    // drops it from the list; tick then does not queue it.
    if (wait.parked && (!wait.parked->alive || wait.parked->fired)) return true;
    switch (wait.kind) {
    case Kind::Scaled:
        return Time::time() + epsilon >= wait.due;
    case Kind::Realtime:
        return Time::realtimeSinceStartup() + epsilon >= wait.due;
    case Kind::Frame:
        return Time::frameCount() > wait.frame;
    case Kind::Until:
        // await_ready already tested the condition in the frame of parking, so the next test
        // belongs to a later frame.
        if (Time::frameCount() <= wait.frame) return false;
        try {
            return !wait.condition || wait.condition();
        } catch (const std::exception& e) {
            Log::Error(std::string("WaitUntil condition threw: ") + e.what());
            // Ends the wait as if the condition held; otherwise it would throw and be logged again
            // each frame.
            return true;
        }
    }
    return true;
}

void runReady()
{
    auto& s = state();
    while (!s.ready.empty()) {
        // The local pointer keeps the record alive while the resumed coroutine destroys its
        // awaiter.
        auto parked = std::move(s.ready.front());
        s.ready.pop_front();
        if (parked->alive && parked->handle) {
            // The handle is emptied before resuming, so a record queued twice resumes its
            // coroutine once.
            auto handle = std::exchange(parked->handle, {});
            handle.resume();
        }
    }
}

void tick()
{
    auto& s = state();
    runReady();
    // Ripe waits leave the shared list before any of them runs, because callbacks and resumed
    // coroutines may park new waits in it. Those are first tested by the next tick. The stable
    // partition keeps parking order, not order of due time.
    std::vector<Wait> due;
    auto it = std::stable_partition(s.waits.begin(), s.waits.end(), [](Wait& w) { return !ripe(w); });
    std::move(it, s.waits.end(), std::back_inserter(due));
    s.waits.erase(it, s.waits.end());
    for (auto& wait : due) {
        if (wait.callback) {
            wait.callback();
        } else if (wait.parked && wait.parked->alive && !wait.parked->fired) {
            wait.parked->fired = true;
            s.ready.push_back(wait.parked);
        }
        // Runs this coroutine up to its next wait before the following due wait is handled, so
        // effects keep the order of the list.
        runReady();
    }
    runReady();
}

void reset()
{
    auto& s = state();
    // While this is set, a Task released by a dying coroutine frame destroys its unfinished
    // coroutine instead of detaching it, which would add to the set being emptied.
    s.tearingDown = true;
    s.waits.clear();
    s.ready.clear();
    // Free every unowned coroutine that is still waiting; owned ones go with their Task objects.
    while (!s.detached.empty()) {
        void* address = *s.detached.begin();
        // Erased before destroy, since destroying the frame runs the destructors of its locals and
        // they may change the set.
        s.detached.erase(s.detached.begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
    s.tearingDown = false;
}

} // namespace

namespace Detail {

void RegisterDetached(std::coroutine_handle<> handle)
{
    Scheduler::EnsureRegistered();
    state().detached.insert(handle.address());
}

void UnregisterDetached(std::coroutine_handle<> handle) { state().detached.erase(handle.address()); }

bool TearingDown() { return state().tearingDown; }

void ReportUnobserved(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        Log::Info("A fire-and-forget task was canceled.");
    } catch (const std::exception& e) {
        Log::Error(std::string("Unobserved task exception: ") + e.what());
    } catch (...) {
        Log::Error("Unobserved task exception of an unknown type");
    }
}

WaitAwaiter::WaitAwaiter(Kind k, double s, std::function<bool()> c, CancellationToken t)
    : kind(k)
    , seconds(s)
    , condition(std::move(c))
    , token(std::move(t))
{
}

WaitAwaiter::~WaitAwaiter()
{
    // The list or the ready queue may still hold the record; this tells them that the handle must
    // no longer be resumed.
    if (parked) parked->alive = false;
}

// True skips the suspension, so the coroutine goes on without losing a frame. await_resume still
// runs and throws if the token is cancelled.
bool WaitAwaiter::await_ready()
{
    if (token.IsCancellationRequested()) return true;
    switch (kind) {
    case Kind::Scaled:
    case Kind::Realtime:
        return seconds <= 0;
    case Kind::Frame:
        return false;
    case Kind::Until:
        return !condition || condition();
    }
    return true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    parked = std::make_shared<Parked>();
    parked->handle = handle;
    double due = 0;
    if (kind == Kind::Scaled) due = Time::time() + seconds;
    if (kind == Kind::Realtime) due = Time::realtimeSinceStartup() + seconds;
    Scheduler::Park(kind, due, Time::frameCount(), condition, parked);
    // Weak, so the callback held by the token does not keep the record alive.
    std::weak_ptr<Parked> weak = parked;
    registration = token.Register([weak] {
        auto p = weak.lock();
        // If the wait has already fired, a later cancellation is ignored and the wait completes
        // normally.
        if (!p || !p->alive || p->fired) return;
        p->cancelled = true;
        p->fired = true;
        Scheduler::Schedule(p);
    });
}

void WaitAwaiter::await_resume()
{
    registration.Dispose();
    // Without a parked record the coroutine never suspended, so the token itself is asked. Once
    // parked, the record's flag decides, so a token cancelled after the wait fired does not throw
    // here.
    if ((parked && parked->cancelled) || (!parked && token.IsCancellationRequested()))
        throw OperationCanceledException();
}

} // namespace Detail

void Scheduler::EnsureRegistered()
{
    auto& s = state();
    if (s.registered) return;
    // reset leaves this flag set, so tick and reset are added to the frame loop once.
    s.registered = true;
    Platform::Engine::Engine::AddSystem(Platform::Engine::FramePhase::Tasks, tick, reset);
}

void Scheduler::Park(Detail::WaitAwaiter::Kind kind, double due, std::int64_t frame, std::function<bool()> condition,
    std::shared_ptr<Detail::Parked> parked)
{
    EnsureRegistered();
    state().waits.push_back({ kind, due, frame, std::move(condition), std::move(parked), {} });
}

// The callback never runs inside this call: even with zero seconds it waits until tick next tests
// the list.
void Scheduler::AfterRealtime(double seconds, std::function<void()> callback)
{
    EnsureRegistered();
    state().waits.push_back({ Detail::WaitAwaiter::Kind::Realtime, Time::realtimeSinceStartup() + seconds,
        Time::frameCount(), {}, nullptr, std::move(callback) });
}

void Scheduler::Schedule(std::shared_ptr<Detail::Parked> parked)
{
    EnsureRegistered();
    state().ready.push_back(std::move(parked));
}

std::size_t Scheduler::PendingCount() { return state().waits.size() + state().ready.size(); }

Detail::WaitAwaiter Delay(double seconds, CancellationToken token, DelayType type)
{
    return Detail::WaitAwaiter(
        type == DelayType::Scaled ? Detail::WaitAwaiter::Kind::Scaled : Detail::WaitAwaiter::Kind::Realtime, seconds,
        {}, std::move(token));
}

Detail::WaitAwaiter NextFrame(CancellationToken token)
{
    return Detail::WaitAwaiter(Detail::WaitAwaiter::Kind::Frame, 0, {}, std::move(token));
}

Detail::WaitAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    return Detail::WaitAwaiter(Detail::WaitAwaiter::Kind::Until, 0, std::move(condition), std::move(token));
}

// The wrapping coroutine starts at the call, so the delay counts from then and not from when the
// task is awaited.
Task<void> DelayTask(double seconds, CancellationToken token, DelayType type)
{
    co_await Delay(seconds, std::move(token), type);
}

} // namespace Platform::Tasks
