#pragma once

// The app store's update information and its update prompt, as the native kit offers them on a phone.
// Here the "store" is a setting in the shared cloud folder, "<cloud folder>/store.json":
//
//   { "storeVersion": "1.2.0" }                 the version the store offers
//   { "storeVersion": "1.2.0", "error": "..." } the store request fails with that text
//
// The store offers an update when its version is newer than the installed one (Application::version(),
// compared number by number). No file means the store offers nothing newer. The prompt cannot install
// anything on a desktop: it is recorded (Prompts), logged, and reports whatever a test scripted.
// Callbacks are called on the main thread, from the main-thread queue, never inside the call. Main thread
// only; the engine's reset clears the records and the script.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Native {

enum class UpdateStatus { Unknown, NoUpdate, UpdateAvailable, UpdateInProgress };

std::string_view UpdateStatusName(UpdateStatus status);

struct UpdateInfo {
    UpdateStatus Status { UpdateStatus::Unknown };
    // The store's version text; empty when unknown.
    std::string StoreVersion;
};

struct UpdateOptions {
    std::string Title;
    std::string Message;
    // A forced update cannot be dismissed.
    bool IsForced { false };
    // An update that is already downloaded may be installed at once.
    bool AllowInstallIfDownloaded { false };
};

class AppUpdater {
public:
    // `error` is set (and `info` says Unknown) when the store request failed.
    using UpdateInfoCallback = std::function<void(const UpdateInfo& info, const std::optional<std::string>& error)>;
    using ProgressCallback = std::function<void(float progress)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    // Asks the store whether a newer version exists.
    static void GetUpdateInfo(UpdateInfoCallback callback);
    // Shows the store's update prompt. Progress (0 to 1) and an error are reported as scripted.
    static void StartUpdate(UpdateOptions options, ProgressCallback onProgress = {}, ErrorCallback onError = {});

    // Records and scripting (tests, demos) -------------------------------------------------------------------
    // Every prompt shown since the engine's last reset, in order.
    static const std::vector<UpdateOptions>& Prompts();
    // What the next prompts report: these progress values in order, then the error if there is one.
    static void ScriptUpdateFlow(std::vector<float> progress, std::optional<std::string> error = std::nullopt);
    static std::string StoreSettingsPath();
};

} // namespace Platform::Native
