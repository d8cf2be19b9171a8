#pragma once

// The configuration asset of the ad units ("UpdatedSo/AdvertisingDataSo"): rewarded, interstitial and
// banner entries in editor order. The accessors give, in list order, the entries usable on a platform.

#include "framework/release_platform/Platform.h"
#include "framework/services/advertising/AdDataConfig.h"
#include "framework/utility/singleton/SingletonScriptableObject.h"

#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class AdvertisingDataSo : public Utility::Singleton::SingletonScriptableObject<AdvertisingDataSo> {
public:
    std::vector<AdDataConfig> rewardedAdConfigs;
    std::vector<AdDataConfig> interstitialAdConfigs;
    std::vector<BannerAdDataConfig> bannerAdConfigs;

    std::vector<AdDataConfig> RewardedAdConfigs(ReleasePlatform::Domain::Platform platform) const;
    std::vector<AdDataConfig> InterstitialAdConfigs(ReleasePlatform::Domain::Platform platform) const;
    std::vector<BannerAdDataConfig> BannerAdConfigs(ReleasePlatform::Domain::Platform platform) const;

    // Reads the three lists; a list that is absent stays as it is.
    void Load(const nlohmann::json& asset) override;
};

} // namespace BrimwoodFramework::Services::Advertising
