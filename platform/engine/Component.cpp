/*
 * Drives each component through its lifecycle and keeps its routine list in step with it. Attach
 * registers the component with the engine, after which activation changes lead to RunAwakeIfNeeded
 * and RefreshEnabled, and the frame loop calls RunStart and RunUpdate. TearDown ends that life
 * from whatever point it has reached, and DestroyInternal then takes the component out of its
 * object. Lifecycle callbacks go through guarded, so a throwing callback does not undo the state
 * change made before it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <exception>

namespace Platform::Engine {

namespace {

// A step that throws is logged with the component's type and object, as the engine's console shows it;
// the frame goes on.
template <class F>
void guarded(const Component& component, const char* step, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(ShortTypeName(typeid(component)) + "." + step + " on '" +
            (component.gameObject() ? component.gameObject()->name() : std::string("?")) + "' threw: " + e.what());
    } catch (...) {
        Log::Error(ShortTypeName(typeid(component)) + "." + step + " threw an unknown exception");
    }
}

} // namespace

Component::Component() = default;

Component::Component(const Component& other)
    : Object(other)
    , isEnabled(other.isEnabled)
{
}

Component::~Component()
{
    // TearDown has already unregistered a destroyed component; this covers one freed without it.
    // No callbacks run here, since the derived part is already gone.
    if (state != State::Destroyed) Engine::UnregisterComponent(this);
}

void Component::SetEnabled(bool enabled)
{
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    RefreshEnabled();
}

bool Component::isActiveAndEnabled() const { return enabledCalled; }

void Component::Attach(GameObject* object)
{
    owner = object;
    Engine::RegisterComponent(this);
}

void Component::RunAwakeIfNeeded()
{
    if (state != State::Created || !owner || !owner->activeInHierarchy()) return;
    // Set before the call so Awake cannot run twice, even if it throws or activates the object
    // again.
    state = State::Awake;
    guarded(*this, "Awake", [this] { Awake(); });
}

void Component::RefreshEnabled()
{
    // A component that is not yet awake stays disabled here, whatever isEnabled says.
    bool shouldBeEnabled = isEnabled && state == State::Awake && owner && owner->activeInHierarchy();
    if (shouldBeEnabled != enabledCalled) Engine::NoteHierarchyChanged();
    if (shouldBeEnabled && !enabledCalled) {
        enabledCalled = true;
        guarded(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!shouldBeEnabled && enabledCalled) {
        enabledCalled = false;
        guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
    // Disabling only the component leaves its routines running; an inactive object stops them.
    if (owner && !owner->activeInHierarchy()) StopAllRoutines();
}

void Component::RunStart()
{
    if (started || !enabledCalled) return;
    started = true;
    guarded(*this, "Start", [this] { Start(); });
}

void Component::RunUpdate()
{
    if (!started || !enabledCalled) return;
    guarded(*this, "Update", [this] { Update(); });
}

void Component::TearDown()
{
    if (state == State::Destroyed) return;
    // Remembered now because state is overwritten before OnDestroy, which is owed only to
    // components whose Awake ran.
    bool wasAwake = state == State::Awake;
    Engine::NoteHierarchyChanged();
    if (enabledCalled) {
        enabledCalled = false;
        guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
    StopAllRoutines();
    state = State::Destroyed;
    MarkDestroyed();
    Engine::UnregisterComponent(this);
    if (wasAwake) guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::DestroyInternal(bool immediate)
{
    // An immediate call continues on a destroyed component, which may still sit in its object's
    // list waiting to be freed.
    if (state == State::Destroyed && !immediate) return;
    TearDown();
    if (!owner) return;
    auto& list = owner->componentList;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != this) continue;
        // Ownership leaves the list before the erase, which would otherwise delete this component
        // in the middle of its own method.
        std::unique_ptr<Component> self = std::move(*it);
        list.erase(it);
        if (immediate)
            self.reset();
        else
            Engine::QueueFree(std::move(self));
        return;
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!routine) return {};
    if (IsDestroyed() || !owner || !owner->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" +
            (owner ? owner->name() : std::string()) + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<RoutineState>(std::move(routine), this);
    // Finished routines are pruned here, so the list does not grow with every start.
    std::erase_if(routines, [](auto& r) { return r->Finished(); });
    routines.push_back(state);
    Engine::AddRoutine(state);
    // Stepped only after both lists hold it, so a first step that calls StopAllRoutines reaches
    // this routine too.
    state->Step();
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    auto state = handle.Lock();
    if (!state || state->Owner() != this) return;
    state->Stop();
    std::erase(routines, state);
}

void Component::StopAllRoutines()
{
    // The list is moved aside first, so stopping a routine cannot change the vector being walked.
    auto running = std::move(routines);
    routines.clear();
    for (auto& routine : running) routine->Stop();
}

} // namespace Platform::Engine
