#pragma once

// The app-update service: at start it asks the store whether a newer version exists and, if so, shows
// the store's update prompt. Whether the prompt may be dismissed comes from remote configuration
// ("AppUpdaterRemoteConfig"): when the installed version is older than the critical version of this
// build's store platform, the update is forced. The flag is computed on every remote-config notification
// and read when the prompt is shown, so a later update of the configuration changes the flag but shows
// no second prompt.
//
// The remote-config subscription is held while the component is enabled; disabling or destroying it
// unsubscribes, so no notification reaches a destroyed service.

#include "framework/release_platform/PlatformDataSo.h"
#include "framework/services/common/BaseSingletonService.h"
#include "framework/services/updates/domain/AppUpdaterRemoteConfig.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Native {
struct UpdateInfo;
}

namespace BrimwoodFramework::Services::AutomaticUpdates {

class AppUpdaterManager : public Common::Local::BaseSingletonService<AppUpdaterManager> {
public:
    // Scene data: the store-platform asset of the build. When it is not set, the build's own asset
    // (PlatformDataSo::Instance) is used.
    ReleasePlatform::DataSo::PlatformDataSo* platformData { nullptr };

    void Initialize() override;

    // True when `criticalVersion` is higher than `local`. Both are read as two to four dot-separated
    // numbers, compared number by number with a missing number lower than 0 (1.2 is lower than 1.2.0).
    // When either text is not such a version, a warning is logged and the leading numbers of each part
    // decide ("1.10.0" is newer than "1.4.0-beta"); with equal numbers a version with a suffix is the lower
    // one, and a text without any leading number never forces an update.
    static bool ShouldForceUpdate(std::string_view local, std::string_view criticalVersion);

    bool IsForceUpdate() const { return isForceUpdate; }
    // The last configuration read that had a Versions list.
    const std::optional<Domain::AppUpdaterRemoteConfig>& Config() const { return config; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRemoteConfigFetched();
    void OnUpdateInfo(const Platform::Native::UpdateInfo& info, const std::optional<std::string>& error);
    const ReleasePlatform::DataSo::PlatformDataSo* PlatformData() const;

    bool isForceUpdate { false };
    std::optional<Domain::AppUpdaterRemoteConfig> config;
    Platform::Engine::Connection remoteConfigConnection;
};

} // namespace BrimwoodFramework::Services::AutomaticUpdates
