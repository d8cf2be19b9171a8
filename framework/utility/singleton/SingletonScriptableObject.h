#pragma once

// One shared configuration asset per type, loaded on first use from the built-in resources at
// "UpdatedSo/<TypeName>". The asset type reads its fields in Load and may finish in OnInitialize.
// Main thread only. When the asset is missing, Instance logs an error and returns null; the next read
// tries again.

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace BrimwoodFramework::Utility::Singleton {

template <class T>
class SingletonScriptableObject {
public:
    virtual ~SingletonScriptableObject() = default;

    static T* Instance()
    {
        using namespace Platform::Engine;
        if (held) return held.get();
        auto asset = Resources::LoadJson("UpdatedSo/" + TypeName<T>());
        if (!asset) {
            Log::Error(
                "SingletonScriptableObject of type " + TypeName<T>() + " not found in Resources/UpdatedSo folder.");
            return nullptr;
        }
        auto loaded = std::make_unique<T>();
        loaded->Load(*asset);
        loaded->OnInitialize();
        held = std::move(loaded);
        static const int resetHook = Engine::OnReset([] { held.reset(); });
        (void)resetHook;
        return held.get();
    }

protected:
    // Reads the asset's fields from its JSON; fields that are absent keep their defaults.
    virtual void Load(const nlohmann::json&) { }
    virtual void OnInitialize() { }

private:
    inline static std::unique_ptr<T> held;
};

} // namespace BrimwoodFramework::Utility::Singleton
