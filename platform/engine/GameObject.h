#pragma once

// A named node of a scene: an active flag, a parent, ordered children (the order is the drawing order of
// the UI) and components. A root object belongs to a scene; a child belongs to its parent. Objects are made
// with GameObject::Create and ended with Object::Destroy; nobody deletes them directly.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Platform::Engine {

class GameObject final : public Object {
public:
    ~GameObject() override;

    // Creation -------------------------------------------------------------------------------------------
    // A new object under `parent`, or a root of the active scene when the parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A deep copy of `source` (children, components) under `parent`; every Ref inside the copy that pointed
    // into the source tree points to the matching part of the copy. Components that cannot be copied are
    // left out, with an error in the log.
    static GameObject* Instantiate(const GameObject& source, GameObject* parent = nullptr);

    // Activity -------------------------------------------------------------------------------------------
    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy ------------------------------------------------------------------------------------------
    GameObject* parent() const { return parentObject; }
    Scene* scene() const { return ownerScene; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childObjects; }
    std::size_t childCount() const { return childObjects.size(); }
    GameObject* GetChild(std::size_t index) const;
    // Moves the object under a new parent (null: a root of its scene), last among its siblings.
    void SetParent(GameObject* newParent);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // The descendant at a path of names separated by '/', or null.
    GameObject* Find(std::string_view path) const;
    // The names from the scene root down to this object, joined by '/'.
    std::string Path() const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Components -----------------------------------------------------------------------------------------
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponentInternal(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const
    {
        for (auto& component : componentList)
            if (IsA<T>(*component) && !component->IsDestroyed()) return dynamic_cast<T*>(component.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& component : componentList)
            if (IsA<T>(*component) && !component->IsDestroyed()) out.push_back(dynamic_cast<T*>(component.get()));
        return out;
    }
    // Depth-first from this object; inactive descendants only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        VisitTree(includeInactive, [&out](const GameObject& object) {
            auto found = object.GetComponents<T>();
            out.insert(out.end(), found.begin(), found.end());
        });
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* object = this; object; object = object->parentObject)
            if (auto* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    // Calls `visit` on this object and its descendants, parent first; inactive subtrees only when asked.
    void VisitTree(bool includeInactive, const std::function<void(const GameObject&)>& visit) const;

private:
    // Whether a component is a T. The answer is the same for every object of one dynamic type, so it is kept
    // per type: the renderer and the layout ask many times per frame, and a failed dynamic_cast is slow.
    template <class T>
    static bool IsA(const Component& component)
    {
        static std::vector<std::pair<const std::type_info*, bool>> known;
        const std::type_info* type = &typeid(component);
        for (const auto& [seen, is] : known)
            if (seen == type) return is;
        bool is = dynamic_cast<const T*>(&component) != nullptr;
        known.emplace_back(type, is);
        return is;
    }

    friend class Object;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject* object);

    explicit GameObject(std::string name);

    void AddComponentInternal(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void DestroyInternal(bool immediate);
    void RunDestroySteps();
    std::unique_ptr<GameObject> Detach();
    void AttachTo(GameObject* newParent, Scene* newScene, std::unique_ptr<GameObject> self);
    void SetSceneRecursive(Scene* newScene);

    GameObject* parentObject { nullptr };
    Scene* ownerScene { nullptr };
    bool isActiveSelf { true };
    std::vector<std::unique_ptr<GameObject>> childObjects;
    std::vector<std::unique_ptr<Component>> componentList;
};

// Finds components of type T (a class or an interface) in every loaded scene, depth-first from each root in
// scene order. Components of inactive objects only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace Platform::Engine

#include "platform/engine/Scene.h"

namespace Platform::Engine {
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> out;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (auto& root : scene->roots()) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    }
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}
} // namespace Platform::Engine
