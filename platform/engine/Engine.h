#pragma once

// The frame loop. One frame, on the main thread, in this order:
//   1. the clock advances (Time), input systems run;
//   2. the start pass (Start of every component that has not started) and the Update pass;
//   3. work posted from other threads, then task systems (timers, next-frame waits), then routines;
//   4. tween systems;
//   5. end-of-frame systems, then destroyed objects are freed;
//   6. layout systems, then render systems.
// Platform modules hook into a phase with AddSystem, and into Reset alone with OnReset. Tests drive frames
// with Step on a virtual clock; the hosts drive them with the real clock.

#include "platform/engine/forward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform::Engine {

class RoutineState;

enum class FramePhase { Input, Tasks, Tweens, EndOfFrame, Layout, Render };

class Engine {
public:
    // Frames -----------------------------------------------------------------------------------------------
    // Runs one frame of the given real duration in seconds.
    static void Step(double realSeconds);
    // Runs frames of `frameSeconds` until `seconds` of real time have passed.
    static void RunFor(double seconds, double frameSeconds = 1.0 / 60.0);
    // Runs frames until the condition holds (checked before each frame) or `maxSeconds` have passed;
    // returns whether it held.
    static bool RunUntil(const std::function<bool()>& condition, double maxSeconds, double frameSeconds = 1.0 / 60.0);
    // True while a frame is being run.
    static bool InFrame();

    // Main-thread queue ------------------------------------------------------------------------------------
    // Queues work for the main thread; safe from any thread. Drained in phase 3 of every frame.
    static void Post(std::function<void()> work);
    // Runs the queued work now (main thread only), including work queued while draining.
    static void DrainPosted();
    // Blocks the main thread until work is queued (returns at once when some is) or `maxSeconds` of wall
    // time have passed; returns whether work is queued. Lets a loop that waits for another thread's answer
    // sleep instead of running empty frames.
    static bool WaitForPosted(double maxSeconds);
    static bool IsMainThread();

    // Systems ----------------------------------------------------------------------------------------------
    // Registers a per-frame hook; `reset` runs on Reset (tests). Returns an id for RemoveSystem.
    static int AddSystem(FramePhase phase, std::function<void()> tick, std::function<void()> reset = {});
    static void RemoveSystem(int id);
    // Registers work that runs on Reset only, for module state that has nothing to do per frame. The resets
    // of systems and these hooks run together in registration order. Returns an id for RemoveResetHook.
    static int OnReset(std::function<void()> reset);
    static void RemoveResetHook(int id);

    // Back to a fresh process: unloads every scene, frees destroyed objects, drops queued work, resets the
    // clock, the target frame rate and every system. Tests call it between cases.
    static void Reset();

    // Internal to the engine module ----------------------------------------------------------------------
    static void RegisterComponent(Component* component);
    static void UnregisterComponent(Component* component);
    static void QueueFree(std::unique_ptr<Object> object);
    static void AddRoutine(std::shared_ptr<RoutineState> routine);
    static std::size_t LiveComponentCount();

    // A number that grows whenever an object is created, moved, reordered, activated, deactivated or
    // destroyed, or a component is added, enabled, disabled or destroyed. Layers that cache what the tree
    // looks like (the UI's layout and picture) compare it between frames instead of walking the tree.
    static std::uint64_t HierarchyVersion();
    static void NoteHierarchyChanged();

private:
    static void StartAndUpdate();
    static void FreeDestroyed();
};

} // namespace Platform::Engine
