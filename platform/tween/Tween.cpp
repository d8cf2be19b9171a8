/*
 * Runs a single tween from creation to death and lets coroutines wait for its end. To builds a
 * ValueTween and Adopt hands it to TweenManager; Advance then drives it through Begin, Apply,
 * Finish and Die. The getter, the setter and both hooks run through Guarded, and any of them may
 * call back into the same tween, so the steps look at the state again after such calls. Coroutines
 * waiting through AsTask sit in the waiters list until ReleaseWaiters resumes them or a cancelled
 * token takes them out of its hands.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <string>
#include <utility>

namespace Platform::Tweening {

using Platform::Engine::Log;
using Platform::Engine::Time;

namespace {

// Frame durations are floats added up in doubles; an end this close counts as reached, so a 0.1 s tween at
// 60 frames per second ends on its sixth frame rather than on a seventh that rounding would add.
constexpr double endTolerance = 1e-6;

// Runs one user callback; a throw is logged and reported as false.
template <class F>
bool Guarded(const char* what, F&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween: ") + what + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("Tween: ") + what + " threw an unknown exception");
    }
    return false;
}

// Negative, NaN and infinite times all become 0, so later comparisons and the division in Apply
// work on finite numbers.
float sanitizedSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

template <class T>
TweenHandle make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
{
    return std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
}

} // namespace

// Creating ---------------------------------------------------------------------------------------------------

Tween::Tween(float duration)
    : duration(sanitizedSeconds(duration))
    , ease(TweenManager::DefaultEase())
    , firstFrame(Time::frameCount() + 1)
{
}

Tween::~Tween() = default;

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration)
{
    // Tested before the moves below, which may leave both functions empty.
    bool usable = getter && setter;
    return Adopt(make<float>(std::move(getter), std::move(setter), endValue, duration), usable);
}

TweenHandle Tween::To(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
    Engine::Vector2 endValue, float duration)
{
    bool usable = getter && setter;
    return Adopt(make<Engine::Vector2>(std::move(getter), std::move(setter), endValue, duration), usable);
}

TweenHandle Tween::To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
    Engine::Vector3 endValue, float duration)
{
    bool usable = getter && setter;
    return Adopt(make<Engine::Vector3>(std::move(getter), std::move(setter), endValue, duration), usable);
}

TweenHandle Tween::To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
    Engine::Color endValue, float duration)
{
    bool usable = getter && setter;
    return Adopt(make<Engine::Color>(std::move(getter), std::move(setter), endValue, duration), usable);
}

// Options ----------------------------------------------------------------------------------------------------

TweenHandle Tween::SetEase(Ease value)
{
    if (IsActive()) ease = value;
    return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds)
{
    // Time already waited is kept. With 0.5 s waited and a new delay of 0.2, a next step of 0.1
    // makes 0.6, so the tween starts then with 0.4 s already played.
    if (state == State::Delayed) delay = sanitizedSeconds(seconds);
    return shared_from_this();
}

TweenHandle Tween::SetId(TweenId value)
{
    if (IsActive()) id = std::move(value);
    return shared_from_this();
}

TweenHandle Tween::SetTarget(const Engine::Object* target)
{
    if (!IsActive()) return shared_from_this();
    // A tween has one target at a time, so setting an object drops a shared one, and
    // SetSharedTarget does the reverse.
    sharedTarget.reset();
    if (target) {
        targetKind = TargetKind::Object;
        // The key is only compared by address in kills and queries; whether the target still
        // exists is asked of objectTarget or sharedTarget in TargetAlive.
        targetKey = static_cast<const void*>(target);
        objectTarget = Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(target));
    } else {
        targetKind = TargetKind::None;
        targetKey = nullptr;
        objectTarget = nullptr;
    }
    return shared_from_this();
}

TweenHandle Tween::SetSharedTarget(const void* key, std::weak_ptr<const void> owner)
{
    if (!IsActive()) return shared_from_this();
    objectTarget = nullptr;
    targetKind = key ? TargetKind::Shared : TargetKind::None;
    targetKey = key;
    sharedTarget = key ? std::move(owner) : std::weak_ptr<const void> {};
    return shared_from_this();
}

TweenHandle Tween::SetUpdate(bool independentOfTimeScale)
{
    return SetUpdate(independentOfTimeScale ? TimeMode::Realtime : TimeMode::Scaled);
}

TweenHandle Tween::SetUpdate(TimeMode mode)
{
    if (IsActive()) timeMode = mode;
    return shared_from_this();
}

TweenHandle Tween::SetAutoKill(bool value)
{
    if (IsActive()) autoKill = value;
    return shared_from_this();
}

TweenHandle Tween::OnComplete(Callback callback)
{
    if (IsActive()) onComplete = std::move(callback);
    return shared_from_this();
}

TweenHandle Tween::OnKill(Callback callback)
{
    if (IsActive()) onKill = std::move(callback);
    return shared_from_this();
}

// Control ----------------------------------------------------------------------------------------------------

void Tween::Kill(bool complete)
{
    if (state == State::Dead) return;
    // Checked before Finish, because the setter and hooks may capture parts of the destroyed
    // target.
    if (!TargetAlive()) return Die(Notify::Silently);
    // A tween already in the completed state has had its end value set and OnComplete run, so
    // neither is repeated.
    if (complete && state != State::Completed) Finish(true);
    // Does nothing when Finish has already led to Die, so OnKill runs once.
    Die(Notify::Callbacks);
}

void Tween::Complete()
{
    if (state == State::Dead || state == State::Completed) return;
    if (!TargetAlive()) return Die(Notify::Silently);
    Finish(false);
}

void Tween::Pause()
{
    if (IsActive()) paused = true;
}

void Tween::Play()
{
    if (IsActive()) paused = false;
}

void Tween::Restart()
{
    if (state == State::Dead) return;
    if (!TargetAlive()) return Die(Notify::Silently);
    state = State::Delayed;
    paused = false;
    completed = false;
    waited = 0;
    position = 0;
    firstFrame = Time::frameCount() + 1;
    // The start value exists only once the getter has run, so a tween still in its first delay
    // leaves the value alone. started stays true, so the replay uses the first captured start and
    // does not ask the getter again.
    if (started && !Guarded("the setter", [this] { ApplyProgress(0); })) Die(Notify::Callbacks);
}

// The state machine ------------------------------------------------------------------------------------------

void Tween::Advance(double seconds)
{
    if (state == State::Dead) return;
    // Comes before the pause check, so even a paused or completed tween dies at its next step once
    // its target is gone.
    if (!TargetAlive()) return Die(Notify::Silently);
    if (paused || state == State::Completed) return;
    if (state == State::Delayed) {
        waited += seconds;
        // With a delay of 0.25 and frames of 0.1, the third frame brings waited to 0.3 and passes
        // 0.05 on to the tween. The tolerance can let waited stop just short of delay, so the
        // remainder is held at 0 or more.
        if (waited + endTolerance < delay) return;
        // The part of this frame after the delay belongs to the tween already.
        seconds = std::max(0.0, waited - delay);
        if (!Begin()) return;
    }
    position += seconds;
    Apply();
}

bool Tween::Begin()
{
    state = State::Playing;
    if (!started) {
        if (!Guarded("the getter", [this] { CaptureStart(); })) {
            Die(Notify::Callbacks);
            return false;
        }
        started = true;
    }
    // The getter may have killed or restarted the tween; Advance must then not play it in this
    // step.
    return state == State::Playing;
}

void Tween::Apply()
{
    // A duration of 0 always ends here, so the division below never has a zero divisor.
    if (position + endTolerance >= duration) return Finish(false);
    float eased = Evaluate(ease, float(position / duration));
    if (!Guarded("the setter", [this, eased] { ApplyProgress(eased); })) Die(Notify::Callbacks);
}

void Tween::Finish(bool thenKill)
{
    // The end value is set directly instead of through the ease, and a throwing setter skips
    // OnComplete and goes straight to Die.
    if (!Guarded("the setter", [this] { ApplyEnd(); })) return Die(Notify::Callbacks);
    // The setter may have killed the tween. Writing Completed over Dead would revive it and let
    // OnKill run twice.
    if (state == State::Dead) return;
    // Elapsed then reports the duration itself, not the time by which the last frame ran past it.
    position = duration;
    state = State::Completed;
    completed = true;
    RunOnComplete();
    // A callback may have killed or restarted the tween; then that is what happened.
    if (state != State::Completed) return;
    // Die releases the waiters itself. A tween kept alive for a restart must release them here,
    // since its completion already counts as the end for them.
    if (thenKill || autoKill)
        Die(Notify::Callbacks);
    else
        ReleaseWaiters();
}

void Tween::RunOnComplete()
{
    if (!onComplete) return;
    // A copy, so that the callback may replace or clear itself while it runs.
    auto callback = onComplete;
    // The result is ignored: a throwing OnComplete is logged, and auto-kill and the release of
    // waiters still follow.
    Guarded("OnComplete", callback);
}

void Tween::Die(Notify notify)
{
    if (state == State::Dead) return;
    // Set before OnKill runs, so a Kill from inside that callback returns at once instead of
    // recursing.
    state = State::Dead;
    if (notify == Notify::Callbacks && onKill) {
        // The copy keeps the callable and its captures alive through the call, even if the member
        // is cleared meanwhile.
        auto callback = onKill;
        Guarded("OnKill", callback);
    }
    // Last, so awaiting code continues after OnKill has done its work; silent deaths release the
    // waiters too.
    ReleaseWaiters();
}

void Tween::ReleaseWaiters()
{
    // Moved out first, because a resumed coroutine may restart this tween and await it again,
    // adding to waiters during the loop.
    auto list = std::move(waiters);
    waiters.clear();
    for (auto& waiter : list) {
        // Tested afresh for each waiter: resuming one coroutine can destroy another further down
        // the list, whose awaiter then clears alive.
        if (!waiter->alive || waiter->fired) continue;
        waiter->fired = true;
        if (auto handle = std::exchange(waiter->handle, {})) handle.resume();
    }
}

bool Tween::TargetAlive() const
{
    switch (targetKind) {
    case TargetKind::None:
        return true;
    case TargetKind::Object:
        return objectTarget.Get() != nullptr;
    case TargetKind::Shared:
        return !sharedTarget.expired();
    }
    return true;
}

// Ends the tween without running hooks or resuming anyone; waiting coroutines stay suspended.
void Tween::Abandon()
{
    state = State::Dead;
    waiters.clear();
}

// Also breaks ownership cycles, such as an OnComplete that captures a handle to its own tween and
// would otherwise keep it alive for good.
void Tween::ReleaseCallbacks()
{
    onComplete = {};
    onKill = {};
    ReleaseValueCallbacks();
}

void Tween::AddWaiter(std::shared_ptr<Tasks::Detail::Parked> waiter) { waiters.push_back(std::move(waiter)); }

// The handle is never null, even for an unusable tween, so a fluent chain on it still works; the
// option calls see Dead and change nothing.
TweenHandle Tween::Adopt(TweenHandle tween, bool usable)
{
    if (usable) {
        TweenManager::Add(tween);
    } else {
        Log::Error("Tween: To needs both a getter and a setter");
        tween->state = State::Dead;
    }
    return tween;
}

// Awaiting ---------------------------------------------------------------------------------------------------

namespace Detail {

// Parks a coroutine until its tween ends. The awaiter owns the parked record; the tween and the scheduler
// only look at it, so a coroutine freed while parked is never resumed.
class EndAwaiter {
public:
    EndAwaiter(TweenHandle tween, Tasks::CancellationToken token)
        : tween(std::move(tween))
        , token(std::move(token))
    {
    }
    EndAwaiter(const EndAwaiter&) = delete;
    EndAwaiter& operator=(const EndAwaiter&) = delete;
    ~EndAwaiter()
    {
        // Runs when the coroutine frame is destroyed too, which tells the tween and the cancel
        // callback that the handle must not be used any more.
        if (parked) parked->alive = false;
    }

    bool await_ready()
    {
        // Cancellation is looked at before the tween's state, so a cancelled token throws even if
        // the tween has already ended.
        if (token.IsCancellationRequested()) {
            cancelledEarly = true;
            tween->Kill();
            return true;
        }
        return tween->state == Tween::State::Dead || tween->state == Tween::State::Completed;
    }

    void await_suspend(std::coroutine_handle<> handle)
    {
        parked = std::make_shared<Tasks::Detail::Parked>();
        parked->handle = handle;
        tween->AddWaiter(parked);
        // Weak references, so that a long-lived token keeps neither the waiting record nor the
        // tween alive.
        std::weak_ptr<Tasks::Detail::Parked> weakParked = parked;
        std::weak_ptr<Tween> weakTween = tween;
        registration = token.Register([weakParked, weakTween] {
            auto waiter = weakParked.lock();
            if (!waiter || !waiter->alive || waiter->fired) return;
            // Marked first, so the kill below does not resume it as a normal end.
            waiter->cancelled = true;
            waiter->fired = true;
            // Runs OnKill and resumes the other waiters. ReleaseWaiters skips this one because it
            // is marked fired, so its handle is still in the record for the scheduler. Should the
            // kill free this coroutine, the locked record survives with alive cleared.
            if (auto t = weakTween.lock()) t->Kill();
            Tasks::Scheduler::Schedule(waiter);
        });
    }

    void await_resume()
    {
        // Done before the possible throw, so the registration ends with the wait on both paths.
        registration.Dispose();
        if (cancelledEarly || (parked && parked->cancelled)) throw Tasks::OperationCanceledException();
    }

private:
    TweenHandle tween;
    Tasks::CancellationToken token;
    std::shared_ptr<Tasks::Detail::Parked> parked;
    Tasks::CancellationRegistration registration;
    bool cancelledEarly { false };
};

} // namespace Detail

namespace {

// Takes its arguments by value, so the coroutine frame owns a handle and the tween object outlives
// the wait even if the caller drops its own.
Tasks::Task<void> awaitEnd(TweenHandle tween, Tasks::CancellationToken token)
{
    Detail::EndAwaiter awaiter(std::move(tween), std::move(token));
    co_await awaiter;
}

} // namespace

Tasks::Task<void> Tween::AsTask(Tasks::CancellationToken token)
{
    return awaitEnd(shared_from_this(), std::move(token));
}

// The facility -----------------------------------------------------------------------------------------------

void Tween::Init()
{
    if (TweenManager::Initialized()) return;
    TweenManager::SetInitialized();
}

bool Tween::IsInitialized() { return TweenManager::Initialized(); }

Ease Tween::DefaultEase() { return TweenManager::DefaultEase(); }

void Tween::SetDefaultEase(Ease value) { TweenManager::SetDefaultEase(value); }

int Tween::Kill(int value, bool complete) { return Kill(TweenId(value), complete); }

int Tween::Kill(const char* value, bool complete) { return Kill(TweenId(value), complete); }

int Tween::Kill(const TweenId& value, bool complete)
{
    // Tweens that were never given an id hold a default one, which an unset value must not be
    // allowed to match.
    if (!value.IsSet()) return 0;
    return TweenManager::KillWhere([&value](const Tween& t) { return t.id == value; }, complete);
}

int Tween::Kill(const Engine::Object* target, bool complete)
{
    // The address of the Engine::Object part is the key SetTarget stored; a pointer to a derived
    // class could hold a different address.
    return KillTarget(static_cast<const void*>(target), complete);
}

int Tween::KillTarget(const void* key, bool complete)
{
    // Tweens without a target have a null key, so a null argument would otherwise match every one
    // of them.
    if (!key) return 0;
    return TweenManager::KillWhere([key](const Tween& t) { return t.targetKey == key; }, complete);
}

int Tween::KillAll(bool complete)
{
    return TweenManager::KillWhere([](const Tween&) { return true; }, complete);
}

bool Tween::IsTweening(int value) { return IsTweening(TweenId(value)); }

bool Tween::IsTweening(const char* value) { return IsTweening(TweenId(value)); }

bool Tween::IsTweening(const TweenId& value)
{
    if (!value.IsSet()) return false;
    return TweenManager::AnyWhere([&value](const Tween& t) { return t.id == value; });
}

bool Tween::IsTweening(const Engine::Object* target) { return IsTweeningTarget(static_cast<const void*>(target)); }

bool Tween::IsTweeningTarget(const void* key)
{
    if (!key) return false;
    return TweenManager::AnyWhere([key](const Tween& t) { return t.targetKey == key; });
}

int Tween::TotalActiveTweens() { return TweenManager::ActiveCount(); }

} // namespace Platform::Tweening
