#include "framework/utility/actions/DelayedActions.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <exception>

namespace BrimwoodFramework::Utility::ActionUtils {

using Platform::Engine::GameObject;
using Platform::Engine::Log;
using Platform::Engine::Ref;
using Platform::Engine::Routine;
using Platform::Engine::RoutineHandle;
using Platform::Engine::Time;
namespace Wait = Platform::Engine::Wait;

namespace {

// A cancel object was given and has been destroyed since.
bool cancelled(bool hasCancelObject, const Ref<GameObject>& cancelObject) { return hasCancelObject && !cancelObject; }

enum class Clock { Scaled, Unscaled };
enum class Until { True, False };
enum class Poll { EveryFrame, Realtime };

// The cancel object is taken as a weak reference before the routine starts, so its later destruction is seen.
Routine delayRoutine(
    DelayedActions::Action action, float delay, bool hasCancelObject, Ref<GameObject> cancel, Clock clock)
{
    float elapsed = 0;
    while (elapsed < delay) {
        if (cancelled(hasCancelObject, cancel)) co_return;
        elapsed += clock == Clock::Scaled ? Time::deltaTime() : Time::unscaledDeltaTime();
        co_yield Wait::NextFrame {};
    }
    if (cancelled(hasCancelObject, cancel)) co_return;
    if (action) action();
}

Routine conditionRoutine(DelayedActions::Action action, DelayedActions::Condition condition, bool hasCancelObject,
    Ref<GameObject> cancel, Until until, Poll poll)
{
    while (condition() != (until == Until::True)) {
        if (cancelled(hasCancelObject, cancel)) co_return;
        if (poll == Poll::Realtime)
            co_yield Wait::SecondsRealtime { 0.02 };
        else
            co_yield Wait::NextFrame {};
    }
    if (cancelled(hasCancelObject, cancel)) co_return;
    if (action) action();
}

template <class F>
void logged(const char* operation, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("[DelayedActions] ") + operation + " failed due to: " + e.what());
    }
}

} // namespace

Routine DelayedActions::RoutineManager::DelayAction(Action action, float delay, GameObject* cancelObject)
{
    return delayRoutine(std::move(action), delay, cancelObject != nullptr, cancelObject, Clock::Scaled);
}

Routine DelayedActions::RoutineManager::DelayActionRealtime(Action action, float delay, GameObject* cancelObject)
{
    return delayRoutine(std::move(action), delay, cancelObject != nullptr, cancelObject, Clock::Unscaled);
}

Routine DelayedActions::RoutineManager::DelayUntilTrue(
    Action action, Condition untilTrueAction, GameObject* cancelObject)
{
    return conditionRoutine(std::move(action), std::move(untilTrueAction), cancelObject != nullptr, cancelObject,
        Until::True, Poll::EveryFrame);
}

Routine DelayedActions::RoutineManager::DelayUntilTrueRealtime(
    Action action, Condition untilTrueAction, GameObject* cancelObject)
{
    return conditionRoutine(std::move(action), std::move(untilTrueAction), cancelObject != nullptr, cancelObject,
        Until::True, Poll::Realtime);
}

Routine DelayedActions::RoutineManager::DelayUntilFalse(
    Action action, Condition untilFalseAction, GameObject* cancelObject)
{
    return conditionRoutine(std::move(action), std::move(untilFalseAction), cancelObject != nullptr, cancelObject,
        Until::False, Poll::EveryFrame);
}

Routine DelayedActions::RoutineManager::DelayUntilFalseRealtime(
    Action action, Condition untilFalseAction, GameObject* cancelObject)
{
    return conditionRoutine(std::move(action), std::move(untilFalseAction), cancelObject != nullptr, cancelObject,
        Until::False, Poll::Realtime);
}

void DelayedActions::RoutineManager::RunSpecificRoutine(
    Routine routine, const std::function<void(RoutineHandle)>& callback)
{
    if (!routine) return;
    RoutineHandle handle = StartRoutine(std::move(routine));
    if (callback) callback(handle);
}

void DelayedActions::RoutineManager::StopSpecificRoutine(const RoutineHandle* routine)
{
    if (routine) StopRoutine(*routine);
}

void DelayedActions::DelayRealtimeAction(Action action, float delay, GameObject* cancelObject)
{
    logged("DelayRealtimeAction", [&] {
        auto* runner = RoutineManager::Instance();
        runner->RunSpecificRoutine(runner->DelayActionRealtime(std::move(action), delay, cancelObject), {});
    });
}

void DelayedActions::DelayUntilFalseRealtime(Action action, Condition untilFalseAction, GameObject* cancelObject)
{
    logged("DelayUntilFalseRealtime", [&] {
        auto* runner = RoutineManager::Instance();
        runner->RunSpecificRoutine(
            runner->DelayUntilFalseRealtime(std::move(action), std::move(untilFalseAction), cancelObject), {});
    });
}

void DelayedActions::RunSpecificRoutine(Routine routine, const std::function<void(RoutineHandle)>& callback)
{
    logged("RunSpecificRoutine", [&] { RoutineManager::Instance()->RunSpecificRoutine(std::move(routine), callback); });
}

void DelayedActions::StopSpecificRoutine(const RoutineHandle* routine)
{
    if (!routine) return;
    logged("StopSpecificRoutine", [&] { RoutineManager::Instance()->StopSpecificRoutine(routine); });
}

} // namespace BrimwoodFramework::Utility::ActionUtils
