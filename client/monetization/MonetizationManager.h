#pragma once

// Decides, each time the user opens a full-screen page, whether to put up the notification-permission
// prompt, the rate-us prompt or an interstitial ad - in that order of priority and never more than one - and,
// when the app comes back after a long enough absence, whether to show the app-open interstitial. It keeps
// the first run's date and the rate-us progress in the stored settings, takes its thresholds from the
// remote-config key "MonetizationRemoteConfig", and handles the stars given in the rate-us modal. While the
// ads service has its ads removed (the client), the interstitial requests do nothing and only the two
// prompts ever show.
//
// Stored settings (times as local "yyyy-MM-ddTHH:mm:ss"):
//   "FirstSessionDate"    text  the first run; written once (and again when it cannot be read)
//   "RateUsTarget"        int   days to wait after a low rating (default 1)
//   "RateUsGiven"         0/1   rated, or sent to the store review: no more rate-us prompts
//   "RateUsDate"          text  when the rate-us modal last showed
//   "RateUsNativeTarget"  int   rate-us modals shown so far (default 0)
// A stored time that cannot be read is taken as now and written again as now, so a damaged value costs one
// wait instead of holding every later run at "now".
//
// Life cycle: created (Awake) it reads the settings; enabled it listens to remote config, page openings and
// the ads service; OnServicesInitialised (bound to an initializer event) adds the app-state events; disabled it
// drops all of them. Counters and the last ad time live for the run only.

#include "client/fullscreen/domain/FullScreen.h"
#include "client/monetization/domain/MonetizationRemoteConfig.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/engine/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ClientApp::Monetization {

class MonetizationManager : public BrimwoodFramework::Utility::Singleton::Singleton<MonetizationManager> {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using FullScreen = FullScreenElements::Domain::FullScreen;

    // Stored settings keys.
    static constexpr std::string_view FirstSessionDateKey = "FirstSessionDate";
    static constexpr std::string_view RateUsTargetKey = "RateUsTarget";
    static constexpr std::string_view RateUsGivenKey = "RateUsGiven";
    static constexpr std::string_view RateUsDateKey = "RateUsDate";
    static constexpr std::string_view RateUsNativeTargetKey = "RateUsNativeTarget";

    // Scene data and thresholds (the remote config replaces the six thresholds) ----------------------------
    float minSecondsBetweenAds { 40 };
    // The full-screen pages whose opening counts as an item.
    std::vector<FullScreen> detectionPages;
    int minItemsForInterstitial { 2 };
    float minSecondsInBackgroundToShowAppOpenAds { 17 };
    int rateUsModalsDisplayedBeforeNativeRate { 2 };
    int rateUsDaysIncreaseInterval { 1 };
    int minDaysFromFirstSessionToShowRateUs { 2 };
    int minItemsToShowNotificationsModal { 3 };

    // Reading --------------------------------------------------------------------------------------------
    // Whole days since the first run (0 before it is known).
    int DaysActive() const;
    bool CanShowInterstitialAd() const;
    bool CanShowAppOpenAd() const;
    bool CanShowRateUsModal() const;
    bool CanShowNotificationModal() const;

    int ItemsOpened() const { return itemsOpened; }
    int CurrentItemsBeforeInterstitial() const { return currentItemsBeforeInterstitial; }
    int CurrentItemsBeforeNotificationsModal() const { return currentItemsBeforeNotificationsModal; }
    int CurrentRateUsModalsDisplayed() const { return currentRateUsModalsDisplayed; }
    int CurrentDaysToShowRateUs() const { return currentDaysToShowRateUs; }
    bool RequiredRateGiven() const { return requiredRateGiven; }
    const std::optional<DateTime>& FirstSessionDate() const { return _firstSessionDate; }
    const std::optional<DateTime>& LastWatchedAdDate() const { return _lastWatchedAdDate; }

    // Acting ---------------------------------------------------------------------------------------------
    // The rate-us modal's star `index` (0 to 4) was chosen.
    void StarSelected(int index);
    // The interstitial of page openings (placement PredictionsOpening), without a callback.
    void ShowInterstitialAd();
    void IncreaseInterstitialAdsCounter() { ++currentItemsBeforeInterstitial; }
    void ResetInterstitialData() { currentItemsBeforeInterstitial = 0; }
    // The rate-us modal while fewer than rateUsModalsDisplayedBeforeNativeRate were shown; after that the
    // store review at once, and no more prompts.
    void ShowRateUs();
    void ShowNotificationsModal();
    // Subscribes to the app's background and foreground events.
    void OnServicesInitialised();
    void OnFullScreenPageOpened(FullScreen page);
    // An ad was watched or a prompt shown now: the next ad waits minSecondsBetweenAds.
    void SaveAdWatched();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadStoredState();
    void OnRemoteConfigFetched();
    void OnAppStateChanged(Platform::Ads::AppState state);
    void RequestStoreReview();
    static void RequestInterstitial(std::string_view placementName, bool appOpen);

    int itemsOpened { 0 };
    std::string lastAdWatchedDateString;
    std::optional<DateTime> _lastWatchedAdDate;
    std::string firstSessionDateString;
    std::optional<DateTime> _firstSessionDate;
    int currentItemsBeforeInterstitial { 0 };
    std::optional<DateTime> _appOpenBackgroundTime;
    bool requiredRateGiven { false };
    int currentRateUsModalsDisplayed { 0 };
    int currentDaysToShowRateUs { 1 };
    std::string rateUsShowedDateString;
    std::optional<DateTime> _rateUsShowedDate;
    int currentItemsBeforeNotificationsModal { 0 };

    bool created { false };
    Platform::Engine::Connection remoteConfigFetched;
    Platform::Engine::Connection pageOpened;
    Platform::Engine::Connection rewardedAdCompleted;
    Platform::Engine::Connection interstitialAdClosed;
    Platform::Engine::Connection appStateChanged;
};

} // namespace ClientApp::Monetization
