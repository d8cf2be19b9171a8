/*
 * Keeps the list of loaded scenes, the active one and a separate persistent scene in one shared
 * store. Loading in Single mode goes through UnloadScene for each listed scene, then creates the
 * new one. Since the persistent scene is not in that list, only UnloadAll or a direct UnloadScene
 * call removes it.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Platform::Engine {

namespace {

struct Scenes {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    Scene* active { nullptr };
};

Scenes& scenes()
{
    static Scenes instance;
    return instance;
}

} // namespace

Scene* SceneManager::CreateScene(std::string name)
{
    auto& s = scenes();
    s.loaded.push_back(std::unique_ptr<Scene>(new Scene(std::move(name))));
    Scene* scene = s.loaded.back().get();
    if (!s.active) s.active = scene;
    return scene;
}

Scene* SceneManager::LoadScene(std::string name, const std::function<void(Scene&)>& build, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single) {
        // UnloadScene erases from the loaded list, so the loop runs over a copy of the pointers.
        std::vector<Scene*> others;
        for (auto& scene : scenes().loaded) others.push_back(scene.get());
        for (Scene* scene : others) UnloadScene(scene);
    }
    Scene* scene = CreateScene(std::move(name));
    // Set before build runs, so code in it that asks for the active scene gets the new one.
    scenes().active = scene;
    if (build) build(*scene);
    return scene;
}

void SceneManager::UnloadScene(Scene* scene)
{
    if (!scene) return;
    // Destroying a root detaches it from the scene and may run code that destroys other roots.
    // Weak references taken beforehand keep the loop valid, and those already destroyed read as
    // empty and are skipped.
    std::vector<Ref<GameObject>> roots;
    for (auto& root : scene->rootObjects) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) Object::Destroy(root.Get());
    scene->loaded = false;
    auto& s = scenes();
    // The persistent scene is never the fallback active scene; PersistentScene creates a fresh one
    // when it is next needed.
    if (s.persistent.get() == scene) {
        s.persistent.reset();
        return;
    }
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [scene](auto& p) { return p.get() == scene; });
    if (it == s.loaded.end()) return;
    s.loaded.erase(it);
    // With A, B and C loaded and B active, unloading B makes A active; unloading C instead leaves
    // B active. After the last scene is gone there is no active one.
    if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
}

Scene* SceneManager::GetActiveScene() { return scenes().active; }

void SceneManager::SetActiveScene(Scene* scene)
{
    // A null or unloading scene is ignored and the current choice stays.
    if (scene && scene->loaded) scenes().active = scene;
}

std::vector<Scene*> SceneManager::LoadedScenes()
{
    std::vector<Scene*> out;
    for (auto& scene : scenes().loaded) out.push_back(scene.get());
    if (scenes().persistent && !scenes().persistent->rootObjects.empty()) out.push_back(scenes().persistent.get());
    return out;
}

Scene* SceneManager::FindScene(std::string_view name)
{
    for (Scene* scene : LoadedScenes())
        if (scene->name() == name) return scene;
    return nullptr;
}

void SceneManager::UnloadAll()
{
    std::vector<Scene*> all;
    for (auto& scene : scenes().loaded) all.push_back(scene.get());
    for (Scene* scene : all) UnloadScene(scene);
    if (scenes().persistent) UnloadScene(scenes().persistent.get());
}

Scene* SceneManager::PersistentScene()
{
    auto& s = scenes();
    if (!s.persistent) s.persistent = std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad"));
    return s.persistent.get();
}

Scene* SceneManager::ActiveOrDefault()
{
    // CreateScene also makes the new scene active, as none was, so later calls return the same
    // one.
    if (!scenes().active) return CreateScene("Default");
    return scenes().active;
}

void DontDestroyOnLoad(GameObject* object)
{
    if (!object || object->IsDestroyed()) return;
    // Only whole trees move: a child passed in takes its topmost parent and all that hangs below
    // it along.
    GameObject* root = object;
    while (root->parent()) root = root->parent();
    Scene* persistent = SceneManager::PersistentScene();
    if (root->scene() == persistent) return;
    // Detach hands over ownership of the root, which is held here until AttachTo passes it to the
    // persistent scene.
    auto self = root->Detach();
    root->AttachTo(nullptr, persistent, std::move(self));
}

} // namespace Platform::Engine
