#pragma once

// Turns the configuration into ad units, and applies the SDK's process-wide settings. With forceTestAds the
// configured units are replaced by the SDK's published test units.

#include "framework/release_platform/Platform.h"
#include "framework/services/advertising/AdDataConfig.h"
#include "framework/services/advertising/BannerAdContainer.h"
#include "framework/services/advertising/IAdContainer.h"
#include "platform/ads/AdRequest.h"

#include <memory>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class AdsConfigurationUtils {
public:
    using AdRequestPtr = std::shared_ptr<const ::Platform::Ads::AdRequest>;

    // The iOS pause option, main-thread events, and (forceTestDevice) this device registered as a test
    // device together with "SIMULATOR".
    static void ConfigureAdMobSettings(bool iosPauseOnBackground, bool eventsOnMainThread, bool forceTestDevice);

    // One container per entry, in order, with the entry's tier and unit id; in test mode exactly one
    // AllPrices container on the test unit.
    static std::vector<std::shared_ptr<IAdContainer>> ConfigureRewardedAds(const std::vector<AdDataConfig>& configs,
        bool forceTestAds, ReleasePlatform::Domain::Platform platform, AdRequestPtr request);
    static std::vector<std::shared_ptr<IAdContainer>> ConfigureInterstitialAds(const std::vector<AdDataConfig>& configs,
        bool forceTestAds, ReleasePlatform::Domain::Platform platform, AdRequestPtr request);
    // One container per entry; in test mode two adaptive AllPrices containers on the test unit, the top one
    // first, then the bottom one. Every container gets the height callback.
    static std::vector<std::shared_ptr<BannerAdContainer>> ConfigureBannerAds(
        const std::vector<BannerAdDataConfig>& configs, bool forceTestAds, ReleasePlatform::Domain::Platform platform,
        AdRequestPtr request, BannerAdContainer::HeightCallback onBannerHeightUpdated);
};

} // namespace BrimwoodFramework::Services::Advertising
