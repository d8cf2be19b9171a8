#pragma once

// One shared component per type, reached through Instance. `T` is the deriving component type:
//   class FullScreenManager : public Singleton<FullScreenManager> { ... };
// Instance finds the first active component of the type in the loaded scenes (destroying the objects of
// any others, with a warning) or creates an object named after the type. The creation step (Awake) of a
// second component destroys its own object. Derived classes that override Awake call the base first.

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <mutex>

namespace BrimwoodFramework::Utility::Singleton {

template <class T>
class Singleton : public Platform::Engine::Component {
public:
    // Never empty: found or created on first use (see the class comment).
    static T* Instance()
    {
        using namespace Platform::Engine;
        // Re-entrant: creating the component runs its Awake, which reads Instance again on this thread.
        std::lock_guard guard(lock);
        if (T* held = instance.Get()) return held;

        auto found = FindObjectsOfType<T>(false);
        if (!found.empty()) {
            instance = found.front();
            if (found.size() > 1) {
                Log::Warning(
                    "[Singleton] There should never be more than one Singleton! Reopening the scene might fix it.");
                for (std::size_t i = 1; i < found.size(); ++i) Object::Destroy(found[i]->gameObject());
            }
            return instance.Get();
        }

        GameObject* object = GameObject::Create(TypeName<T>());
        T* created = object->AddComponent<T>();
        instance = created;
        Log::Warning(TypeName<T>() + " instance created!");
        return created;
    }

    // Whether a live shared instance is held right now, without finding or creating one.
    static bool HasInstance() { return bool(instance); }

protected:
    void Awake() override
    {
        if (Instance() != static_cast<T*>(this)) Platform::Engine::Object::Destroy(gameObject());
    }

    inline static Platform::Engine::Ref<T> instance;
    inline static std::recursive_mutex lock;
};

// A singleton whose object survives scene changes; a duplicate made by a later scene destroys itself.
template <class T>
class SingletonPersistent : public Singleton<T> {
protected:
    void Awake() override
    {
        if (Singleton<T>::Instance() != static_cast<T*>(this)) {
            Platform::Engine::Object::Destroy(this->gameObject());
            return;
        }
        Platform::Engine::DontDestroyOnLoad(this->gameObject());
        Singleton<T>::Awake();
    }
};

} // namespace BrimwoodFramework::Utility::Singleton
