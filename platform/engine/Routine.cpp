/*
 * Drives coroutines one step at a time. Step resumes the coroutine until it yields or ends, and
 * BeginWait then records when the yielded wait began and, for timed waits, when it is over. Ready
 * compares that record with the current Time values, so the caller is expected to check it before
 * the next Step.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <exception>

namespace Platform::Engine {

void Routine::promise_type::unhandled_exception()
{
    // Rethrowing is the way to reach the exception's type here. Returning normally takes the
    // coroutine to its final suspend point, so done() turns true and Step reports the end.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine threw: ") + e.what());
    } catch (...) {
        Log::Error("Routine threw an unknown exception");
    }
}

Routine::Routine(Routine&& other) noexcept
    : handle(std::exchange(other.handle, {}))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    // The coroutine stays suspended at its end and does not free its own frame, so the owning
    // Routine must.
    if (handle) handle.destroy();
}

RoutineState::RoutineState(Routine r, Component* o)
    : routine(std::move(r))
    , owner(o)
{
}

bool RoutineState::Step()
{
    if (finished || !routine.handle || routine.handle.done()) {
        finished = true;
        return false;
    }
    routine.handle.resume();
    if (routine.handle.done()) {
        finished = true;
        return false;
    }
    BeginWait();
    // The routine may have been stopped from within its own step; the flag is read again to catch
    // that.
    return !finished;
}

void RoutineState::BeginWait()
{
    waitFrame = Time::frameCount();
    auto& wait = routine.handle.promise().wait;
    if (auto* scaled = std::get_if<Wait::Seconds>(&wait))
        waitUntil = Time::time() + scaled->seconds;
    else if (auto* real = std::get_if<Wait::SecondsRealtime>(&wait))
        waitUntil = Time::realtimeSinceStartup() + real->seconds;
}

bool RoutineState::Ready() const
{
    if (finished) return false;
    // A wait never ends in the frame it began, so even Seconds(0) or an already true condition
    // takes until the next frame.
    if (Time::frameCount() <= waitFrame) return false;
    // Absorbs rounding in the summed frame times, so a wait does not last one frame longer because
    // the sum falls just short.
    constexpr double epsilon = 1e-9;
    auto& wait = routine.handle.promise().wait;
    return std::visit(
        [&](auto& instruction) -> bool {
            using W = std::decay_t<decltype(instruction)>;
            if constexpr (std::is_same_v<W, Wait::NextFrame>)
                return true;
            else if constexpr (std::is_same_v<W, Wait::Seconds>)
                return Time::time() + epsilon >= waitUntil;
            else if constexpr (std::is_same_v<W, Wait::SecondsRealtime>)
                return Time::realtimeSinceStartup() + epsilon >= waitUntil;
            else
                return !instruction.condition || instruction.condition();
        },
        wait);
}

} // namespace Platform::Engine
