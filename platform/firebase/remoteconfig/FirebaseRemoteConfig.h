#pragma once

// Firebase Remote Config, local stand-in. The "server" is one JSON object in the shared cloud folder,
// "<cloud folder>/remote-config.json", a value per key:
//
//   { "AppUpdaterRemoteConfig": { "Versions": [ { "PlatformName": "GooglePlay", "CriticalVersion": "1.4.0" } ] },
//     "WelcomeText": "Hello" }
//
// A text value is the parameter's text; any other JSON value (object, array, number, boolean) stands for
// its JSON text, so records can be written inline. A missing file is a project without parameters.
//
// As with the cloud service, values go through three stages: fetched (read from the file), activated
// (what GetValue returns) and kept: the activated values are saved in the app's data folder, so the next
// start sees them before its first fetch. Activation reports whether it changed anything.
//
// Real-time updates: while anyone listens, the file's modification stamp is checked once per second of
// real time from the frame loop; when it changed, the file is fetched and listeners hear which keys now
// differ from the activated values (nothing is activated for them; they call ActivateAsync). A file that
// cannot be read gives them an update with an error. File reads and writes run on the Firebase worker
// thread and answer in the next frame (BackgroundQueue); every task ends and every listener is called on
// the main thread.

#include "platform/engine/Event.h"
#include "platform/firebase/remoteconfig/ConfigValue.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Firebase::RemoteConfig {

enum class RemoteConfigError {
    None,
    Unknown,
    ConfigUpdateStreamError,
    ConfigUpdateMessageInvalid,
    ConfigUpdateNotFetched,
    ConfigUpdateUnavailable
};

std::string_view RemoteConfigErrorName(RemoteConfigError error);

struct ConfigUpdate {
    // Sorted; keys added, changed or removed relative to the activated values.
    std::vector<std::string> UpdatedKeys;
};

struct ConfigUpdateEventArgs {
    ConfigUpdate Update;
    RemoteConfigError Error { RemoteConfigError::None };
};

// What a failed fetch or activation throws from its task.
class RemoteConfigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FirebaseRemoteConfig {
public:
    using UpdateListener = std::function<void(const ConfigUpdateEventArgs&)>;
    using Values = std::map<std::string, std::string>;

    static constexpr double RealtimePollSeconds = 1.0;

    // The one instance the app uses.
    static FirebaseRemoteConfig& DefaultInstance();

    // Life cycle ------------------------------------------------------------------------------------------
    // Loads the values kept from the last activation (once); later calls end at once.
    Tasks::Task<void> EnsureInitializedAsync();
    bool IsInitialized() const { return initialized; }
    Tasks::Task<void> SetDefaultsAsync(Values defaults);

    // Fetch and activate ----------------------------------------------------------------------------------
    // Reads the file as the fetched values; throws RemoteConfigException when it is not one JSON object.
    Tasks::Task<void> FetchAsync();
    // Makes the fetched values active; true when that changed the active values.
    Tasks::Task<bool> ActivateAsync();
    Tasks::Task<bool> FetchAndActivateAsync();

    // Values ------------------------------------------------------------------------------------------------
    ConfigValue GetValue(std::string_view key) const;
    // Every key with an active or default value, sorted.
    std::vector<std::string> Keys() const;

    // Real-time updates ------------------------------------------------------------------------------------
    // A listener that throws is logged and the others still hear the update. Keep the connection for as
    // long as the listener may be called.
    [[nodiscard]] Platform::Engine::Connection AddOnConfigUpdateListener(UpdateListener listener);

    // Files --------------------------------------------------------------------------------------------------
    static std::string ConfigFilePath();
    static std::string ActivatedFilePath();

    // Fault injection: the next ActivateAsync throws RemoteConfigException(message) (tests).
    void FailNextActivation(std::string message);

    // The file's identity for change detection: existence, modification time and size.
    struct FileStamp {
        bool exists { false };
        std::int64_t modifiedNs { 0 };
        std::uintmax_t size { 0 };
        bool operator==(const FileStamp&) const = default;
    };

    FirebaseRemoteConfig(const FirebaseRemoteConfig&) = delete;
    FirebaseRemoteConfig& operator=(const FirebaseRemoteConfig&) = delete;

private:
    struct FileRead {
        FileStamp stamp;
        bool ok { true };
        Values values;
        std::string error;
    };

    FirebaseRemoteConfig();
    void Reset();
    void Poll();
    void OnPolled(FileRead read);
    Tasks::Task<FileRead> ReadOnWorker(std::string path);
    void ThrowIfReset(std::uint64_t since) const;
    static FileRead ReadConfigFile(const std::string& path);
    static FileStamp StampOf(const std::string& path);

    Platform::Engine::Event<const ConfigUpdateEventArgs&> updateListeners;
    Values defaults;
    Values active;
    std::optional<Values> fetched;
    std::optional<FileStamp> lastFetchedStamp;
    std::optional<std::string> failNextActivation;
    bool initialized { false };
    bool pollInFlight { false };
    double nextPoll { 0 };
    // Bumped by the engine's reset, so answers of work begun before it are dropped.
    std::uint64_t generation { 0 };
};

} // namespace Platform::Firebase::RemoteConfig
