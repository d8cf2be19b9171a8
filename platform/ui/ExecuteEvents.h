#pragma once

// Delivering an event to the handlers of an object, and finding the object that handles an event.

#include "platform/engine/GameObject.h"

#include "platform/ui/forward.h"
#include <vector>

namespace Platform::UI::ExecuteEvents {

// Every enabled component of `target` that implements H; in component order.
template <class H>
std::vector<Engine::Ref<Engine::Component>> HandlersOn(const Engine::GameObject* target)
{
    std::vector<Engine::Ref<Engine::Component>> out;
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return out;
    for (auto& component : target->components())
        if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) out.emplace_back(component.get());
    return out;
}

// Calls `method` on every handler of `target`; returns whether there was one. A handler destroyed or disabled
// by an earlier one is skipped.
template <class H, class Data>
bool Execute(Engine::GameObject* target, Data& data, void (H::*method)(Data&))
{
    auto handlers = HandlersOn<H>(target);
    for (auto& handler : handlers) {
        Engine::Component* component = handler.Get();
        if (!component || !component->isActiveAndEnabled()) continue;
        (dynamic_cast<H*>(component)->*method)(data);
    }
    return !handlers.empty();
}

template <class H>
bool CanHandle(const Engine::GameObject* object)
{
    return !HandlersOn<H>(object).empty();
}

// The first object from `start` up its parents that has a handler for H, or null.
template <class H>
Engine::GameObject* GetEventHandler(Engine::GameObject* start)
{
    for (Engine::GameObject* object = start; object; object = object->parent())
        if (CanHandle<H>(object)) return object;
    return nullptr;
}

// Delivers to the first handler up the parents of `start`; returns the object that handled it, or null.
template <class H, class Data>
Engine::GameObject* ExecuteHierarchy(Engine::GameObject* start, Data& data, void (H::*method)(Data&))
{
    Engine::GameObject* handler = GetEventHandler<H>(start);
    if (handler) Execute(handler, data, method);
    return handler;
}

} // namespace Platform::UI::ExecuteEvents
