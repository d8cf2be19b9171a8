#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <malloc.h>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Platform::Engine {

namespace {

struct System {
    int id;
    FramePhase phase;
    std::function<void()> tick;
    std::function<void()> reset;
};

struct World {
    std::thread::id mainThread { std::this_thread::get_id() };
    std::mutex postMutex;
    std::condition_variable postedWork;
    std::deque<std::function<void()>> posted;
    std::vector<System> systems;
    // Reset-only hooks, with ids from the same counter as the systems so the two run in registration order.
    std::vector<std::pair<int, std::function<void()>>> resetHooks;
    int nextSystemId { 1 };
    std::vector<Component*> components;
    std::vector<std::unique_ptr<Object>> freeQueue;
    std::vector<std::shared_ptr<RoutineState>> routines;
    bool inFrame { false };
    bool componentsRemoved { false };
    std::uint64_t hierarchyVersion { 1 };
};

// The allocator is tuned once, when the engine first runs. Frames allocate and free large pixel buffers
// (off-screen layers, frame buffers, drawn pictures of a few hundred kilobytes and more). glibc raises its
// mmap threshold to the largest block freed so far, after which such buffers come from the heap, and freed
// heap memory between live blocks stays with the process: a long session's resident size then creeps up
// screen after screen although the live heap does not. A fixed threshold keeps every buffer of 256 KB or more
// in its own mapping, which goes back to the system when the buffer is freed. Smaller blocks are unaffected.
void TuneAllocator()
{
#if defined(__GLIBC__)
    constexpr int largeBlockBytes = 256 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

// When a screen or a sheet closes, its tree's many small blocks are freed at once and leave whole free pages
// inside the heap, which glibc keeps. Those pages are handed back then (their addresses stay reserved), at most
// once a second so that a run of closings costs one pass over the heap.
constexpr std::size_t largeTreeComponents = 64;

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    static std::chrono::steady_clock::time_point last {};
    auto now = std::chrono::steady_clock::now();
    if (last != std::chrono::steady_clock::time_point {} && now - last < std::chrono::seconds(1)) return;
    last = now;
    ::malloc_trim(0);
#endif
}

World& world()
{
    static World instance = [] {
        TuneAllocator();
        return World {};
    }();
    return instance;
}

void runPhase(FramePhase phase)
{
    // Systems may add or remove systems while ticking: walk a copy of the ids.
    std::vector<int> ids;
    for (auto& system : world().systems)
        if (system.phase == phase) ids.push_back(system.id);
    for (int id : ids) {
        auto& systems = world().systems;
        auto it = std::find_if(systems.begin(), systems.end(), [id](auto& s) { return s.id == id; });
        if (it == systems.end()) continue;
        auto tick = it->tick;
        if (tick) tick();
    }
}

} // namespace

void Engine::StartAndUpdate()
{
    auto& components = world().components;
    // The start pass walks to the growing end, so components made by a Start also start this frame.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component && !component->IsDestroyed()) component->RunStart();
    }
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component && !component->IsDestroyed()) component->RunUpdate();
    }
}

namespace {

void stepRoutines()
{
    auto& routines = world().routines;
    std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto routine = routines[i];
        if (routine->Finished()) continue;
        bool ready = false;
        try {
            ready = routine->Ready();
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine wait condition threw: ") + e.what());
            routine->Stop();
            continue;
        }
        if (ready) routine->Step();
    }
    std::erase_if(routines, [](auto& routine) { return routine->Finished(); });
}

} // namespace

void Engine::FreeDestroyed()
{
    // Freeing can run destructors that destroy more objects; loop until the queue stays empty.
    while (!world().freeQueue.empty()) {
        auto batch = std::move(world().freeQueue);
        world().freeQueue.clear();
        batch.clear();
    }
    // Compact the registry and tell the survivors where they now stand.
    auto& w = world();
    if (!w.componentsRemoved) return;
    w.componentsRemoved = false;
    auto& components = w.components;
    std::size_t freed = std::erase(components, nullptr);
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->registryIndex = i;
    if (freed >= largeTreeComponents) ReturnFreedMemory();
}

void Engine::Step(double realSeconds)
{
    auto& w = world();
    w.inFrame = true;
    Time::Advance(realSeconds);
    runPhase(FramePhase::Input);
    StartAndUpdate();
    DrainPosted();
    runPhase(FramePhase::Tasks);
    stepRoutines();
    runPhase(FramePhase::Tweens);
    runPhase(FramePhase::EndOfFrame);
    FreeDestroyed();
    runPhase(FramePhase::Layout);
    runPhase(FramePhase::Render);
    w.inFrame = false;
}

void Engine::RunFor(double seconds, double frameSeconds)
{
    double start = Time::realtimeSinceStartup();
    while (Time::realtimeSinceStartup() - start < seconds - 1e-9) Step(frameSeconds);
}

bool Engine::RunUntil(const std::function<bool()>& condition, double maxSeconds, double frameSeconds)
{
    double start = Time::realtimeSinceStartup();
    while (!condition()) {
        if (Time::realtimeSinceStartup() - start >= maxSeconds - 1e-9) return false;
        Step(frameSeconds);
    }
    return true;
}

bool Engine::InFrame() { return world().inFrame; }

void Engine::Post(std::function<void()> work)
{
    auto& w = world();
    {
        std::lock_guard lock(w.postMutex);
        w.posted.push_back(std::move(work));
    }
    w.postedWork.notify_one();
}

bool Engine::WaitForPosted(double maxSeconds)
{
    auto& w = world();
    std::unique_lock lock(w.postMutex);
    auto timeout = std::chrono::duration<double>(maxSeconds > 0 ? maxSeconds : 0);
    return w.postedWork.wait_for(lock, timeout, [&] { return !w.posted.empty(); });
}

void Engine::DrainPosted()
{
    auto& w = world();
    while (true) {
        std::function<void()> work;
        {
            std::lock_guard lock(w.postMutex);
            if (w.posted.empty()) return;
            work = std::move(w.posted.front());
            w.posted.pop_front();
        }
        if (work) work();
    }
}

bool Engine::IsMainThread() { return std::this_thread::get_id() == world().mainThread; }

int Engine::AddSystem(FramePhase phase, std::function<void()> tick, std::function<void()> reset)
{
    auto& w = world();
    int id = w.nextSystemId++;
    w.systems.push_back({ id, phase, std::move(tick), std::move(reset) });
    return id;
}

void Engine::RemoveSystem(int id)
{
    std::erase_if(world().systems, [id](auto& s) { return s.id == id; });
}

int Engine::OnReset(std::function<void()> reset)
{
    auto& w = world();
    int id = w.nextSystemId++;
    w.resetHooks.emplace_back(id, std::move(reset));
    return id;
}

void Engine::RemoveResetHook(int id)
{
    std::erase_if(world().resetHooks, [id](auto& hook) { return hook.first == id; });
}

void Engine::Reset()
{
    auto& w = world();
    SceneManager::UnloadAll();
    for (auto& routine : w.routines) routine->Stop();
    w.routines.clear();
    // Queued work is dropped, not run: it belongs to the world being torn down and could start new waits.
    {
        std::lock_guard lock(w.postMutex);
        w.posted.clear();
    }
    FreeDestroyed();
    // Systems reset after the scenes are gone, so the waits of destroyed components end cleanly.
    std::vector<std::pair<int, std::function<void()>>> resets;
    for (auto& system : w.systems)
        if (system.reset) resets.emplace_back(system.id, system.reset);
    for (auto& hook : w.resetHooks)
        if (hook.second) resets.push_back(hook);
    std::sort(resets.begin(), resets.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& reset : resets) reset.second();
    FreeDestroyed();
    {
        std::lock_guard lock(w.postMutex);
        w.posted.clear();
    }
    Time::Reset();
    Application::SetTargetFrameRate(-1);
    Screen::SetRefreshRate({});
}

void Engine::RegisterComponent(Component* component)
{
    component->registryIndex = world().components.size();
    world().components.push_back(component);
}

void Engine::UnregisterComponent(Component* component)
{
    auto& components = world().components;
    std::size_t index = component->registryIndex;
    if (index < components.size() && components[index] == component) {
        components[index] = nullptr;
        world().componentsRemoved = true;
    }
    component->registryIndex = std::size_t(-1);
}

std::uint64_t Engine::HierarchyVersion() { return world().hierarchyVersion; }

void Engine::NoteHierarchyChanged() { ++world().hierarchyVersion; }

void Engine::QueueFree(std::unique_ptr<Object> object) { world().freeQueue.push_back(std::move(object)); }

void Engine::AddRoutine(std::shared_ptr<RoutineState> routine) { world().routines.push_back(std::move(routine)); }

std::size_t Engine::LiveComponentCount()
{
    auto& components = world().components;
    return std::size_t(std::count_if(components.begin(), components.end(), [](auto* c) { return c != nullptr; }));
}

} // namespace Platform::Engine
