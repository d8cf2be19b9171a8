/*
 * Turns page openings, ad events and app-state changes into counters and times, and decides from
 * these which prompt or ad to show. Ads and prompts share one clock, _lastWatchedAdDate, so either
 * one delays the next ad. The Can... methods only read this state, while the Show... methods and
 * the event handlers change it. Rate-us progress is written to the stored settings as it changes,
 * so it carries over to the next run. Awake must load that state before OnEnable subscribes to
 * anything.
 */
#include "client/monetization/MonetizationManager.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/modals/ModalsManager.h"
#include "framework/services/advertising/AdsManager.h"
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/services/firebase/RemoteConfigManager.h"
#include "framework/services/notifications/NotificationsEngine.h"
#include "framework/utility/PlayerPrefsExtensions.h"
#include "framework/utility/TimeUtility.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Routine.h"
#include "platform/native/StoreReview.h"

namespace ClientApp::Monetization {

using BrimwoodFramework::Services::Advertising::AdsManager;
using BrimwoodFramework::Services::Advertising::InterstitialAdPlacement;
using BrimwoodFramework::Services::FirebaseSDK::FirebaseServices;
using BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager;
using BrimwoodFramework::Services::Notifications::NotificationsEngine;
using BrimwoodFramework::Utility::Extensions::PlayerPrefsExtensions;
using BrimwoodFramework::Utility::TimeUtils::TimeUtility;
using Platform::Engine::Log;
using Platform::Engine::PlayerPrefs;

namespace {

// A stored local time: nothing when the key holds no text. Text that cannot be read is taken as now (with
// the reader's warning) and stored again as now.
std::optional<MonetizationManager::DateTime> ReadStoredTime(std::string_view key, std::string& text)
{
    // The text parameter is an output: it ends up matching what is stored under the key, or empty
    // when there is nothing, so the caller's string and date stay in step.
    text = PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    if (auto parsed = TimeUtility::TryParseDateTime(text, false)) return parsed;
    MonetizationManager::DateTime now = TimeUtility::ParseDateTime(text, false);
    text = TimeUtility::FormatLocal(now);
    PlayerPrefs::SetString(key, text);
    PlayerPrefs::Save();
    return now;
}

bool NothingAnimating()
{
    using ModalsElements::ModalsManager;
    return !ModalsManager::IsBusy() && !FullScreenElements::FullScreenManager::IsBusy();
}

// True only while permission has neither been asked for nor granted; either one ends both the
// counting and the prompt.
bool NotificationPromptPending()
{
    return !NotificationsEngine::IsNativeNotificationRequested() && !NotificationsEngine::AreNotificationsAllowed();
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the next frame resumes it.
Platform::Engine::Routine NextFrameThen(std::function<void()> action)
{
    co_yield Platform::Engine::Wait::NextFrame {};
    action();
}

} // namespace

void MonetizationManager::Awake()
{
    Singleton::Awake();
    // A second instance stops here with created still false, so its OnEnable subscribes to nothing
    // and page openings are not counted twice.
    if (instance.Get() != this) return;
    LoadStoredState();
    created = true;
}

void MonetizationManager::LoadStoredState()
{
    _firstSessionDate = ReadStoredTime(FirstSessionDateKey, firstSessionDateString);
    // Reached only when nothing was stored, since unreadable text already came back as a date.
    // From here on _firstSessionDate has a value.
    if (!_firstSessionDate) {
        _firstSessionDate = DateTime::Now();
        firstSessionDateString = TimeUtility::FormatLocal(*_firstSessionDate);
        PlayerPrefs::SetString(FirstSessionDateKey, firstSessionDateString);
        PlayerPrefs::Save();
    }
    currentDaysToShowRateUs = PlayerPrefs::GetInt(RateUsTargetKey, 1);
    requiredRateGiven = PlayerPrefsExtensions::GetBool(RateUsGivenKey, false);
    _rateUsShowedDate = ReadStoredTime(RateUsDateKey, rateUsShowedDateString);
    currentRateUsModalsDisplayed = PlayerPrefs::GetInt(RateUsNativeTargetKey, 0);
}

void MonetizationManager::OnEnable()
{
    if (!created) return;
    remoteConfigFetched = RemoteConfigManager::OnRemoteConfigFetched().Connect([this] { OnRemoteConfigFetched(); });
    pageOpened = FullScreenElements::FullScreenManager::OnPageOpened.Connect(
        [this](FullScreen page) { OnFullScreenPageOpened(page); });
    rewardedAdCompleted = AdsManager::OnRewardedAdCompleted.Connect([this] { SaveAdWatched(); });
    // A closed interstitial restarts both the clock and the page count, whereas a rewarded ad
    // restarts only the clock.
    interstitialAdClosed = AdsManager::OnInterstitialAdClosed.Connect([this] {
        SaveAdWatched();
        currentItemsBeforeInterstitial = 0;
    });
}

void MonetizationManager::OnDisable()
{
    remoteConfigFetched.Disconnect();
    pageOpened.Disconnect();
    rewardedAdCompleted.Disconnect();
    interstitialAdClosed.Disconnect();
    appStateChanged.Disconnect();
}

void MonetizationManager::OnServicesInitialised()
{
    appStateChanged = Platform::Ads::AppStateEventNotifier::AppStateChanged().Connect(
        [this](Platform::Ads::AppState state) { OnAppStateChanged(state); });
}

void MonetizationManager::OnRemoteConfigFetched()
{
    if (!RemoteConfigManager::HasInstance()) return;
    auto config = RemoteConfigManager::Instance()->GetValueFromJson<Domain::MonetizationRemoteConfig>(
        Domain::MonetizationRemoteConfig::RemoteConfigKey);
    // Without a readable record the thresholds keep their present values.
    if (!config) return;
    minSecondsBetweenAds = config->MinSecondsBetweenAds;
    minItemsForInterstitial = config->MinItemsForInterstitial;
    minSecondsInBackgroundToShowAppOpenAds = config->MinSecondsInBackgroundToShowAppOpenAds;
    rateUsModalsDisplayedBeforeNativeRate = config->RateUsModalsDisplayedBeforeNativeRate;
    minDaysFromFirstSessionToShowRateUs = config->MinDaysFromFirstSessionToShowRateUs;
    minItemsToShowNotificationsModal = config->MinItemsToShowNotificationsModal;
    Log::Info("Monetization Remote Config updated!");
}

int MonetizationManager::DaysActive() const
{
    return _firstSessionDate ? TimeUtility::DaysDifference(*_firstSessionDate, DateTime::Now()) : 0;
}

void MonetizationManager::SaveAdWatched()
{
    // This time is not stored, so in a new run the first interstitial waits for the page count
    // alone.
    _lastWatchedAdDate = DateTime::Now();
    lastAdWatchedDateString = TimeUtility::FormatLocal(*_lastWatchedAdDate);
}

// Page openings ------------------------------------------------------------------------------------------

void MonetizationManager::OnFullScreenPageOpened(FullScreen page)
{
    // Other pages neither count nor trigger anything, so with an empty detectionPages no page
    // opening leads to a prompt or an ad.
    if (std::find(detectionPages.begin(), detectionPages.end(), page) == detectionPages.end()) return;
    ++itemsOpened;
    ++currentItemsBeforeInterstitial;
    if (NotificationPromptPending()) ++currentItemsBeforeNotificationsModal;

    // With the default thresholds, permission pending and no ad or prompt yet, the second counted
    // page of the first day requests an interstitial (2 >= 2) and the third shows the notification
    // prompt (3 >= 3), which goes ahead of any ad.
    if (CanShowNotificationModal())
        ShowNotificationsModal();
    else if (CanShowRateUsModal())
        ShowRateUs();
    else if (CanShowInterstitialAd())
        ShowInterstitialAd();
}

bool MonetizationManager::CanShowNotificationModal() const
{
    // Showing the prompt does not reset this count; what ends the prompts is
    // NotificationPromptPending turning false.
    return currentItemsBeforeNotificationsModal >= minItemsToShowNotificationsModal && NothingAnimating() &&
        NotificationPromptPending();
}

bool MonetizationManager::CanShowRateUsModal() const
{
    if (requiredRateGiven || !NothingAnimating() || !_firstSessionDate) return false;
    DateTime now = DateTime::Now();
    if (TimeUtility::DaysDifference(*_firstSessionDate, now) < minDaysFromFirstSessionToShowRateUs) return false;
    // A modal that has never been shown needs no further wait. Otherwise the days run from its
    // last showing, not from the moment a star was chosen.
    return !_rateUsShowedDate || TimeUtility::DaysDifference(*_rateUsShowedDate, now) >= currentDaysToShowRateUs;
}

bool MonetizationManager::CanShowInterstitialAd() const
{
    // Both the page count and the time must be reached: with the defaults, two pages and 39
    // seconds after the last ad refuse, 40 seconds allow.
    if (currentItemsBeforeInterstitial < minItemsForInterstitial) return false;
    return !_lastWatchedAdDate ||
        float(TimeUtility::SecondsDifference(*_lastWatchedAdDate, DateTime::Now())) >= minSecondsBetweenAds;
}

void MonetizationManager::ShowNotificationsModal()
{
    ModalsElements::ModalsManager::Instance()->ShowModal(ModalsElements::Domain::ModalName::RequestNotifications);
    // Counting the prompt as an ad keeps an interstitial from following right behind it. The page
    // count stays, so the ad can come at the first counted page after the wait.
    SaveAdWatched();
}

void MonetizationManager::ShowRateUs()
{
    // With the default of 2, the first two calls show the modal and the third goes straight to the
    // store review. The count is stored, so the limit spans runs.
    if (currentRateUsModalsDisplayed < rateUsModalsDisplayedBeforeNativeRate) {
        ++currentRateUsModalsDisplayed;
        PlayerPrefs::SetInt(RateUsNativeTargetKey, currentRateUsModalsDisplayed);
        _rateUsShowedDate = DateTime::Now();
        rateUsShowedDateString = TimeUtility::FormatLocal(*_rateUsShowedDate);
        PlayerPrefs::SetString(RateUsDateKey, rateUsShowedDateString);
        PlayerPrefs::Save();
        ModalsElements::ModalsManager::Instance()->ShowModal(ModalsElements::Domain::ModalName::RequestReview);
        SaveAdWatched();
        return;
    }
    RequestStoreReview();
}

void MonetizationManager::StarSelected(int index)
{
    // The index starts at 0, so 3 and 4 are four and five stars and lead to the store review.
    if (index > 2) {
        RequestStoreReview();
    } else {
        // Fewer stars mean a longer wait: with an interval of 1, index 0 gives 4 days, index 1
        // gives 3 and index 2 gives 2.
        currentDaysToShowRateUs = rateUsDaysIncreaseInterval * (4 - index);
        PlayerPrefs::SetInt(RateUsTargetKey, currentDaysToShowRateUs);
        PlayerPrefs::Save();
    }
    // Sent for high and low ratings alike, as a star count from 1 to 5.
    FirebaseServices::SendEvent(BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents::RateGiven(index + 1));
}

void MonetizationManager::RequestStoreReview()
{
    // Set and saved before the review is requested, whatever the user then does with it, so
    // CanShowRateUsModal refuses from now on, in later runs too.
    requiredRateGiven = true;
    PlayerPrefsExtensions::SetBool(RateUsGivenKey, true);
    PlayerPrefs::Save();
    Platform::Native::StoreReview::RequestReview({ .askConfirmation = false });
}

// Ads ----------------------------------------------------------------------------------------------------

void MonetizationManager::RequestInterstitial(std::string_view placementName, bool appOpen)
{
    Log::Info("Monetization: interstitial requested for " + std::string(placementName) + ".");
    if (!AdsManager::HasInstance()) return;
    AdsManager::Instance()->ShowInterstitialAd(
        appOpen ? InterstitialAdPlacement::AppOpen : InterstitialAdPlacement::PredictionsOpening);
}

void MonetizationManager::ShowInterstitialAd() { RequestInterstitial("PredictionsOpening", false); }

bool MonetizationManager::CanShowAppOpenAd() const
{
    // Without a recorded move to the background, such as at a first start, there is no absence to
    // measure.
    if (!_firstSessionDate || !_appOpenBackgroundTime) return false;
    DateTime now = DateTime::Now();
    if (_lastWatchedAdDate && float(TimeUtility::SecondsDifference(*_lastWatchedAdDate, now)) < minSecondsBetweenAds)
        return false;
    // No app-open ad covers the notifications page when that is the page currently open.
    if (FullScreenElements::FullScreenManager::HasInstance() &&
        FullScreenElements::FullScreenManager::Instance()->CurrentOpenedPage() == FullScreen::Notifications)
        return false;
    // With the default of 17, an absence of 16 seconds shows nothing and one of 17 does.
    return float(TimeUtility::SecondsDifference(*_appOpenBackgroundTime, now)) >=
        minSecondsInBackgroundToShowAppOpenAds;
}

void MonetizationManager::OnAppStateChanged(Platform::Ads::AppState state)
{
    if (state == Platform::Ads::AppState::Background) {
        _appOpenBackgroundTime = DateTime::Now();
        return;
    }
    if (!CanShowAppOpenAd()) return;
    // The decision is made now, but the request waits one frame. The lambda captures nothing, so
    // it does not depend on this object.
    StartRoutine(NextFrameThen([] { RequestInterstitial("AppOpen", true); }));
}

} // namespace ClientApp::Monetization
