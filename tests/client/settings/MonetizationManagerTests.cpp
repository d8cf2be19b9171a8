// The pacing of the prompts and ads: the first-run date, the notification prompt after three detected
// openings, the rate-us cadence with the store review, the stars, the app-open interstitial and the remote
// thresholds, on the engine's clock.

#include "tests/client/settings/SettingsTestSupport.h"

#include "framework/services/notifications/NotificationsEngine.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/native/StoreReview.h"

using namespace SettingsTesting;
using namespace std::chrono_literals;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Native::StoreReview;

namespace {

// Held in seconds, so expressions such as `2 * Day - 60s` need no conversion.
constexpr std::chrono::seconds Day = 24h;

// The shell is ready in every case, but the pacing manager is not. Each case calls MakePacing()
// itself, after it has stored the dates or started the remote config that the manager should find.
class MonetizationTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        BuildShell();
    }
    // The prompts that are not the subject of a case stay quiet.
    static void AllowNotifications() { NotificationPermission::SetStatus(NotificationPermissionStatus::Allowed); }
    // Requests are recognised by their log line, so this text must stay equal to the one the
    // manager writes. `placement` is the name at its end, such as AppOpen.
    static int InterstitialRequests(const LogCapture& log, const char* placement)
    {
        return log.Count("Monetization: interstitial requested for " + std::string(placement) + ".");
    }
    // Half a second before and after lets the modal finish sliding in, and then out, before the
    // case goes on.
    void CloseModal(ModalName name)
    {
        Run(0.5);
        ModalsManager::Instance()->CloseModal(name);
        Run(0.5);
    }
};

} // namespace

TEST_F(MonetizationTest, TheFirstRunIsStoredAndNoRateUsPromptComesBeforeTwoWholeDays)
{
    AllowNotifications();
    // Taken before the manager is made, so the offsets below count from the stored first-run date.
    auto created = Moment();
    auto* pacing = MakePacing();
    EXPECT_EQ(PlayerPrefs::GetString(MonetizationManager::FirstSessionDateKey), "2026-03-14T09:26:00");
    EXPECT_EQ(pacing->DaysActive(), 0);

    // One minute short of 48 hours is still one whole day, because days are cut off and not
    // rounded.
    At(created, 2 * Day - 60s);
    OpenPage();
    Run(0.5);
    EXPECT_FALSE(IsOpen(ModalName::RequestReview));
    EXPECT_EQ(pacing->DaysActive(), 1);

    // At exactly two days the prompt is due: the limit itself counts.
    At(created, 2 * Day);
    OpenPage();
    Run(0.5);
    EXPECT_TRUE(IsOpen(ModalName::RequestReview));
    // Showing the modal raises the count of modals shown to 1 and stores the moment, two days
    // after 14 March at 09:26. The next wait is measured from that date.
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsNativeTargetKey), 1);
    EXPECT_EQ(PlayerPrefs::GetString(MonetizationManager::RateUsDateKey), "2026-03-16T09:26:00");

    // A later run keeps the first run's date.
    Platform::Engine::Object::Destroy(pacing->gameObject());
    Frame();
    Advance(Day);
    // Two days, half a second and another day have passed since the first run. A manager that
    // stored a new date would answer 0.
    EXPECT_EQ(MakePacing()->DaysActive(), 3);
}

TEST_F(MonetizationTest, AnUnreadableFirstRunDateIsWrittenAgainSoTheDaysStillCount)
{
    // Not in the year-first form that the manager writes, so it cannot be read back.
    PlayerPrefs::SetString(MonetizationManager::FirstSessionDateKey, "14/03/2026");
    LogCapture log;
    auto* pacing = MakePacing();
    EXPECT_EQ(PlayerPrefs::GetString(MonetizationManager::FirstSessionDateKey), "2026-03-14T09:26:00");
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);

    Platform::Engine::Object::Destroy(pacing->gameObject());
    Frame();
    Advance(3 * Day);
    EXPECT_EQ(MakePacing()->DaysActive(), 3) << "the next run counts from the rewritten date, not from its own start";
}

TEST_F(MonetizationTest, TheThirdDetectedOpeningAsksForNotificationsAndNothingElseThenAdsWaitFortySeconds)
{
    // Rate-us would be due as well: the notification prompt comes first.
    PlayerPrefs::SetString(MonetizationManager::FirstSessionDateKey, "2026-03-10T08:00:00");
    LogCapture log;
    auto* pacing = MakePacing();
    OpenPage();
    OpenPage(FullScreen::Notifications); // not a detected page
    OpenPage(FullScreen::TicketPreview);
    // Three pages were opened, but the inbox is not counted, which leaves two. The prompt needs
    // three.
    EXPECT_EQ(pacing->CurrentItemsBeforeNotificationsModal(), 2);
    EXPECT_EQ(pacing->ItemsOpened(), 2);
    EXPECT_TRUE(IsOpen(ModalName::RequestReview)) << "rate-us was due on the first opening";
    CloseModal(ModalName::RequestReview);
    // Drops the requests made so far, so the counts below cover the third opening and what
    // follows.
    log.Clear();

    // The 40 seconds are measured from this opening. At() sets the clock relative to it, so the
    // time spent in Run() and CloseModal() does not move the limit.
    auto shown = Moment();
    OpenPage();
    Run(0.5);
    EXPECT_TRUE(IsOpen(ModalName::RequestNotifications));
    EXPECT_FALSE(IsOpen(ModalName::RequestReview));
    EXPECT_EQ(InterstitialRequests(log, "PredictionsOpening"), 0);
    // Enough pages were opened for an interstitial, so the prompt is what held it back, not a low
    // count.
    EXPECT_GE(pacing->CurrentItemsBeforeInterstitial(), pacing->minItemsForInterstitial);
    CloseModal(ModalName::RequestNotifications);

    // The prompt counts as an ad: the next interstitial waits 40 s.
    PlayerPrefs::SetInt(
        BrimwoodFramework::Services::Notifications::NotificationsEngine::NotificationPopupRequestedKey, 1);
    // One second short of the wait: the page opens without a request. At 40 seconds exactly the
    // next opening makes one.
    At(shown, 39s);
    EXPECT_FALSE(pacing->CanShowInterstitialAd());
    OpenPage();
    EXPECT_EQ(InterstitialRequests(log, "PredictionsOpening"), 0);
    At(shown, 40s);
    EXPECT_TRUE(pacing->CanShowInterstitialAd());
    OpenPage();
    EXPECT_EQ(InterstitialRequests(log, "PredictionsOpening"), 1);
    // Two more pages were opened after the prompt was marked as requested, yet the counter stays
    // at 3.
    EXPECT_EQ(pacing->CurrentItemsBeforeNotificationsModal(), 3) << "counted only while the prompt was pending";
}

TEST_F(MonetizationTest, RateUsShowsTwiceThenTheStoreReviewIsRequestedDirectly)
{
    AllowNotifications();
    PlayerPrefs::SetString(MonetizationManager::FirstSessionDateKey, "2026-03-10T08:00:00");
    auto* pacing = MakePacing();

    auto shown = Moment();
    OpenPage();
    Run(0.5);
    ASSERT_TRUE(IsOpen(ModalName::RequestReview));
    // The index starts at 0, so 0 is one star. This calls the manager directly and leaves the
    // modal's own star handling out.
    pacing->StarSelected(0); // one star: wait 4 days
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsTargetKey), 4);
    CloseModal(ModalName::RequestReview);

    // The wait runs from the moment the modal was shown. One minute before four days it stays
    // shut, at four days it opens.
    At(shown, 4 * Day - 60s);
    OpenPage();
    Run(0.5);
    EXPECT_FALSE(IsOpen(ModalName::RequestReview));
    At(shown, 4 * Day);
    OpenPage();
    Run(0.5);
    ASSERT_TRUE(IsOpen(ModalName::RequestReview));
    // Two modals have now been shown, and that count sends the next due prompt to the store.
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsNativeTargetKey), 2);
    CloseModal(ModalName::RequestReview);

    // The third time it is due: the store's review at once, no modal, and never again.
    Advance(4 * Day);
    // No star was tapped on the second modal, so the wait is still the four days set by the first
    // one.
    OpenPage();
    Run(0.5);
    EXPECT_FALSE(IsOpen(ModalName::RequestReview));
    ASSERT_EQ(StoreReview::Requests().size(), 1u);
    EXPECT_FALSE(StoreReview::Requests()[0].askConfirmation);
    EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsGivenKey), 1);
    // Thirty days is longer than any wait in these cases, so only the stored "given" mark can be
    // holding the prompt back.
    Advance(30 * Day);
    OpenPage();
    EXPECT_FALSE(pacing->CanShowRateUsModal());
    EXPECT_EQ(StoreReview::Requests().size(), 1u);
}

TEST_F(MonetizationTest, StarsSetTheNextWaitOrEndThePromptsAndAreSentAsText)
{
    StartFirebase();
    auto* pacing = MakePacing();
    struct Case {
        int index;
        int target;
        bool given;
    };
    // One to three stars set a wait of 4, 3 or 2 days and leave the prompts on. Four and five
    // stars end the prompts and request the store review; for those two rows the target is not
    // compared.
    const Case cases[] = { { 0, 4, false }, { 1, 3, false }, { 2, 2, false }, { 3, 3, true }, { 4, 2, true } };
    for (const auto& c : cases) {
        // Both values are reset for each row, because one row's wait or "given" mark would
        // otherwise carry over into the next.
        PlayerPrefs::SetInt(MonetizationManager::RateUsTargetKey, 1);
        PlayerPrefs::SetInt(MonetizationManager::RateUsGivenKey, 0);
        // Requests add up over the loop, so each row is compared with the number before it.
        auto requests = StoreReview::Requests().size();
        pacing->StarSelected(c.index);
        if (!c.given) EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsTargetKey), c.target) << c.index;
        EXPECT_EQ(PlayerPrefs::GetInt(MonetizationManager::RateUsGivenKey), c.given ? 1 : 0) << c.index;
        EXPECT_EQ(StoreReview::Requests().size(), requests + (c.given ? 1 : 0)) << c.index;
    }
    std::vector<std::string> stars;
    for (const auto& event : SentEvents())
        if (event.name == "RateGiven") stars.push_back(event.parameters.at("Stars"));
    // Low ratings are sent too. The text is the index plus one, so index 0 is sent as "1".
    EXPECT_EQ(stars, (std::vector<std::string> { "1", "2", "3", "4", "5" }));
}

TEST_F(MonetizationTest, TheAppOpenAdNeedsSeventeenSecondsAwayAndNotTheInbox)
{
    AllowNotifications();
    LogCapture log;
    auto* pacing = MakePacing();
    // Called by hand, before the first change of app state is raised.
    pacing->OnServicesInitialised();
    using Platform::Ads::AppState;
    using Platform::Ads::AppStateEventNotifier;
    // Goes to the background, moves the clock and comes back, so `seconds` is the time the manager
    // sees as spent away.
    auto away = [&](std::chrono::seconds seconds) {
        AppStateEventNotifier::Raise(AppState::Background);
        Advance(seconds);
        AppStateEventNotifier::Raise(AppState::Foreground);
    };

    away(16s);
    Frame(2);
    EXPECT_EQ(InterstitialRequests(log, "AppOpen"), 0);

    away(17s);
    EXPECT_EQ(InterstitialRequests(log, "AppOpen"), 0) << "the request waits for the next frame";
    Frame(2);
    EXPECT_EQ(InterstitialRequests(log, "AppOpen"), 1);

    // A prompt shown less than 40 s ago holds it back.
    pacing->SaveAdWatched();
    // Twenty seconds are enough time away, but fewer than the 40 required since the last ad or
    // prompt.
    away(20s);
    Frame(2);
    EXPECT_EQ(InterstitialRequests(log, "AppOpen"), 1);
    // Together with the time away this makes 40 seconds, so the wait between ads no longer holds
    // the request back and the inbox alone must do it.
    Advance(20s);

    shell->FullScreens()->ShowFullScreen(FullScreen::Notifications);
    Run(0.5);
    away(60s);
    Frame(2);
    EXPECT_EQ(InterstitialRequests(log, "AppOpen"), 1) << "never over the inbox";
}

TEST_F(MonetizationTest, ARemoteRecordReplacesEveryThresholdAndAMissingMemberReadsAsZero)
{
    // The record is itself JSON kept in a string, hence the escaped quotes. It names one threshold
    // only.
    StartRemoteConfig(R"({"MonetizationRemoteConfig": "{\"MinSecondsBetweenAds\": 25.5}"})");
    auto* pacing = MakePacing();
    LogCapture log;
    // The manager was made after remote config had started, so the event is raised again for it to
    // take the record.
    BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager::OnRemoteConfigFetched().Invoke();
    EXPECT_FLOAT_EQ(pacing->minSecondsBetweenAds, 25.5f);
    // The default of 2 is lost, not kept: a record replaces the whole set. One that is meant to
    // change a single threshold must still carry all the others.
    EXPECT_EQ(pacing->minItemsForInterstitial, 0);
    EXPECT_FLOAT_EQ(pacing->minSecondsInBackgroundToShowAppOpenAds, 0);
    EXPECT_EQ(pacing->rateUsModalsDisplayedBeforeNativeRate, 0);
    EXPECT_EQ(pacing->minDaysFromFirstSessionToShowRateUs, 0);
    EXPECT_EQ(pacing->minItemsToShowNotificationsModal, 0);
    EXPECT_TRUE(log.Contains("Monetization Remote Config updated!"));
}

TEST_F(MonetizationTest, NoRemoteRecordOrAnUnreadableOneKeepsTheThresholds)
{
    // No record at all, a record that is not JSON, and valid JSON with text where a number
    // belongs.
    const char* configs[] = { R"({})", R"({"MonetizationRemoteConfig": "not json"})",
        R"({"MonetizationRemoteConfig": "{\"MinItemsForInterstitial\": \"many\"}"})" };
    for (const char* config : configs) {
        SetUp();
        StartRemoteConfig(config);
        auto* pacing = MakePacing();
        LogCapture log;
        BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager::OnRemoteConfigFetched().Invoke();
        // In the last case one wrong member rejects the whole record. Were it applied in part, the
        // members it leaves out would read as 0 and not as 40 and 3.
        EXPECT_FLOAT_EQ(pacing->minSecondsBetweenAds, 40) << config;
        EXPECT_EQ(pacing->minItemsForInterstitial, 2) << config;
        EXPECT_EQ(pacing->minItemsToShowNotificationsModal, 3) << config;
        EXPECT_FALSE(log.Contains("Monetization Remote Config updated!")) << config;
        TearDown();
    }
}
