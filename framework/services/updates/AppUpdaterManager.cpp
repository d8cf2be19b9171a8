/*
 * Two paths meet in one flag, isForceUpdate. The remote-config event, connected in OnEnable, leads
 * to OnRemoteConfigFetched, which finds the entry of the build's store platform and lets
 * ShouldForceUpdate compare its critical version with the running one. Separately, Initialize asks
 * the native updater for update info, and OnUpdateInfo reports the service's outcome and starts
 * the update with the value the flag holds at that moment. Versions are parsed strictly first,
 * with a looser reading of leading numbers and suffix as the fallback.
 */
#include "framework/services/updates/AppUpdaterManager.h"

#include "framework/services/firebase/RemoteConfigManager.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/native/AppUpdater.h"
#include "platform/native/VersionNumbers.h"

#include <charconv>
#include <vector>

namespace BrimwoodFramework::Services::AutomaticUpdates {

using Domain::AppUpdaterRemoteConfig;
using FirebaseSDK::RemoteConfigManager;
using Platform::Engine::Log;
using Platform::Engine::Ref;

namespace {

// Two to four dot-separated numbers (0 to 2^31 - 1), or nothing with the reason in `error`.
std::optional<std::vector<long>> parseVersion(std::string_view text, std::string& error)
{
    auto parts = Platform::Native::ParseVersionNumbers(text);
    if (parts && parts->size() >= 2 && parts->size() <= 4) return parts;
    error = "'" + std::string(text) + "' is not a version of two to four dot-separated numbers";
    return std::nullopt;
}

// -1 below, 0 equal, 1 above; a missing number is lower than 0.
int compareNumbers(const std::vector<long>& left, const std::vector<long>& right)
{
    std::size_t count = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Parsed numbers are 0 or more, so -1 puts a missing one below them: 1.2 against 1.2.0
        // compares 1=1, 2=2, then -1 with 0, and the left side is lower.
        long a = i < left.size() ? left[i] : -1;
        long b = i < right.size() ? right[i] : -1;
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

// The leading numbers of a version-like text and what follows them: "1.4.0-beta" is 1, 4, 0 and "-beta".
struct LooseVersion {
    std::vector<long> numbers;
    std::string suffix;
};

LooseVersion readLoose(std::string_view text)
{
    LooseVersion version;
    std::size_t at = 0;
    // Each round reads one run of digits, and a dot is consumed only when a digit follows it.
    // "1.4.x" therefore gives 1, 4 and the suffix ".x". An empty run or a number too large for
    // long ends the loop with `at` still on its first character, so that text becomes part of the
    // suffix.
    while (at < text.size()) {
        std::size_t digitsEnd = at;
        while (digitsEnd < text.size() && text[digitsEnd] >= '0' && text[digitsEnd] <= '9') ++digitsEnd;
        long value = 0;
        auto [end, failure] = std::from_chars(text.data() + at, text.data() + digitsEnd, value);
        if (digitsEnd == at || failure != std::errc()) break;
        version.numbers.push_back(value);
        at = digitsEnd;
        if (at < text.size() && text[at] == '.' && at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') {
            ++at;
            continue;
        }
        break;
    }
    version.suffix = std::string(text.substr(at));
    return version;
}

bool looseIsHigher(std::string_view critical, std::string_view local)
{
    LooseVersion high = readLoose(critical);
    LooseVersion low = readLoose(local);
    if (high.numbers.empty() || low.numbers.empty()) return false;
    if (int order = compareNumbers(high.numbers, low.numbers); order != 0) return order > 0;
    // Same numbers: a suffix marks a pre-release, which comes before the release itself.
    if (high.suffix.empty() != low.suffix.empty()) return high.suffix.empty();
    // Two suffixes are compared as plain text, character by character: "-rc" is higher than
    // "-beta". Equal suffixes give false, so identical versions force nothing.
    return high.suffix > low.suffix;
}

std::string floatText(float value)
{
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, error == std::errc() ? end : digits);
}

} // namespace

bool AppUpdaterManager::ShouldForceUpdate(std::string_view local, std::string_view criticalVersion)
{
    std::string error;
    auto localParts = parseVersion(local, error);
    // The critical version is parsed only when the local one succeeded, so `error` names the first
    // text that failed. One failure sends both texts to the loose comparison.
    auto criticalParts = localParts ? parseVersion(criticalVersion, error) : std::nullopt;
    if (localParts && criticalParts) return compareNumbers(*criticalParts, *localParts) > 0;

    Log::Warning("Version parse failed: " + error + ", falling back to string compare");
    return looseIsHigher(criticalVersion, local);
}

void AppUpdaterManager::OnEnable()
{
    // A second updater destroys itself in its creation step and must not listen.
    if (IsDestroyed()) return;
    // The handler holds a bare `this`, so it relies on OnDisable and OnDestroy to drop the
    // connection before the object goes away.
    remoteConfigConnection = RemoteConfigManager::OnRemoteConfigFetched().Connect([this] { OnRemoteConfigFetched(); });
}

void AppUpdaterManager::OnDisable() { remoteConfigConnection.Disconnect(); }

void AppUpdaterManager::OnDestroy() { remoteConfigConnection.Disconnect(); }

const ReleasePlatform::DataSo::PlatformDataSo* AppUpdaterManager::PlatformData() const
{
    return platformData ? platformData : ReleasePlatform::DataSo::PlatformDataSo::Instance();
}

void AppUpdaterManager::OnRemoteConfigFetched()
{
    auto remote = RemoteConfigManager::Instance()->GetValueFromJson<AppUpdaterRemoteConfig>(
        AppUpdaterRemoteConfig::RemoteConfigKey);
    // Returning here keeps the previous config and the previous isForceUpdate.
    if (!remote || !remote->Versions) return;
    config = std::move(remote);
    Log::Info("Update Remote Config updated!");

    const auto* platform = PlatformData();
    std::string platformName = platform ? Utility::EnumToString(platform->GetCurrentPlatform()) : "";
    // Points into the list owned by `config`, so it is taken after the move above and is valid
    // only until `config` is assigned again. The first matching entry wins when a platform is
    // listed twice.
    const Domain::AppVersion* entry = nullptr;
    for (const auto& version : *config->Versions)
        if (Utility::EqualsIgnoringCase(version.PlatformName, platformName)) {
            entry = &version;
            break;
        }
    if (!entry) {
        Log::Warning("No remote config version for platform " + platformName);
        return;
    }

    std::string local(Platform::Engine::Application::version());
    isForceUpdate = ShouldForceUpdate(local, entry->CriticalVersion);
    Log::Info(std::string("Force update required? ") + (isForceUpdate ? "True" : "False") + " (Local=" + local +
        ", Remote=" + entry->CriticalVersion + ")");
}

void AppUpdaterManager::Initialize()
{
    // The answer may arrive after this component is gone; the Ref is resolved inside the callback,
    // and a null result drops the answer.
    Ref<AppUpdaterManager> self(this);
    Platform::Native::AppUpdater::GetUpdateInfo(
        [self](const Platform::Native::UpdateInfo& info, const std::optional<std::string>& error) {
            if (AppUpdaterManager* manager = self.Get()) manager->OnUpdateInfo(info, error);
        });
}

void AppUpdaterManager::OnUpdateInfo(const Platform::Native::UpdateInfo& info, const std::optional<std::string>& error)
{
    if (error) {
        Log::Error(*error);
        // ServiceInitialized is called on failure as well as on success, and isInitialized is
        // written before it in both cases, so code run from that call already sees the outcome.
        isInitialized = false;
        ServiceInitialized();
        return;
    }
    isInitialized = true;
    ServiceInitialized();
    if (info.Status != Platform::Native::UpdateStatus::UpdateAvailable) return;

    Log::Info("A new update is available!");
    Platform::Native::UpdateOptions options;
    options.Title = "Update available";
    options.Message = "A new version of this app is available.";
    options.IsForced = isForceUpdate;
    options.AllowInstallIfDownloaded = true;
    // Both callbacks capture nothing, so they don't depend on this manager still existing while
    // the download runs.
    Platform::Native::AppUpdater::StartUpdate(
        options, [](float progress) { Log::Info("Update download progress : " + floatText(progress)); },
        [](const std::string& failure) { Log::Error("Failed to update: " + failure); });
}

} // namespace BrimwoodFramework::Services::AutomaticUpdates
