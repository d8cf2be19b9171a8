/*
 * Keeps the tree of game objects and turns changes to it into component callbacks. Each object is
 * owned by one list, its parent's children or its scene's roots, and Detach and AttachTo move that
 * ownership along with the parent and scene pointers. SetActive and SetParent compare
 * activeInHierarchy before and after a change and call PropagateActivation only when it differs.
 * Destruction first runs the callbacks over the subtree, then detaches the object and frees or
 * queues it. Instantiate builds a silent copy, repoints its references, and only then attaches and
 * wakes it.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace Platform::Engine {

namespace {

// Callbacks may add, remove or destroy children during a walk, which would invalidate iterators
// into the real list. The copy stays stable, and a Ref tests false once its target is destroyed,
// so callers check each entry before using it.
std::vector<Ref<GameObject>> childSnapshot(const std::vector<std::unique_ptr<GameObject>>& children)
{
    std::vector<Ref<GameObject>> out;
    out.reserve(children.size());
    for (auto& child : children) out.emplace_back(child.get());
    return out;
}

std::vector<Ref<Component>> componentSnapshot(const std::vector<std::unique_ptr<Component>>& components)
{
    std::vector<Ref<Component>> out;
    out.reserve(components.size());
    for (auto& component : components) out.emplace_back(component.get());
    return out;
}

} // namespace

GameObject::GameObject(std::string name)
    : Object(std::move(name))
{
}

GameObject::~GameObject()
{
    // Children and components go with their owner; mark them dead first so no Ref reads a half-freed tree.
    MarkDestroyed();
}

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // A missing or destroyed parent makes the new object a root of the active or default scene.
    if (parent && !parent->IsDestroyed())
        raw->AttachTo(parent, parent->ownerScene, std::move(object));
    else
        raw->AttachTo(nullptr, SceneManager::ActiveOrDefault(), std::move(object));
    return raw;
}

bool GameObject::activeInHierarchy() const
{
    // One inactive or destroyed ancestor is enough to make the whole branch below it inactive.
    for (const GameObject* object = this; object; object = object->parentObject)
        if (!object->isActiveSelf || object->IsDestroyed()) return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (isActiveSelf == active || IsDestroyed()) return;
    bool wasActive = activeInHierarchy();
    isActiveSelf = active;
    Engine::NoteHierarchyChanged();
    bool nowActive = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes and no callback
    // runs; the parent's later activation picks it up.
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool nowActive)
{
    if (nowActive) {
        for (auto& component : componentSnapshot(componentList)) {
            // Checked again for each component, because an earlier Awake or OnEnable may have
            // switched this object off.
            if (!component || !activeInHierarchy()) continue;
            component->RunAwakeIfNeeded();
            // Awake may have destroyed the component or its object.
            if (component) component->RefreshEnabled();
        }
        for (auto& child : childSnapshot(childObjects))
            if (child && child->isActiveSelf && activeInHierarchy()) child->PropagateActivation(true);
    } else {
        // Children that are inactive themselves were already off, so their branches need no
        // callbacks.
        for (auto& child : childSnapshot(childObjects))
            if (child && child->isActiveSelf) child->PropagateActivation(false);
        for (auto& component : componentSnapshot(componentList))
            if (component) component->RefreshEnabled();
    }
}

GameObject* GameObject::GetChild(std::size_t index) const
{
    return index < childObjects.size() ? childObjects[index].get() : nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    for (const GameObject* object = parentObject; object; object = object->parentObject)
        if (object == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent)
{
    if (IsDestroyed() || newParent == parentObject) return;
    // Such a move would make a cycle, cut off from the scene, on which the parent walks would
    // never end.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("GameObject: cannot move '" + name() + "' under its own descendant");
        return;
    }
    bool wasActive = activeInHierarchy();
    // Moving to no parent keeps the object in its present scene, as a root.
    Scene* scene = newParent ? newParent->ownerScene : ownerScene;
    auto self = Detach();
    // AttachTo appends, so a moved object becomes the last sibling under its new parent.
    AttachTo(newParent, scene, std::move(self));
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    // The object must be in its sibling list: the search result is used unchecked. The returned
    // pointer is the sole owner, so dropping it deletes the whole subtree.
    auto& siblings = parentObject ? parentObject->childObjects : ownerScene->rootObjects;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parentObject = nullptr;
    Engine::NoteHierarchyChanged();
    return self;
}

void GameObject::AttachTo(GameObject* newParent, Scene* newScene, std::unique_ptr<GameObject> self)
{
    parentObject = newParent;
    // The whole subtree follows, because ownerScene decides where a later Detach looks for a root
    // and which scene new children join.
    SetSceneRecursive(newScene);
    Engine::NoteHierarchyChanged();
    if (newParent)
        newParent->childObjects.push_back(std::move(self));
    else
        newScene->rootObjects.push_back(std::move(self));
}

void GameObject::SetSceneRecursive(Scene* newScene)
{
    ownerScene = newScene;
    for (auto& child : childObjects) child->SetSceneRecursive(newScene);
}

int GameObject::GetSiblingIndex() const
{
    auto& siblings = parentObject ? parentObject->childObjects : ownerScene->rootObjects;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto& siblings = parentObject ? parentObject->childObjects : ownerScene->rootObjects;
    int current = GetSiblingIndex();
    if (current < 0) return;
    // Out-of-range positions are pulled in: with three siblings, 1 << 30 becomes 2, which is how
    // SetAsLastSibling works.
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (index == current) return;
    auto self = std::move(siblings[std::size_t(current)]);
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal. Moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D, with A at 2.
    siblings.insert(siblings.begin() + index, std::move(self));
    Engine::NoteHierarchyChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Walks down one name per level, starting at this object's children; an empty path returns the
// object itself. The first live match is taken at each level without backtracking, so a later
// sibling of the same name is not tried. Inactive children are found too.
GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
        // Leading, doubled and trailing slashes are skipped, so "Panel//Title/" finds the same
        // object as "Panel/Title".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& child : current->childObjects)
            if (child->name() == part && !child->IsDestroyed()) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const
{
    // The result starts with the root's own name, which Find does not expect: for "Root/Panel",
    // the call on the root is Find("Panel").
    std::string path = name();
    for (const GameObject* object = parentObject; object; object = object->parentObject)
        path = object->name() + "/" + path;
    return path;
}

void GameObject::AddComponentInternal(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    componentList.push_back(std::move(component));
    // Sets the owner before Awake, so gameObject() already works there.
    raw->Attach(this);
    Engine::NoteHierarchyChanged();
    // A component added to a destroyed object is torn down at once. Its Awake never ran, so
    // neither does OnDestroy, and it stays in the list until the object is freed.
    if (IsDestroyed()) {
        raw->TearDown();
        return;
    }
    // The raw pointer cannot tell whether Awake destroyed the component, but this Ref can.
    Ref<Component> alive(raw);
    raw->RunAwakeIfNeeded();
    // Awake may have destroyed the component (a duplicate singleton does).
    if (alive) raw->RefreshEnabled();
}

void GameObject::VisitTree(bool includeInactive, const std::function<void(const GameObject&)>& visit) const
{
    if (IsDestroyed()) return;
    if (!includeInactive && !activeInHierarchy()) return;
    visit(*this);
    // Walks the live list, so visit must not add, remove or reorder children.
    for (auto& child : childObjects) child->VisitTree(includeInactive, visit);
}

void GameObject::RunDestroySteps()
{
    if (IsDestroyed()) return;
    for (auto& child : childSnapshot(childObjects))
        if (child) child->RunDestroySteps();
    for (auto& component : componentSnapshot(componentList))
        if (component) component->TearDown();
    // Marked last, so component callbacks still find their object alive. Nothing is detached or
    // freed in this method.
    MarkDestroyed();
}

void GameObject::DestroyInternal(bool immediate)
{
    bool alreadyDead = IsDestroyed();
    // A repeated deferred call has nothing left to do. An immediate one goes on, because a child
    // destroyed along with its parent is still attached and can be freed now.
    if (alreadyDead && !immediate) return;
    RunDestroySteps();
    // Destroy may be called again (immediate) on an object already queued: it is no longer attached then.
    auto& siblings = parentObject ? parentObject->childObjects : ownerScene->rootObjects;
    // If the object is in neither list, the free queue may own it, and Detach would have nothing
    // to find.
    bool attached = std::any_of(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    if (!attached) return;
    auto self = Detach();
    if (immediate)
        self.reset();
    else
        Engine::QueueFree(std::move(self));
}

// Copies the tree in one pass and repoints references in a second, since a Ref may point to an
// object copied later than its holder. No Awake runs until the whole copy is linked and attached.
GameObject* GameObject::Instantiate(const GameObject& source, GameObject* parent)
{
    std::unordered_map<const Object*, Object*> copies;
    std::vector<Component*> copiedComponents;

    std::function<std::unique_ptr<GameObject>(const GameObject&)> copyTree = [&](const GameObject& original) {
        std::unique_ptr<GameObject> copy(new GameObject(original.name()));
        // Written directly, as SetActive would start propagation on a half-built tree.
        copy->isActiveSelf = original.isActiveSelf;
        copies[&original] = copy.get();
        for (auto& component : original.componentList) {
            if (component->IsDestroyed()) continue;
            auto clone = component->CloneComponent();
            if (!clone) {
                const Component& skipped = *component;
                Log::Error("Instantiate: " + ShortTypeName(typeid(skipped)) + " on '" + original.name() +
                    "' cannot be copied and was left out");
                continue;
            }
            // Objects and components share one map, so a Ref to either kind can be repointed.
            copies[component.get()] = clone.get();
            copiedComponents.push_back(clone.get());
            // Only the owner is set here; registration with the engine waits until the references
            // are repointed.
            clone->owner = copy.get();
            copy->componentList.push_back(std::move(clone));
        }
        for (auto& child : original.childObjects) {
            if (child->IsDestroyed()) continue;
            auto childCopy = copyTree(*child);
            childCopy->parentObject = copy.get();
            copy->childObjects.push_back(std::move(childCopy));
        }
        return copy;
    };

    auto root = copyTree(source);

    struct Repoint : ReferenceVisitor {
        std::unordered_map<const Object*, Object*>* map;
        void Visit(RefBase& reference) override
        {
            Object* target = reference.GetObject();
            if (!target) return;
            auto it = map->find(target);
            // Only targets inside the copied tree are in the map. A Ref to a child label moves to
            // the copied label, while a Ref to an object outside the source keeps its target.
            if (it != map->end()) reference.Retarget(it->second);
        }
    } repoint;
    repoint.map = &copies;
    for (Component* component : copiedComponents) {
        component->VisitReferences(repoint);
        Engine::RegisterComponent(component);
    }

    GameObject* raw = root.get();
    Scene* scene = parent && !parent->IsDestroyed() ? parent->ownerScene : SceneManager::ActiveOrDefault();
    raw->AttachTo(parent && !parent->IsDestroyed() ? parent : nullptr, scene, std::move(root));
    // Under an inactive parent, or with an inactive root, the copy stays asleep until its first
    // activation.
    if (raw->activeInHierarchy()) raw->PropagateActivation(true);
    return raw;
}

} // namespace Platform::Engine
