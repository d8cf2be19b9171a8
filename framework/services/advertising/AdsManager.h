#pragma once

// The advertising service (service type Advertising). It starts the ads SDK, builds the rewarded and
// interstitial units of the configuration and, when banners are configured, a BannerManager on its own
// object; it keeps the full-screen units loaded with a real-time loader (every adCheckingInterval seconds,
// each unloaded unit at most every adLoadingInterval seconds), shows the best loaded unit for a placement,
// and reports watched ads through its static events and analytics.
//
// The ads-removed switch takes the removeAds setting when the SDK has started. While it is on the service
// builds and loads no units, its banner calls do nothing and its interstitial requests are ignored;
// rewarded requests find no unit and end with the "Ads are loading!" toast.
//
// Toasts go to the first IAdsAlerts component of the loaded scenes (the log when there is none); analytics
// events go through FirebaseServices::SendEvent with the placement's name as "Placement".

#include "framework/release_platform/PlatformDataSo.h"
#include "framework/services/advertising/AdEnums.h"
#include "framework/services/advertising/AdLoadingUtils.h"
#include "framework/services/advertising/AdvertisingDataSo.h"
#include "framework/services/advertising/IAdContainer.h"
#include "framework/services/advertising/IAdsAlerts.h"
#include "framework/services/common/BaseSingletonService.h"
#include "platform/ads/AdRequest.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class BannerManager;

class AdsManager : public Common::Local::BaseSingletonService<AdsManager> {
public:
    AdsManager();

    // Scene data and app settings ----------------------------------------------------------------------
    bool eventsOnMainThread { true };
    bool iosPauseOnBackground { true };
    float adLoadingInterval { 9 };
    float adCheckingInterval { 5 };
    bool forceTestAds { false };
    bool forceTestDevice { false };
    // The app setting the ads-removed switch takes at start-up (on in the client app).
    bool removeAds { false };
    // The configuration assets; when left unset, the built-in assets are used.
    AdvertisingDataSo* adsData { nullptr };
    ReleasePlatform::DataSo::PlatformDataSo* platformData { nullptr };

    // Static events ------------------------------------------------------------------------------------
    // After a rewarded ad earned its reward (plus 0.2 s), after the caller's callback.
    inline static ::Platform::Engine::Event<> OnRewardedAdCompleted;
    // 0.2 s after an interstitial closed, after the caller's callback.
    inline static ::Platform::Engine::Event<> OnInterstitialAdClosed;

    // Service ------------------------------------------------------------------------------------------
    // Starts the SDK; does nothing while started or starting.
    void Initialize() override;

    // Showing ------------------------------------------------------------------------------------------
    // Shows the best loaded unit (highest tier first); the callback runs once the ad did its job. Before the
    // SDK has started this starts it instead (a rewarded request also shows "Ads are initializing!").
    void ShowRewardedAd(RewardedAdPlacement placement, std::function<void()> callback = {});
    // As ShowRewardedAd, but ignored while ads are removed, and without toasts.
    void ShowInterstitialAd(InterstitialAdPlacement placement, std::function<void()> callback = {});
    void ShowBannerAd();
    void HideBannerAd();

    // State --------------------------------------------------------------------------------------------
    bool BannerAdShowing() const { return !adsRemoved && bannerShowing; }
    bool CanShowInterstitial() const;
    bool CanShowRewarded() const;
    // The banner manager, or null when no banners are configured (or ads are removed).
    BannerManager* GetBannerManager() const;
    bool IsInitialising() const { return isInitialising; }
    bool AdsRemoved() const { return adsRemoved; }
    bool IsLoaderRunning() const { return adLoader.IsRunning(); }
    const std::vector<std::shared_ptr<IAdContainer>>& RewardedAds() const { return _rewardedAds; }
    const std::vector<std::shared_ptr<IAdContainer>>& InterstitialAds() const { return _interstitialAds; }

    // Units --------------------------------------------------------------------------------------------
    // Builds the units of the configuration and starts the loader; with resetData the current ones are
    // destroyed first.
    void EnableAds(bool resetData);
    // Stops the loader and destroys the banner manager and every unit.
    void DestroyAds();

protected:
    // The full-screen units go with the service (their ads leave the screen); the banner manager on the
    // same object takes its banners with it.
    void OnDestroy() override;

private:
    enum class AdKind { Rewarded, Interstitial };

    void OnSdkInitialized(bool started);
    void StartAdLoader();
    ::Platform::Engine::Routine AdLoader();
    // The shared steps of both show requests, from the search for a ready unit on.
    void ShowFullScreenAd(AdKind kind, const std::string& placement, std::function<void()> callback);
    AdvertisingDataSo* AdsData() const;
    ReleasePlatform::Domain::Platform CurrentPlatform() const;

    static void ShowAlert(AdsAlertType type, const std::string& title, const std::string& description);
    static void SendEvent(const std::string& eventName, const std::string& placement);

    bool isInitialising { false };
    std::shared_ptr<const ::Platform::Ads::AdRequest> _adRequest;
    bool adsRemoved { false };
    bool bannerShowing { false };
    AdLoadingUtils::Timestamps _rewardedAdsLoadingTimestamp;
    AdLoadingUtils::Timestamps _interstitialAdsLoadingTimestamp;
    std::vector<std::shared_ptr<IAdContainer>> _rewardedAds;
    std::vector<std::shared_ptr<IAdContainer>> _interstitialAds;
    ::Platform::Engine::Ref<BannerManager> _bannerManager;
    ::Platform::Engine::RoutineHandle adLoader;
};

} // namespace BrimwoodFramework::Services::Advertising
