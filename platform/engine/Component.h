#pragma once

// A component is behaviour attached to a game object. Its steps, all on the main thread:
//   Awake      once, when it is created on an object that is active in the hierarchy (else at the
//              object's first activation);
//   OnEnable   each time it becomes enabled and active in the hierarchy (right after Awake the first time);
//   Start      once, in the start pass of the frame loop before its first Update;
//   Update     every frame while enabled and active;
//   OnDisable  each time it stops being enabled and active (also before OnDestroy);
//   OnDestroy  once, when it or its object is destroyed (only if Awake ran).
// Over a tree: activation runs parent-first, deactivation and destruction children-first.
//
// The game object owns its components. Routines started on a component stop when it is destroyed or its
// object is deactivated.

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <memory>

namespace Platform::Engine {

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines -------------------------------------------------------------------------------------------
    // Runs the routine's first step now; later steps run in the routine phase of the frame loop. A routine
    // cannot start on an inactive object: that logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Instantiation --------------------------------------------------------------------------------------
    // A copy of this component for a copied object, or null when the type cannot be copied. Derive from
    // Clonable<T> to get it; state set up in Awake/Start (callbacks, subscriptions) is not copied.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // Hands every Ref the component holds to the visitor, so a copy can be re-pointed into its own tree.
    virtual void VisitReferences(ReferenceVisitor&) { }

protected:
    Component();
    Component(const Component& other);

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }

private:
    friend class GameObject;
    friend class Object;
    friend class Engine;

    enum class State { Created, Awake, Destroyed };

    void Attach(GameObject* object);
    void RunAwakeIfNeeded();
    void RefreshEnabled();
    void RunStart();
    void RunUpdate();
    void DestroyInternal(bool immediate);
    void TearDown();

    GameObject* owner { nullptr };
    State state { State::Created };
    bool isEnabled { true };
    bool enabledCalled { false };
    bool started { false };
    // Where the engine's update list holds this component (kept by the engine).
    std::size_t registryIndex { std::size_t(-1) };
    std::vector<std::shared_ptr<RoutineState>> routines;
};

// Mixin that gives a component a copy for template instantiation: class Button : public Clonable<Button>.
template <class Derived, class Base = Component>
class Clonable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override
    {
        if constexpr (std::is_copy_constructible_v<Derived>)
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        else
            return nullptr;
    }
};

} // namespace Platform::Engine
