/*
 * Moves key and text pairs from a shared JSON file through the maps fetched and active, and
 * answers lookups from active first, then defaults. FetchAsync and the frame callback Poll both
 * fill fetched; ActivateAsync alone copies it to active and saves it, after the values kept
 * earlier have been loaded. File contents are read and written on the background queue, and the
 * coroutines compare generation after each such wait to notice a reset. The last seen file stamp
 * is shared by fetching and polling, so a file already fetched is not announced again.
 */
#include "platform/firebase/remoteconfig/FirebaseRemoteConfig.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/firebase/app/BackgroundQueue.h"
#include "platform/tasks/Cancellation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace Platform::Firebase::RemoteConfig {

using Platform::Engine::Engine;
using Platform::Engine::Log;
using Tasks::Task;

namespace {

FirebaseRemoteConfig::Values valuesOf(const nlohmann::json& object)
{
    FirebaseRemoteConfig::Values values;
    for (auto& [key, value] : object.items()) {
        // A null member is dropped as if the key were missing, so lookups fall back to the
        // default.
        if (value.is_null()) continue;
        values[key] = value.is_string() ? value.get<std::string>()
                                        : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return values;
}

// The first loop finds removed and changed keys, the second added ones. From {a:1, b:2} to {b:3,
// c:4} the result is a, b, c; the set keeps it sorted.
std::vector<std::string> changedKeys(
    const FirebaseRemoteConfig::Values& before, const FirebaseRemoteConfig::Values& after)
{
    std::set<std::string> keys;
    for (auto& [key, value] : before) {
        auto it = after.find(key);
        if (it == after.end() || it->second != value) keys.insert(key);
    }
    for (auto& [key, value] : after)
        if (!before.count(key)) keys.insert(key);
    return { keys.begin(), keys.end() };
}

} // namespace

std::string_view RemoteConfigErrorName(RemoteConfigError error)
{
    switch (error) {
    case RemoteConfigError::None:
        return "None";
    case RemoteConfigError::Unknown:
        return "Unknown";
    case RemoteConfigError::ConfigUpdateStreamError:
        return "ConfigUpdateStreamError";
    case RemoteConfigError::ConfigUpdateMessageInvalid:
        return "ConfigUpdateMessageInvalid";
    case RemoteConfigError::ConfigUpdateNotFetched:
        return "ConfigUpdateNotFetched";
    case RemoteConfigError::ConfigUpdateUnavailable:
        return "ConfigUpdateUnavailable";
    }
    // Reached only by a number cast to the enum, as the switch covers each enumerator.
    return "Unknown";
}

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance()
{
    static FirebaseRemoteConfig instance;
    return instance;
}

FirebaseRemoteConfig::FirebaseRemoteConfig()
{
    // Both callbacks hold this, which stays valid because the only instance is a static that
    // cannot be copied.
    Engine::AddSystem(
        Platform::Engine::FramePhase::Tasks, [this] { Poll(); }, [this] { Reset(); });
}

void FirebaseRemoteConfig::Reset()
{
    defaults.clear();
    active.clear();
    fetched.reset();
    lastFetchedStamp.reset();
    failNextActivation.reset();
    initialized = false;
    pollInFlight = false;
    nextPoll = 0;
    // Counted up rather than cleared, so a coroutine that is still waiting sees a number different
    // from the one it noted.
    ++generation;
}

std::string FirebaseRemoteConfig::ConfigFilePath()
{
    return Platform::Engine::Application::cloudDataPath() + "/remote-config.json";
}

std::string FirebaseRemoteConfig::ActivatedFilePath()
{
    return Platform::Engine::Application::persistentDataPath() + "/remote-config-active.json";
}

FirebaseRemoteConfig::FileStamp FirebaseRemoteConfig::StampOf(const std::string& path)
{
    struct stat info { };
    // A missing file gives the default stamp. Two such stamps are equal, so a file that stays
    // missing is not seen as a change.
    if (::stat(path.c_str(), &info) != 0) return {};
    // Seconds and nanoseconds join into one number: 2 s and 5 ns give 2,000,000,005. The size also
    // tells apart two writes that share a time.
    return { true, std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
        std::uintmax_t(info.st_size) };
}

FirebaseRemoteConfig::FileRead FirebaseRemoteConfig::ReadConfigFile(const std::string& path)
{
    FileRead read;
    // Taken before the text is read: if the file changes in between, the stamp is the older one
    // and the next poll sees a difference and reads again.
    read.stamp = StampOf(path);
    // A missing file is a success with no values, not an error.
    if (!read.stamp.exists) return read;
    auto text = Platform::Engine::ReadFile(path);
    if (!text) {
        read.ok = false;
        read.error = "Remote Config: cannot read " + path;
        return read;
    }
    try {
        auto json = nlohmann::json::parse(*text);
        // Caught just below, so valid JSON of the wrong kind is reported in the same way as a
        // syntax error.
        if (!json.is_object()) throw std::runtime_error("the file must hold one JSON object");
        read.values = valuesOf(json);
    } catch (const std::exception& e) {
        read.ok = false;
        read.error = "Remote Config: " + path + " is not valid: " + e.what();
    }
    return read;
}

Task<FirebaseRemoteConfig::FileRead> FirebaseRemoteConfig::ReadOnWorker(std::string path)
{
    FileRead read = co_await BackgroundQueue::RunAsync<FileRead>([path] { return ReadConfigFile(path); });
    co_return read;
}

// Callers note generation before they wait and pass it here afterwards, before touching any
// member, so that old results do not land in the state after a reset.
void FirebaseRemoteConfig::ThrowIfReset(std::uint64_t since) const
{
    if (generation != since) throw Tasks::OperationCanceledException();
}

Task<void> FirebaseRemoteConfig::EnsureInitializedAsync()
{
    if (initialized) co_return;
    std::uint64_t since = generation;
    FileRead kept = co_await ReadOnWorker(ActivatedFilePath());
    ThrowIfReset(since);
    // Another caller may have finished loading during the wait and may even have activated newer
    // values, which the kept ones must not overwrite.
    if (initialized) co_return;
    if (kept.ok)
        active = std::move(kept.values);
    else
        Log::Warning("Remote Config: the kept values could not be read; starting without them.");
    // Set even when the kept file was broken, so it is not read again until a reset.
    initialized = true;
}

Task<void> FirebaseRemoteConfig::SetDefaultsAsync(Values values)
{
    defaults = std::move(values);
    co_return;
}

Task<void> FirebaseRemoteConfig::FetchAsync()
{
    std::uint64_t since = generation;
    FileRead read = co_await ReadOnWorker(ConfigFilePath());
    ThrowIfReset(since);
    // Thrown before anything is stored, so a failed fetch leaves the earlier fetched values and
    // stamp in place.
    if (!read.ok) throw RemoteConfigException(read.error);
    // Lets Poll skip this version of the file, which the app already has.
    lastFetchedStamp = read.stamp;
    fetched = std::move(read.values);
}

Task<bool> FirebaseRemoteConfig::ActivateAsync()
{
    std::uint64_t since = generation;
    // The kept values must be in place first: the comparison below needs them, and loading them
    // later would replace what is activated here.
    if (!initialized) co_await EnsureInitializedAsync();
    ThrowIfReset(since);
    if (auto message = std::exchange(failNextActivation, std::nullopt)) throw RemoteConfigException(*message);
    // Nothing fetched, or the same values again, writes no file. Since fetched is copied and not
    // cleared, a second call in a row ends here with false.
    if (!fetched || *fetched == active) co_return false;
    // Takes effect before the file is written, so GetValue already returns the new values while
    // this task waits.
    active = *fetched;

    // Kept for the next start; written whole on the worker, and the task ends once it is on disk.
    nlohmann::json kept(active);
    std::string path = ActivatedFilePath();
    // The text is made here and captured by value, so the worker does not touch active. The
    // negation turns "no error text" into true.
    bool ok = co_await BackgroundQueue::RunAsync<bool>(
        [path, text = kept.dump(2)] { return !Platform::Engine::WriteFileAtomic(path, text); });
    ThrowIfReset(since);
    // A failed write costs only the next start its values; this activation still counts and
    // returns true.
    if (!ok) Log::Warning("Remote Config: the activated values could not be kept for the next start.");
    co_return true;
}

Task<bool> FirebaseRemoteConfig::FetchAndActivateAsync()
{
    // When the fetch throws, the exception leaves this task and nothing is activated.
    co_await FetchAsync();
    bool activated = co_await ActivateAsync();
    co_return activated;
}

ConfigValue FirebaseRemoteConfig::GetValue(std::string_view key) const
{
    std::string name(key);
    // Presence decides, not content: a remote value with empty text still wins over a default.
    if (auto it = active.find(name); it != active.end()) return { it->second, ValueSource::RemoteValue };
    if (auto it = defaults.find(name); it != defaults.end()) return { it->second, ValueSource::DefaultValue };
    return {};
}

std::vector<std::string> FirebaseRemoteConfig::Keys() const
{
    std::set<std::string> keys;
    for (auto& entry : active) keys.insert(entry.first);
    for (auto& entry : defaults) keys.insert(entry.first);
    return { keys.begin(), keys.end() };
}

Platform::Engine::Connection FirebaseRemoteConfig::AddOnConfigUpdateListener(UpdateListener listener)
{
    // Only the first listener sets the time, so later ones do not push back a check that is due.
    // Connecting first at 10.0 s puts the first check at 11.0 s.
    if (!updateListeners.HasListeners())
        nextPoll = Platform::Engine::Time::realtimeSinceStartup() + RealtimePollSeconds;
    return updateListeners.Connect([listener = std::move(listener)](const ConfigUpdateEventArgs& args) {
        try {
            listener(args);
        } catch (const std::exception& e) {
            Log::Error(std::string("Remote Config: an update listener threw: ") + e.what());
        }
    });
}

void FirebaseRemoteConfig::FailNextActivation(std::string message) { failNextActivation = std::move(message); }

void FirebaseRemoteConfig::Poll()
{
    // A read still under way blocks the next, so slow reads cannot pile up or answer out of order.
    if (!updateListeners.HasListeners() || pollInFlight) return;
    double now = Platform::Engine::Time::realtimeSinceStartup();
    if (now + 1e-9 < nextPoll) return;
    // Counted from now and not from the missed time, so a long frame is followed by one check, not
    // several.
    nextPoll = now + RealtimePollSeconds;
    std::string path = ConfigFilePath();
    // Without an earlier stamp the file is read in any case, even if it is missing.
    if (lastFetchedStamp && StampOf(path) == *lastFetchedStamp) return;

    pollInFlight = true;
    // Shared by the two callbacks: the worker fills it, and the second callback takes the result
    // on the main thread.
    auto read = std::make_shared<FileRead>();
    BackgroundQueue::Submit(
        [read, path] { *read = ReadConfigFile(path); }, [this, read] { OnPolled(std::move(*read)); });
}

void FirebaseRemoteConfig::OnPolled(FileRead read)
{
    pollInFlight = false;
    // Remembered even when the file is broken, so it is fetched again only after its next change.
    lastFetchedStamp = read.stamp;
    if (!read.ok) {
        Log::Warning(read.error);
        // The fetched values stay as they were, so ActivateAsync can still use the last good ones.
        updateListeners.Invoke(ConfigUpdateEventArgs { {}, RemoteConfigError::ConfigUpdateNotFetched });
        return;
    }
    // Compared with the active values, not the last fetched ones: if active has a=1 and the file
    // went from a=2 back to a=1, no key differs.
    std::vector<std::string> keys = changedKeys(active, read.values);
    fetched = std::move(read.values);
    // The fetched values were replaced all the same, so a later activation uses the file's present
    // content although no listener was called.
    if (keys.empty()) return;
    updateListeners.Invoke(ConfigUpdateEventArgs { ConfigUpdate { std::move(keys) }, RemoteConfigError::None });
}

} // namespace Platform::Firebase::RemoteConfig
