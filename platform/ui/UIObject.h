#pragma once

// Making UI objects in code: every UI object carries a RectTransform.

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include "platform/ui/forward.h"
#include <string>

namespace Platform::UI {

// A new active object under `parent` (a scene root when null) with a RectTransform (100 x 100, centred).
Engine::GameObject* CreateUIObject(std::string name, Engine::GameObject* parent);

// The same, with a component of type T added; returns the component.
template <class T, class... Args>
T* CreateUIObject(std::string name, Engine::GameObject* parent, Args&&... args)
{
    Engine::GameObject* object = CreateUIObject(std::move(name), parent);
    return object->AddComponent<T>(std::forward<Args>(args)...);
}

// A root canvas (Canvas, CanvasScaler with `referenceResolution`) as a new scene root.
Canvas* CreateCanvas(std::string name, Vector2 referenceResolution = { 1080, 2340 }, int sortingOrder = 0);
// An EventSystem object as a new scene root.
EventSystem* CreateEventSystem(std::string name = "EventSystem");

} // namespace Platform::UI
