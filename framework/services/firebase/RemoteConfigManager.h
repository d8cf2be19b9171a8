#pragma once

// The remote-configuration service: fetches and activates the Remote Config values at start, keeps
// listening for real-time updates, tells its listeners each time new values are active
// (OnRemoteConfigFetched), and reads a value as text or as a JSON record. Each feature owns its key and
// record and reads it again on every notification. The app sets no default values: a key the console
// does not define reads as the empty text.
//
// Listeners of OnRemoteConfigFetched are called one by one; one that throws is logged and the others,
// and the service's own start-up, carry on. The real-time listener stays registered until the service is
// destroyed.

#include "framework/services/common/BaseSingletonService.h"
#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Firebase::RemoteConfig {
class FirebaseRemoteConfig;
struct ConfigUpdateEventArgs;
} // namespace Platform::Firebase::RemoteConfig

namespace BrimwoodFramework::Services::FirebaseSDK {

// A notification without arguments whose listeners are guarded one by one.
class RemoteConfigFetchedEvent {
public:
    // Keep the connection for as long as the handler may run; dropping it unsubscribes.
    [[nodiscard]] Platform::Engine::Connection Connect(std::function<void()> handler);
    void Invoke() const { event.Invoke(); }
    std::size_t ListenerCount() const { return event.ListenerCount(); }

private:
    Platform::Engine::Event<> event;
};

class RemoteConfigManager : public Common::Local::BaseSingletonService<RemoteConfigManager> {
public:
    void Initialize() override;

    // Raised each time fetched values have become active (also when a start-up found nothing new).
    static RemoteConfigFetchedEvent& OnRemoteConfigFetched();

    // The active value of `key` as text; the empty text before the start-up has reached Remote Config.
    std::string GetStringValue(std::string_view key) const;

    // The value of `key` read as JSON into a T; nothing when the text is empty, and nothing (with the
    // error "Failed to parse JSON for key '<key>': <reason>") when it cannot be read.
    template <class T>
    std::optional<T> GetValueFromJson(std::string_view key) const
    {
        std::string text = GetStringValue(key);
        if (text.empty()) return std::nullopt;
        try {
            return Utility::Json::JsonConvert::DeserializeObject<T>(text);
        } catch (const std::exception& e) {
            Platform::Engine::Log::Error("Failed to parse JSON for key '" + std::string(key) + "': " + e.what());
            return std::nullopt;
        }
    }

protected:
    void OnDestroy() override;

private:
    Platform::Tasks::Task<void> InitializeAsync();
    void OnConfigUpdate(const Platform::Firebase::RemoteConfig::ConfigUpdateEventArgs& args);
    Platform::Tasks::Task<void> ActivateUpdateAsync();

    Platform::Firebase::RemoteConfig::FirebaseRemoteConfig* _remoteConfig { nullptr };
    Platform::Engine::Connection realtimeListener;
};

} // namespace BrimwoodFramework::Services::FirebaseSDK
