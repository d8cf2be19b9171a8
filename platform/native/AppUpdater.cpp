/*
 * Stands in for an app store's update service, using a local JSON file for the version check and
 * scripted values for the update flow. GetUpdateInfo compares the file's version with the
 * installed one; StartUpdate records the prompt and replays the script. Both gather their results
 * during the call and post the callbacks to the engine's queue, so callers never hear back before
 * the call returns.
 */
#include "platform/native/AppUpdater.h"

#include "platform/native/VersionNumbers.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Platform::Native {

using Platform::Engine::Engine;
using Platform::Engine::Log;

namespace {

struct State {
    std::vector<UpdateOptions> prompts;
    std::vector<float> progress;
    std::optional<std::string> error;
};

State& state()
{
    static State instance;
    // The hook calls state() again when a reset happens, by which time the instance exists, and
    // clears prompts and script together.
    static const int resetHook = Engine::OnReset([] { state() = State {}; });
    (void)resetHook;
    return instance;
}

// Newer when some part is larger, the parts before it equal; missing parts count as 0 (1.2 is 1.2.0).
bool isNewer(const std::vector<long>& store, const std::vector<long>& installed)
{
    // Parts compare as numbers: {1, 10} against {1, 9} differs at index 1, and 10 > 9 makes the
    // store newer. {1, 2} against {1, 2, 0} runs out of differences and returns false.
    std::size_t count = std::max(store.size(), installed.size());
    for (std::size_t i = 0; i < count; ++i) {
        long a = i < store.size() ? store[i] : 0;
        long b = i < installed.size() ? installed[i] : 0;
        if (a != b) return a > b;
    }
    return false;
}

struct StoreAnswer {
    UpdateInfo info;
    std::optional<std::string> error;
};

StoreAnswer askStore()
{
    std::string installed(Platform::Engine::Application::version());
    std::string path = AppUpdater::StoreSettingsPath();
    // No store file is a normal case, not an error: the installed version is reported as current.
    if (!std::filesystem::exists(path)) return { { UpdateStatus::NoUpdate, installed }, std::nullopt };
    auto text = Platform::Engine::ReadFile(path);
    // Parsing with exceptions off turns bad JSON into a discarded value, and an unreadable file
    // becomes null. Neither is an object, so both end in the same error.
    nlohmann::json settings = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!settings.is_object()) return { {}, "Store: " + path + " is not a JSON object" };
    // A string under "error" wins over any storeVersion, which lets a file play a failing store. A
    // value of another type is ignored.
    if (auto error = settings.find("error"); error != settings.end() && error->is_string())
        return { {}, error->get<std::string>() };
    auto version = settings.find("storeVersion");
    if (version == settings.end() || !version->is_string()) return { {}, "Store: storeVersion is missing" };
    std::string storeVersion = version->get<std::string>();
    auto storeParts = ParseVersionNumbers(storeVersion);
    auto installedParts = ParseVersionNumbers(installed);
    if (!storeParts) return { {}, "Store: storeVersion '" + storeVersion + "' is not a version" };
    if (!installedParts) return { {}, "Store: the installed version '" + installed + "' is not a version" };
    UpdateStatus status =
        isNewer(*storeParts, *installedParts) ? UpdateStatus::UpdateAvailable : UpdateStatus::NoUpdate;
    return { { status, storeVersion }, std::nullopt };
}

} // namespace

std::string_view UpdateStatusName(UpdateStatus status)
{
    switch (status) {
    case UpdateStatus::Unknown:
        return "Unknown";
    case UpdateStatus::NoUpdate:
        return "NoUpdate";
    case UpdateStatus::UpdateAvailable:
        return "UpdateAvailable";
    case UpdateStatus::UpdateInProgress:
        return "UpdateInProgress";
    }
    // Reached for a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

std::string AppUpdater::StoreSettingsPath() { return Platform::Engine::Application::cloudDataPath() + "/store.json"; }

void AppUpdater::GetUpdateInfo(UpdateInfoCallback callback)
{
    // The file is read here, not when the callback runs, so later edits to it do not change this
    // answer.
    StoreAnswer answer = askStore();
    Engine::Post([callback = std::move(callback), answer = std::move(answer)] {
        if (callback) callback(answer.info, answer.error);
    });
}

void AppUpdater::StartUpdate(UpdateOptions options, ProgressCallback onProgress, ErrorCallback onError)
{
    state().prompts.push_back(options);
    Log::Info("Native: update prompt \"" + options.Title + "\" shown (" + (options.IsForced ? "forced" : "optional") +
        (options.AllowInstallIfDownloaded ? ", install if downloaded" : "") + ").");
    // Copies keep this flow independent of a later ScriptUpdateFlow or reset. Progress values come
    // first, in order, then the error if one is scripted; with no script neither callback runs.
    std::vector<float> progress = state().progress;
    std::optional<std::string> error = state().error;
    Engine::Post([progress, error, onProgress = std::move(onProgress), onError = std::move(onError)] {
        if (onProgress)
            for (float value : progress) onProgress(value);
        if (error && onError) onError(*error);
    });
}

// The reference shows later prompts too and is emptied by a reset; copy it to keep a snapshot.
const std::vector<UpdateOptions>& AppUpdater::Prompts() { return state().prompts; }

void AppUpdater::ScriptUpdateFlow(std::vector<float> progress, std::optional<std::string> error)
{
    // Both parts are replaced, so a call without an error clears the earlier one. The script
    // serves every later StartUpdate until changed or reset.
    state().progress = std::move(progress);
    state().error = std::move(error);
}

} // namespace Platform::Native
