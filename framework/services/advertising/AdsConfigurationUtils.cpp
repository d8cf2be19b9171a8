/*
 * Builds the ad containers for rewarded, interstitial and banner units and passes a few global
 * settings to the ads SDK. The two full-screen kinds share the Configure template, while banners
 * have their own loop because their constructor also takes sizing, position and a height callback.
 * The containers are only created here; loading them is left to the caller. All containers of one
 * call share the same request object.
 */
#include "framework/services/advertising/AdsConfigurationUtils.h"

#include "framework/services/advertising/AdsUtils.h"
#include "framework/services/advertising/InterstitialAdContainer.h"
#include "framework/services/advertising/RewardedAdContainer.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/Log.h"

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Ads::AdPosition;
using ::Platform::Ads::MobileAds;
using ReleasePlatform::Domain::Platform;

namespace {

// Container must derive from IAdContainer and be constructible from a tier, a unit id and a
// request; the callers differ only in that type and in the test unit.
template <class Container>
std::vector<std::shared_ptr<IAdContainer>> Configure(const std::vector<AdDataConfig>& configs, bool forceTestAds,
    Platform platform, const AdsConfigurationUtils::AdRequestPtr& request, const std::string& testUnit)
{
    std::vector<std::shared_ptr<IAdContainer>> containers;
    // Test mode does not look at configs at all, so even an empty list yields one container.
    if (forceTestAds) {
        containers.push_back(std::make_shared<Container>(AdEcpm::AllPrices, testUnit, request));
        return containers;
    }
    // A config with no usable id for the platform still gets a container, with an empty unit id,
    // so the result matches configs entry by entry.
    for (const auto& config : configs)
        containers.push_back(std::make_shared<Container>(config.ecpm, config.GetAdId(platform), request));
    return containers;
}

} // namespace

void AdsConfigurationUtils::ConfigureAdMobSettings(
    bool iosPauseOnBackground, bool eventsOnMainThread, bool forceTestDevice)
{
    MobileAds::SetiOSAppPauseOnBackground(iosPauseOnBackground);
    MobileAds::RaiseAdEventsOnMainThread(eventsOnMainThread);
    // Without forceTestDevice no request configuration is sent from here, and the SDK keeps the
    // one it has.
    if (!forceTestDevice) return;
    ::Platform::Ads::RequestConfiguration configuration;
    configuration.TestDeviceIds = { "SIMULATOR", AdsUtils::GetTestDeviceId() };
    MobileAds::SetRequestConfiguration(std::move(configuration));
    ::Platform::Engine::Log::Info("Device is now registered as test!");
}

std::vector<std::shared_ptr<IAdContainer>> AdsConfigurationUtils::ConfigureRewardedAds(
    const std::vector<AdDataConfig>& configs, bool forceTestAds, Platform platform, AdRequestPtr request)
{
    return Configure<RewardedAdContainer>(configs, forceTestAds, platform, request, AdsUtils::GetTestRewardedId());
}

std::vector<std::shared_ptr<IAdContainer>> AdsConfigurationUtils::ConfigureInterstitialAds(
    const std::vector<AdDataConfig>& configs, bool forceTestAds, Platform platform, AdRequestPtr request)
{
    return Configure<InterstitialAdContainer>(
        configs, forceTestAds, platform, request, AdsUtils::GetTestInterstitialId());
}

std::vector<std::shared_ptr<BannerAdContainer>> AdsConfigurationUtils::ConfigureBannerAds(
    const std::vector<BannerAdDataConfig>& configs, bool forceTestAds, Platform platform, AdRequestPtr request,
    BannerAdContainer::HeightCallback onBannerHeightUpdated)
{
    std::vector<std::shared_ptr<BannerAdContainer>> containers;
    if (forceTestAds) {
        // Both test banners use the same unit id and differ only in position; the order of this
        // list is the order of the result.
        for (AdPosition position : { AdPosition::Top, AdPosition::Bottom })
            containers.push_back(std::make_shared<BannerAdContainer>(AdEcpm::AllPrices, AdsUtils::GetTestBannerId(),
                request, BannerAdContainer::Sizing::Adaptive, position, onBannerHeightUpdated));
        return containers;
    }
    // Sizing and position come from each config here, so a banner whose JSON had no "adaptive"
    // field is built as Standard at its configured position.
    for (const auto& config : configs)
        containers.push_back(std::make_shared<BannerAdContainer>(config.ecpm, config.GetAdId(platform), request,
            config.IsAdaptive() ? BannerAdContainer::Sizing::Adaptive : BannerAdContainer::Sizing::Standard,
            config.AdPosition(), onBannerHeightUpdated));
    return containers;
}

} // namespace BrimwoodFramework::Services::Advertising
