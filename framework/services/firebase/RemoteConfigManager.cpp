/*
 * Brings Remote Config up in a coroutine and repeats the activation whenever the SDK announces an
 * update. Both paths end in the static fetched event, whose listeners then read their keys again
 * through the getters. Each coroutine holds a reference to the service and tests it after an
 * await, because the service can be destroyed while the SDK is working.
 */
#include "framework/services/firebase/RemoteConfigManager.h"

#include "platform/firebase/remoteconfig/FirebaseRemoteConfig.h"

#include <exception>

namespace BrimwoodFramework::Services::FirebaseSDK {

using Platform::Engine::Log;
using Platform::Engine::Ref;
using Platform::Firebase::RemoteConfig::ConfigUpdateEventArgs;
using Platform::Firebase::RemoteConfig::FirebaseRemoteConfig;
using Platform::Firebase::RemoteConfig::RemoteConfigError;
using Platform::Tasks::Task;

Platform::Engine::Connection RemoteConfigFetchedEvent::Connect(std::function<void()> handler)
{
    // The guard wraps each handler at subscription, so an exception ends inside that handler's own
    // call and never reaches Invoke or the other listeners.
    return event.Connect([handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& e) {
            Log::Error(std::string("Remote Config listener failed: ") + e.what());
        } catch (...) {
            Log::Error("Remote Config listener failed: unknown exception");
        }
    });
}

RemoteConfigFetchedEvent& RemoteConfigManager::OnRemoteConfigFetched()
{
    static RemoteConfigFetchedEvent event;
    return event;
}

void RemoteConfigManager::Initialize() { Platform::Tasks::Forget(InitializeAsync()); }

Task<void> RemoteConfigManager::InitializeAsync()
{
    Ref<RemoteConfigManager> self(this);
    bool reported = false;
    try {
        // Set before the first await, so GetStringValue already asks the SDK while the fetch is
        // still running.
        _remoteConfig = &FirebaseRemoteConfig::DefaultInstance();
        co_await _remoteConfig->EnsureInitializedAsync();
        if (!self) co_return;
        bool activated = co_await _remoteConfig->FetchAndActivateAsync();
        if (!self) co_return;
        Log::Info(activated ? "Remote Config updated and activated." : "No new config values to fetch or activate.");
        OnRemoteConfigFetched().Invoke();
        // A listener may have destroyed the service during the call above, so the reference is
        // tested again before a member is assigned.
        if (!self) co_return;
        realtimeListener = _remoteConfig->AddOnConfigUpdateListener(
            [this](const ConfigUpdateEventArgs& args) { OnConfigUpdate(args); });
        isInitialized = true;
        reported = true;
        ServiceInitialized();
    } catch (const std::exception& e) {
        if (!self) co_return;
        Log::Error(std::string("Remote Config init failed: ") + e.what());
        // An exception out of the report itself arrives with `reported` already true and is only
        // logged; an earlier one still needs its report, or the services waiting for this one
        // would not start.
        if (!reported) ServiceInitialized();
    }
}

void RemoteConfigManager::OnConfigUpdate(const ConfigUpdateEventArgs& args)
{
    // A failed update activates nothing and raises no event; the listener stays registered for the
    // next one.
    if (args.Error != RemoteConfigError::None) {
        Log::Error("Remote Config update error: " +
            std::string(Platform::Firebase::RemoteConfig::RemoteConfigErrorName(args.Error)));
        return;
    }
    Log::Info("Remote Config updated. Activating new values...");
    Platform::Tasks::Forget(ActivateUpdateAsync());
}

Task<void> RemoteConfigManager::ActivateUpdateAsync()
{
    Ref<RemoteConfigManager> self(this);
    // The result leaves the try block as a flag, so the destruction test comes first and a
    // destroyed service logs neither outcome.
    bool activated = true;
    try {
        co_await _remoteConfig->ActivateAsync();
    } catch (const std::exception&) {
        activated = false;
    }
    if (!self) co_return;
    if (!activated) {
        Log::Error("Failed to activate updated Remote Config values.");
        co_return;
    }
    Log::Info("Remote Config values activated after update.");
    OnRemoteConfigFetched().Invoke();
}

std::string RemoteConfigManager::GetStringValue(std::string_view key) const
{
    // The pointer is null until Initialize has run, so early readers get the empty text.
    if (!_remoteConfig) return {};
    return _remoteConfig->GetValue(key).StringValue();
}

// The SDK would otherwise call back into a destroyed service.
void RemoteConfigManager::OnDestroy() { realtimeListener.Disconnect(); }

} // namespace BrimwoodFramework::Services::FirebaseSDK
