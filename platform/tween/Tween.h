#pragma once

// Value tweens: a value moves from where it stands to an end value over a duration, shaped by an ease.
//
//   Tween::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 0.3f)
//       ->SetEase(Ease::InOutCubic)->SetDelay(0.1f)->SetTarget(g)->OnComplete([this] { Hide(); });
//
// Sections of this header: creating, options (fluent), control, state, awaiting, the facility.
//
// Ownership: the facility owns every tween it runs; a TweenHandle is a shared handle to one of them, and
// dropping it does not stop the tween. Once a tween is dead (killed, or completed with auto-kill) every
// call on a handle to it does nothing; the object stays valid as long as a handle holds it.
//
// Timing: tweens advance in the tween phase of the frame loop, by the frame's scaled duration
// (Time::deltaTime) or, in real-time mode, by its unscaled duration. A tween first advances in the frame
// after the one it was created in (or in the next frame when created between frames), so it lasts its delay
// plus its duration from the moment it was made. The start value is read from the getter when the delay
// is over; time left over in that frame after the delay goes to the tween at once. On the frame the tween
// reaches its end the setter gets exactly the end value, never a rounded blend.
//
// Lifecycle, one state machine: delayed -> playing -> completed -> dead. Each terminal hook runs at most
// once per play: at the natural end the setter gets the end value, then OnComplete runs, then (auto-kill,
// the default) OnKill runs and awaiters resume. Kill, Complete, Pause and the rest do nothing once dead. A
// kill from inside any callback is safe, including a kill of the tween whose callback is running.
//
// Targets are held weakly. A tween whose target has been destroyed ends at its next step (or when it is
// killed or completed first) without calling its setter or any of its callbacks, since their captures may
// point into the destroyed object; queries already count it as ended, and awaiters resume normally. A callback that
// throws is logged as an error and, for the getter and setter, kills the tween.

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/forward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Platform::Tasks::Detail {
struct Parked;
} // namespace Platform::Tasks::Detail

namespace Platform::Tweening {

namespace Detail {
class EndAwaiter;
} // namespace Detail

// Which clock a tween follows: the game's scaled time, or real time that ignores Time::timeScale.
enum class TimeMode { Scaled, Realtime };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Creating ---------------------------------------------------------------------------------------------
    // A tween from the getter's value (read when the delay is over) to `endValue` over `duration` seconds
    // (0 or less ends at the first step), with the facility's default ease. It starts playing at once.
    // A missing getter or setter is logged as an error and gives a tween that is already dead.
    static TweenHandle To(
        std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static TweenHandle To(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
        Engine::Vector2 endValue, float duration);
    static TweenHandle To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
        Engine::Vector3 endValue, float duration);
    // Colours blend channel by channel, alpha included.
    static TweenHandle To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
        Engine::Color endValue, float duration);

    // Options (fluent: each returns the tween) ---------------------------------------------------------------
    // Options may be changed while the tween runs; the new value counts from its next step.
    TweenHandle SetEase(Ease ease);
    // Seconds to wait before the start value is read; negative counts as 0. No effect once started.
    TweenHandle SetDelay(float seconds);
    TweenHandle SetId(TweenId id);
    // The object the tween animates: kills and queries by target find it, and its destruction ends the
    // tween (see the header comment). A null target clears it.
    TweenHandle SetTarget(const Engine::Object* target);
    // A target owned elsewhere by shared_ptr: the tween ends once the last owner lets go.
    template <class T>
    TweenHandle SetTarget(const std::shared_ptr<T>& target);
    // True: real time, independent of the time scale (the tween still runs while the game is paused).
    TweenHandle SetUpdate(bool independentOfTimeScale);
    TweenHandle SetUpdate(TimeMode mode);
    // False keeps the tween alive in the completed state after its end, so that it can be restarted; it then
    // lives until it is killed. True by default.
    TweenHandle SetAutoKill(bool autoKill);
    // Runs when the tween reaches its end (naturally, or through Complete or Kill(true)). Replaces an earlier one.
    TweenHandle OnComplete(Callback callback);
    // Runs when the tween dies, whatever the reason, except a destroyed target. Replaces an earlier one.
    TweenHandle OnKill(Callback callback);

    // Control ----------------------------------------------------------------------------------------------
    // Stops the tween where it stands; with `complete` it first jumps to the end value and runs OnComplete
    // (unless it has completed already). Then OnKill runs and awaiters resume.
    void Kill(bool complete = false);
    // Jumps to the end value and runs OnComplete, as a natural end would (auto-kill included).
    void Complete();
    // A paused tween keeps its place (and its delay) until Play.
    void Pause();
    void Play();
    // Plays a live tween again from its start value (set at once when it had started), delay included.
    void Restart();

    // State ------------------------------------------------------------------------------------------------
    // Not yet dead.
    bool IsActive() const { return state != State::Dead; }
    // Alive, not paused and not completed (a tween in its delay counts as playing).
    bool IsPlaying() const { return (state == State::Delayed || state == State::Playing) && !paused; }
    // Reached its end in the present play (stays true after death).
    bool IsComplete() const { return completed; }
    float Duration() const { return duration; }
    float Delay() const { return delay; }
    Ease GetEase() const { return ease; }
    const TweenId& Id() const { return id; }
    TimeMode GetTimeMode() const { return timeMode; }
    // Seconds played since the delay ended.
    double Elapsed() const { return position; }

    // Awaiting ---------------------------------------------------------------------------------------------
    // A task that ends when the tween ends: completes, is killed, or its target goes. It then resumes at
    // that moment, after OnComplete and OnKill. Cancelling `token` kills the tween where it stands (without
    // completing it) and ends the task with OperationCanceledException in the task phase, as a cancelled
    // Delay does; a token cancelled already kills it and throws at once. A tween that has already ended gives
    // a finished task.
    Tasks::Task<void> AsTask(Tasks::CancellationToken token = {});

    // The facility -----------------------------------------------------------------------------------------
    // Readies the facility with its default settings (default ease OutQuad). Calling it again does nothing.
    // Tweens made before it still run; it logs nothing.
    static void Init();
    static bool IsInitialized();
    // The ease a new tween gets when it sets none.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Kills every live tween with this id (or target), in creation order; returns how many. An unset id or a
    // null target matches nothing. `complete` as for Kill above.
    static int Kill(int id, bool complete = false);
    static int Kill(const char* id, bool complete = false);
    static int Kill(const TweenId& id, bool complete = false);
    static int Kill(const Engine::Object* target, bool complete = false);
    template <class T>
    static int Kill(const std::shared_ptr<T>& target, bool complete = false)
    {
        return KillTarget(TargetKey(target), complete);
    }
    static int KillAll(bool complete = false);

    // Whether a live tween (playing, paused or completed without auto-kill) has this id (or target).
    static bool IsTweening(int id);
    static bool IsTweening(const char* id);
    static bool IsTweening(const TweenId& id);
    static bool IsTweening(const Engine::Object* target);
    template <class T>
    static bool IsTweening(const std::shared_ptr<T>& target)
    {
        return IsTweeningTarget(TargetKey(target));
    }
    // Live tweens the facility holds (tests, benchmarks).
    static int TotalActiveTweens();

protected:
    explicit Tween(float duration);

    // Reads the start value from the getter.
    virtual void CaptureStart() = 0;
    // Sets the value at `eased` (0 start, 1 end; may overshoot) of the way from the start value.
    virtual void ApplyProgress(float eased) = 0;
    // Sets exactly the end value.
    virtual void ApplyEnd() = 0;
    // Drops the getter and setter with what they capture.
    virtual void ReleaseValueCallbacks() = 0;

private:
    friend class TweenManager;
    friend class Detail::EndAwaiter;

    enum class State { Delayed, Playing, Completed, Dead };
    enum class Notify { Callbacks, Silently };
    enum class TargetKind { None, Object, Shared };

    // Hands a new tween to the facility, or marks it dead when it cannot run.
    static TweenHandle Adopt(TweenHandle tween, bool usable);

    template <class T>
    static const void* TargetKey(const std::shared_ptr<T>& target)
    {
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            return static_cast<const void*>(static_cast<const Engine::Object*>(target.get()));
        else
            return static_cast<const void*>(target.get());
    }
    static int KillTarget(const void* key, bool complete);
    static bool IsTweeningTarget(const void* key);
    TweenHandle SetSharedTarget(const void* key, std::weak_ptr<const void> owner);

    // Steps of the state machine.
    void Advance(double seconds);
    bool Begin();
    void Apply();
    void Finish(bool thenKill);
    void Die(Notify notify);
    void RunOnComplete();
    void ReleaseWaiters();
    bool TargetAlive() const;
    void Abandon();
    void ReleaseCallbacks();
    void AddWaiter(std::shared_ptr<Tasks::Detail::Parked> waiter);

    float duration { 0 };
    float delay { 0 };
    Ease ease { Ease::OutQuad };
    TweenId id;
    TimeMode timeMode { TimeMode::Scaled };
    bool autoKill { true };
    Callback onComplete;
    Callback onKill;

    TargetKind targetKind { TargetKind::None };
    const void* targetKey { nullptr };
    Engine::Ref<Engine::Object> objectTarget;
    std::weak_ptr<const void> sharedTarget;

    State state { State::Delayed };
    bool paused { false };
    bool started { false };
    bool completed { false };
    double waited { 0 };
    double position { 0 };
    std::int64_t firstFrame { 0 };
    std::vector<std::shared_ptr<Tasks::Detail::Parked>> waiters;
};

template <class T>
TweenHandle Tween::SetTarget(const std::shared_ptr<T>& target)
{
    if constexpr (std::is_base_of_v<Engine::Object, T>)
        return SetTarget(static_cast<const Engine::Object*>(target.get()));
    else
        return SetSharedTarget(TargetKey(target), std::weak_ptr<const void>(target));
}

} // namespace Platform::Tweening
