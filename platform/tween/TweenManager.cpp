#include "platform/tween/TweenManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <vector>

namespace Platform::Tweening {

using Platform::Engine::Time;

namespace {

struct State {
    bool registered { false };
    bool initialized { false };
    Ease defaultEase { Ease::OutQuad };
    std::vector<TweenHandle> tweens;
    int walking { 0 };
};

State& state()
{
    static State instance;
    return instance;
}

// Keeps the walk depth right however a walk is left.
class WalkGuard {
public:
    WalkGuard() { ++state().walking; }
    ~WalkGuard() { --state().walking; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
};

} // namespace

void TweenManager::EnsureRegistered()
{
    auto& s = state();
    if (s.registered) return;
    s.registered = true;
    Engine::Engine::AddSystem(Engine::FramePhase::Tweens, Tick, Reset);
}

void TweenManager::Add(TweenHandle tween)
{
    EnsureRegistered();
    state().tweens.push_back(std::move(tween));
}

void TweenManager::Tick()
{
    auto& s = state();
    {
        WalkGuard guard;
        const auto frame = Time::frameCount();
        // Index walk up to the count at the start: callbacks may append tweens (which wait for the next
        // frame anyway) and the vector may reallocate under us.
        const std::size_t count = s.tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            TweenHandle tween = s.tweens[i];
            if (tween->firstFrame > frame) continue;
            double seconds = tween->timeMode == TimeMode::Realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
            tween->Advance(seconds);
        }
    }
    Sweep();
}

void TweenManager::Sweep()
{
    auto& s = state();
    if (s.walking > 0) return;
    auto firstDead =
        std::stable_partition(s.tweens.begin(), s.tweens.end(), [](const TweenHandle& t) { return t->IsActive(); });
    std::vector<TweenHandle> dead(std::make_move_iterator(firstDead), std::make_move_iterator(s.tweens.end()));
    s.tweens.erase(firstDead, s.tweens.end());
    // Out of the list before the captures go: their destructors may touch the facility.
    for (auto& tween : dead) tween->ReleaseCallbacks();
}

int TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete)
{
    auto& s = state();
    WalkGuard guard;
    int killed = 0;
    const std::size_t count = s.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenHandle tween = s.tweens[i];
        if (!tween->IsActive() || !match(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::AnyWhere(const std::function<bool(const Tween&)>& match)
{
    auto& tweens = state().tweens;
    // A tween whose target is gone counts as ended already, though its next step has yet to notice.
    return std::any_of(tweens.begin(), tweens.end(),
        [&](const TweenHandle& t) { return t->IsActive() && t->TargetAlive() && match(*t); });
}

int TweenManager::ActiveCount()
{
    auto& tweens = state().tweens;
    return int(std::count_if(tweens.begin(), tweens.end(), [](const TweenHandle& t) { return t->IsActive(); }));
}

bool TweenManager::Initialized() { return state().initialized; }

void TweenManager::SetInitialized()
{
    EnsureRegistered();
    state().initialized = true;
}

Ease TweenManager::DefaultEase() { return state().defaultEase; }

void TweenManager::SetDefaultEase(Ease ease) { state().defaultEase = ease; }

void TweenManager::Reset()
{
    auto& s = state();
    // A fresh process: no tween runs a callback or resumes an awaiter on the way out.
    auto tweens = std::move(s.tweens);
    s.tweens.clear();
    for (auto& tween : tweens) tween->Abandon();
    for (auto& tween : tweens) tween->ReleaseCallbacks();
    s.initialized = false;
    s.defaultEase = Ease::OutQuad;
}

} // namespace Platform::Tweening
