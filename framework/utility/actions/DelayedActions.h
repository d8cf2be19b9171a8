#pragma once

// Runs an action later for code that is not a scene component: after a delay, or once a condition turns
// true or false, optionally cancelled by the destruction of a scene object. The waiting is done by routines
// on one hidden persistent runner, so it survives scene changes and does not depend on the caller's life.
// Main thread only.

#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/Routine.h"

#include <functional>

namespace BrimwoodFramework::Utility::ActionUtils {

class DelayedActions {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // The runner of the waiting routines. Each routine below is returned unstarted; starting it runs its
    // first step at once. A null cancel object never cancels; a destroyed one ends the routine without
    // running the action.
    class RoutineManager : public Singleton::SingletonPersistent<RoutineManager> {
    public:
        Platform::Engine::Routine DelayAction(Action action, float delay, Platform::Engine::GameObject* cancelObject);
        Platform::Engine::Routine DelayActionRealtime(
            Action action, float delay, Platform::Engine::GameObject* cancelObject);
        Platform::Engine::Routine DelayUntilTrue(
            Action action, Condition untilTrueAction, Platform::Engine::GameObject* cancelObject);
        Platform::Engine::Routine DelayUntilTrueRealtime(
            Action action, Condition untilTrueAction, Platform::Engine::GameObject* cancelObject);
        Platform::Engine::Routine DelayUntilFalse(
            Action action, Condition untilFalseAction, Platform::Engine::GameObject* cancelObject);
        Platform::Engine::Routine DelayUntilFalseRealtime(
            Action action, Condition untilFalseAction, Platform::Engine::GameObject* cancelObject);

        // Starts the routine here and hands its handle to the callback (when both are given).
        void RunSpecificRoutine(
            Platform::Engine::Routine routine, const std::function<void(Platform::Engine::RoutineHandle)>& callback);
        void StopSpecificRoutine(const Platform::Engine::RoutineHandle* routine);
    };

    static void DelayRealtimeAction(Action action, float delay, Platform::Engine::GameObject* cancelObject = nullptr);
    static void DelayUntilFalseRealtime(
        Action action, Condition untilFalseAction, Platform::Engine::GameObject* cancelObject = nullptr);
    static void RunSpecificRoutine(
        Platform::Engine::Routine routine, const std::function<void(Platform::Engine::RoutineHandle)>& callback = {});
    // A null handle does nothing.
    static void StopSpecificRoutine(const Platform::Engine::RoutineHandle* routine);
};

} // namespace BrimwoodFramework::Utility::ActionUtils
