/*
 * Starts the ads SDK once, builds the ad units from the configuration, keeps them loaded with a
 * polling routine and serves show requests by price tier. Initialize leads through the SDK's
 * callback to OnSdkInitialized and on to EnableAds, which fills the two full-screen lists and
 * starts the loader. The loader and the show requests work on the same lists and load timestamps.
 * Full-screen requests need isInitialized; one that comes too early calls Initialize and ends
 * there. DestroyAds empties what EnableAds built, so a rebuild with resetData goes through it
 * first.
 */
#include "framework/services/advertising/AdsManager.h"

#include "framework/services/advertising/AdsConfigurationUtils.h"
#include "framework/services/advertising/BannerManager.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <array>

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Engine::FindObjectsOfType;
using ::Platform::Engine::Log;
using ::Platform::Engine::Ref;
using ::Platform::Engine::Routine;
using ReleasePlatform::DataSo::PlatformDataSo;
using ReleasePlatform::Domain::Platform;
namespace Wait = ::Platform::Engine::Wait;

namespace {

// FindShowable walks this array, so its order decides which ready unit wins, and a tier left out
// of it would never be shown.
constexpr std::array DescendingTiers { AdEcpm::HighFloor, AdEcpm::MediumFloor, AdEcpm::AllPrices };
constexpr std::array AscendingTiers { AdEcpm::AllPrices, AdEcpm::MediumFloor, AdEcpm::HighFloor };

// The first unit of the highest tier that can show; units of one tier in list order.
IAdContainer* FindShowable(const std::vector<std::shared_ptr<IAdContainer>>& units)
{
    // The tier is the outer loop, so price beats list position. With a ready AllPrices unit, an
    // unready HighFloor unit and a ready MediumFloor unit, in that order, the first pass finds
    // nothing and the second returns the MediumFloor unit.
    for (AdEcpm tier : DescendingTiers)
        for (const auto& unit : units)
            if (unit && unit->Ecpm() == tier && unit->CanShowAd()) return unit.get();
    return nullptr;
}

// The first unit of the lowest tier, ready or not.
IAdContainer* FindLowestTier(const std::vector<std::shared_ptr<IAdContainer>>& units)
{
    // The result is a unit to load on demand, so CanShowAd is not asked; null means that no unit
    // of these tiers exists.
    for (AdEcpm tier : AscendingTiers)
        for (const auto& unit : units)
            if (unit && unit->Ecpm() == tier) return unit.get();
    return nullptr;
}

bool AnyShowable(const std::vector<std::shared_ptr<IAdContainer>>& units)
{
    return std::any_of(units.begin(), units.end(), [](const auto& unit) { return unit && unit->CanShowAd(); });
}

} // namespace

// This one immutable request is handed to the rewarded, interstitial and banner builders alike.
AdsManager::AdsManager()
    : _adRequest(std::make_shared<const ::Platform::Ads::AdRequest>())
{
}

// Start-up ----------------------------------------------------------------------------------------------

void AdsManager::Initialize()
{
    // Both flags are needed: until the SDK answers only isInitialising is set, and show requests
    // made in that time call Initialize again.
    if (isInitialized || isInitialising) return;
    isInitialising = true;
    AdsConfigurationUtils::ConfigureAdMobSettings(iosPauseOnBackground, eventsOnMainThread, forceTestDevice);
    // The SDK may answer after the service has been destroyed. The callback therefore holds a Ref,
    // and the answer is dropped when Get gives null.
    Ref<AdsManager> self(this);
    ::Platform::Ads::MobileAds::Initialize([self](std::shared_ptr<const ::Platform::Ads::InitializationStatus> status) {
        if (auto* manager = self.Get()) manager->OnSdkInitialized(status != nullptr);
    });
}

void AdsManager::OnSdkInitialized(bool started)
{
    // A null status counts as failure. With both flags false, the next Initialize or early
    // full-screen request tries again; ServiceInitialized is called on either outcome.
    if (!started) {
        isInitialising = false;
        Log::Error("Google Mobile Ads initialization failed.");
        ServiceInitialized();
        return;
    }
    // The switch is taken before EnableAds is considered, and this is the one place that sets it:
    // changing removeAds later does not affect a started service.
    adsRemoved = removeAds;
    if (!adsRemoved) EnableAds(false);
    isInitialized = true;
    isInitialising = false;
    ServiceInitialized();
    Log::Info("Google Mobile Ads initialization complete.");
}

// Units -------------------------------------------------------------------------------------------------

AdvertisingDataSo* AdsManager::AdsData() const { return adsData ? adsData : AdvertisingDataSo::Instance(); }

// An assigned asset wins over the shared instance; with neither, GooglePlay is used.
Platform AdsManager::CurrentPlatform() const
{
    if (platformData) return platformData->GetCurrentPlatform();
    if (auto* asset = PlatformDataSo::Instance()) return asset->GetCurrentPlatform();
    return Platform::GooglePlay;
}

// Without a data asset the builders receive empty configuration lists. Timestamps are emptied
// along with each list, so new units do not inherit a waiting time from earlier loads.
void AdsManager::EnableAds(bool resetData)
{
    if (resetData) DestroyAds();
    AdvertisingDataSo* data = AdsData();
    Platform platform = CurrentPlatform();

    _rewardedAdsLoadingTimestamp = {};
    _rewardedAds = AdsConfigurationUtils::ConfigureRewardedAds(
        data ? data->RewardedAdConfigs(platform) : std::vector<AdDataConfig> {}, forceTestAds, platform, _adRequest);
    _interstitialAdsLoadingTimestamp = {};
    _interstitialAds = AdsConfigurationUtils::ConfigureInterstitialAds(
        data ? data->InterstitialAdConfigs(platform) : std::vector<AdDataConfig> {}, forceTestAds, platform,
        _adRequest);

    auto bannerConfigs = data ? data->BannerAdConfigs(platform) : std::vector<BannerAdDataConfig> {};
    // The list holds just the entries valid for this platform, so no component is added when none
    // of them is usable.
    if (!bannerConfigs.empty()) {
        auto* manager = gameObject()->AddComponent<BannerManager>();
        // The reference is stored before Initialise runs its course. That task waits for frames
        // and is not awaited here, so the loader can start before any banner loads.
        _bannerManager = manager;
        ::Platform::Tasks::Forget(manager->Initialise(std::move(bannerConfigs), forceTestAds, platform, _adRequest));
    }
    StartAdLoader();
}

void AdsManager::DestroyAds()
{
    // The loader stops first, so that it cannot start a load on units that are about to be
    // destroyed.
    if (adLoader.IsRunning()) StopRoutine(adLoader);
    adLoader = {};
    // The manager destroys its banners and then removes its own component, so the reference is
    // dropped right after.
    if (auto* manager = _bannerManager.Get()) manager->Destroy();
    _bannerManager = nullptr;
    bannerShowing = false;
    for (auto& unit : _interstitialAds)
        if (unit) unit->DestroyAd();
    _interstitialAds.clear();
    _interstitialAdsLoadingTimestamp.clear();
    for (auto& unit : _rewardedAds)
        if (unit) unit->DestroyAd();
    _rewardedAds.clear();
    _rewardedAdsLoadingTimestamp.clear();
}

void AdsManager::OnDestroy()
{
    for (auto* units : { &_rewardedAds, &_interstitialAds }) {
        // Units are shared pointers, and clearing the list need not end them if someone else holds
        // one; DestroyAd is therefore called explicitly.
        for (auto& unit : *units)
            if (unit) unit->DestroyAd();
        units->clear();
    }
}

// Loader ------------------------------------------------------------------------------------------------

void AdsManager::StartAdLoader()
{
    // One loader at a time: its handle is the one the service keeps.
    if (adLoader.IsRunning()) StopRoutine(adLoader);
    adLoader = StartRoutine(AdLoader());
}

// Loads come before the wait, so a new loader does not idle for one interval first. With the
// defaults of 5 and 9 seconds, a unit tried at 0 is passed over at 5 and may be tried again at 10.
Routine AdsManager::AdLoader()
{
    while (true) {
        if (adsRemoved) co_return;
        AdLoadingUtils::LoadAdContainers(_rewardedAds, _rewardedAdsLoadingTimestamp, adLoadingInterval);
        AdLoadingUtils::LoadAdContainers(_interstitialAds, _interstitialAdsLoadingTimestamp, adLoadingInterval);
        co_yield Wait::SecondsRealtime { adCheckingInterval };
    }
}

// Showing -----------------------------------------------------------------------------------------------

void AdsManager::ShowRewardedAd(RewardedAdPlacement placement, std::function<void()> callback)
{
    // The request is not queued: its callback is dropped, and the caller has to ask again after
    // the start.
    if (!isInitialized) {
        ShowAlert(AdsAlertType::Notification, "Ads are initializing!", "Please try again!");
        Initialize();
        return;
    }
    ShowFullScreenAd(AdKind::Rewarded, Utility::EnumToString(placement), std::move(callback));
}

void AdsManager::ShowInterstitialAd(InterstitialAdPlacement placement, std::function<void()> callback)
{
    // Both early returns leave the callback uncalled, so callers must not wait for it to continue
    // their flow.
    if (adsRemoved) return;
    if (!isInitialized) {
        Initialize();
        return;
    }
    ShowFullScreenAd(AdKind::Interstitial, Utility::EnumToString(placement), std::move(callback));
}

void AdsManager::ShowFullScreenAd(AdKind kind, const std::string& placement, std::function<void()> callback)
{
    bool rewarded = kind == AdKind::Rewarded;
    auto& units = rewarded ? _rewardedAds : _interstitialAds;
    auto& timestamps = rewarded ? _rewardedAdsLoadingTimestamp : _interstitialAdsLoadingTimestamp;

    IAdContainer* candidate = FindShowable(units);
    // With nothing ready, a load of the lowest tier is forced instead of waiting for the loader's
    // next pass. The second search then picks up any unit that can show by now.
    if (!candidate) {
        if (IAdContainer* lowest = FindLowestTier(units))
            AdLoadingUtils::LoadAdContainer(*lowest, timestamps, adLoadingInterval, AdLoadingUtils::Loading::Forced);
        candidate = FindShowable(units);
    }
    if (!candidate) {
        // A missing ad is reported to analytics for both kinds, but the callback does not run and
        // no completion event is raised.
        if (rewarded) ShowAlert(AdsAlertType::Warning, "Ads are loading!", "Please try again!");
        SendEvent(rewarded ? "RewardedNotLoaded" : "InterstitialNotLoaded", placement);
        return;
    }
    // The completion needs nothing of the service, so it runs even if the service is gone by then.
    candidate->ShowAd([rewarded, placement, callback = std::move(callback)] {
        // The order is fixed: the caller's callback, then the static event, then analytics. Event
        // listeners thus see whatever the callback has already changed, such as a granted reward.
        if (callback) callback();
        if (rewarded)
            OnRewardedAdCompleted.Invoke();
        else
            OnInterstitialAdClosed.Invoke();
        SendEvent(rewarded ? "Rewarded" : "Interstitial", placement);
    });
}

void AdsManager::ShowBannerAd()
{
    if (adsRemoved) return;
    if (auto* manager = _bannerManager.Get()) manager->ShowBannerAd();
    // Set even when no manager exists or it is still waiting for layout: BannerManager reads this
    // wish through BannerAdShowing when it loads its banners.
    bannerShowing = true;
}

void AdsManager::HideBannerAd()
{
    if (adsRemoved) return;
    if (auto* manager = _bannerManager.Get()) manager->HideBannerAd();
    bannerShowing = false;
}

// State -------------------------------------------------------------------------------------------------

bool AdsManager::CanShowInterstitial() const { return !adsRemoved && AnyShowable(_interstitialAds); }

bool AdsManager::CanShowRewarded() const { return !adsRemoved && AnyShowable(_rewardedAds); }

BannerManager* AdsManager::GetBannerManager() const { return _bannerManager.Get(); }

// Toasts and analytics ----------------------------------------------------------------------------------

void AdsManager::ShowAlert(AdsAlertType type, const std::string& title, const std::string& description)
{
    auto presenters = FindObjectsOfType<IAdsAlerts>(false);
    if (!presenters.empty()) {
        presenters.front()->ShowAlert(type, title, description);
        return;
    }
    // Without a presenter, title and description become one log line, for example "Ads are
    // loading! Please try again!" as a warning.
    std::string text = title + " " + description;
    if (type == AdsAlertType::Warning)
        Log::Warning(text);
    else
        Log::Info(text);
}

void AdsManager::SendEvent(const std::string& eventName, const std::string& placement)
{
    FirebaseSDK::FirebaseServices::SendEvent(eventName, { { "Placement", placement } });
}

} // namespace BrimwoodFramework::Services::Advertising
