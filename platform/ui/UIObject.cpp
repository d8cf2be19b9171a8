/*
 * Builds ready-made UI objects from engine game objects. CreateCanvas goes through CreateUIObject,
 * so its RectTransform is in place before Canvas and CanvasScaler are added.
 */
#include "platform/ui/UIObject.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace Platform::UI {

Engine::GameObject* CreateUIObject(std::string name, Engine::GameObject* parent)
{
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

Canvas* CreateCanvas(std::string name, Vector2 referenceResolution, int sortingOrder)
{
    Engine::GameObject* object = CreateUIObject(std::move(name), nullptr);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(referenceResolution);
    return canvas;
}

// Calls GameObject::Create directly instead of CreateUIObject, so no RectTransform is added here;
// code that expects one on every object must allow for that.
EventSystem* CreateEventSystem(std::string name)
{
    return Engine::GameObject::Create(std::move(name))->AddComponent<EventSystem>();
}

} // namespace Platform::UI
