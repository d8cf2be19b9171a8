#pragma once

// The registry that runs every live tween: registered with the frame loop's tween phase on first use, it
// advances each tween once per frame in creation order. Internal to the tween facility.
//
// Walks are guarded: tweens may be created, killed or completed from inside any callback during a walk.
// A tween created during a walk is not stepped by it; killed tweens stay in the list, dead, until the end
// of the frame's walk sweeps them out, so no callback object is ever freed while it runs.

#include "platform/tween/Ease.h"
#include "platform/tween/forward.h"

#include <functional>

namespace Platform::Tweening {

class TweenManager {
public:
    static void EnsureRegistered();
    static void Add(TweenHandle tween);

    // Kills each live tween that matches, in creation order; returns how many.
    static int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);
    static bool AnyWhere(const std::function<bool(const Tween&)>& match);
    static int ActiveCount();

    static bool Initialized();
    static void SetInitialized();
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

private:
    static void Tick();
    static void Sweep();
    static void Reset();
};

} // namespace Platform::Tweening
