#pragma once

// Scenes are built in code. One scene is active (new root objects go there); objects marked with
// DontDestroyOnLoad move to a hidden scene that is never unloaded. Loading a scene in Single mode unloads
// every other scene first.

#include "platform/engine/forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

class Scene {
public:
    const std::string& name() const { return sceneName; }
    bool isLoaded() const { return loaded; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return rootObjects; }

private:
    friend class SceneManager;
    friend class GameObject;
    explicit Scene(std::string name)
        : sceneName(std::move(name))
    {
    }

    std::string sceneName;
    bool loaded { true };
    std::vector<std::unique_ptr<GameObject>> rootObjects;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Creates an empty scene (additive) and returns it.
    static Scene* CreateScene(std::string name);
    // Creates a scene, makes it active and runs `build` to fill it. Single mode unloads the other scenes
    // (but not the objects kept with DontDestroyOnLoad).
    static Scene* LoadScene(
        std::string name, const std::function<void(Scene&)>& build, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys every object of the scene (their destroy steps run now) and drops it.
    static void UnloadScene(Scene* scene);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    // Every loaded scene, the kept-objects scene last (when it has objects).
    static std::vector<Scene*> LoadedScenes();
    static Scene* FindScene(std::string_view name);

    // Unloads everything, the kept objects included (tests and shutdown).
    static void UnloadAll();

private:
    friend class GameObject;
    friend void DontDestroyOnLoad(GameObject* object);
    static Scene* PersistentScene();
    static Scene* ActiveOrDefault();
};

// Moves a root object (or the root of the given object) to the scene that survives scene changes.
void DontDestroyOnLoad(GameObject* object);

} // namespace Platform::Engine
