/*
 * Checks the scripted test ads themselves: how loads are answered, how full-screen ads open, pay a
 * reward, close and fail, and how start-up, the inspector and app state changes report back.
 * Scripts in TestAds fix the outcome and the delay of each operation, and the engine's virtual
 * clock decides when it is due. A test therefore sets its script, makes the call, and runs the
 * engine to just before or just after the due time. Callbacks arrive from the frame loop, so most
 * checks follow a Run.
 */
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "tests/platform/ads/AdsTestFixture.h"

#include <thread>

using namespace Platform::Ads;
using Platform::Engine::Engine;

namespace {

// Counts the callbacks apart from what they carry, so that an answer with neither ad nor error can
// be told from no answer at all.
struct LoadResult {
    int calls { 0 };
    std::shared_ptr<RewardedAd> ad;
    std::optional<LoadAdError> error;
};

// Steps the engine until the ad has arrived, for at most 2 s. A failed load leaves the pointer
// null, so it uses up the whole 2 s and returns null; callers that can't be sure of success assert
// on the result.
std::shared_ptr<RewardedAd> LoadRewarded(AdsTest& test, const std::string& unit = "unit")
{
    std::shared_ptr<RewardedAd> loaded;
    RewardedAd::Load(
        unit, {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError>) { loaded = std::move(ad); });
    Engine::RunUntil([&] { return loaded != nullptr; }, 2.0);
    (void)test;
    return loaded;
}

} // namespace

using TestAdsTest = AdsTest;

TEST_F(TestAdsTest, LoadsAnswerOnTheVirtualClockWithTheScriptedOutcome)
{
    // The ad and the error are expected separately, because NoAd answers with neither of them.
    struct Case {
        LoadOutcome outcome;
        bool ad;
        bool error;
    };
    for (Case c : { Case { LoadOutcome::Success, true, false }, Case { LoadOutcome::Failure, false, true },
             Case { LoadOutcome::NoAd, false, false } }) {
        Engine::Reset();
        LoadScript script;
        script.DelaySeconds = 1.0;
        script.Outcome = c.outcome;
        script.ErrorMessage = "Scripted failure.";
        TestAds::SetLoadScript(AdFormat::Rewarded, script);
        LoadResult result;
        RewardedAd::Load("unit", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error) {
            ++result.calls;
            result.ad = std::move(ad);
            result.error = std::move(error);
        });
        EXPECT_EQ(result.calls, 0) << "never answered inside Load";
        // The answer is due at 1.0 s: 0.95 s is still too early, and 0.1 s more makes 1.05 s, just
        // past it.
        Run(0.95);
        EXPECT_EQ(result.calls, 0);
        Run(0.1);
        // Stops here if the callback has not run exactly once, since the lines below read what it
        // delivered.
        ASSERT_EQ(result.calls, 1);
        EXPECT_EQ(result.ad != nullptr, c.ad);
        EXPECT_EQ(result.error.has_value(), c.error);
        if (c.error) EXPECT_EQ(result.error->GetMessage(), "Scripted failure.");
        if (c.ad) EXPECT_TRUE(result.ad->CanShowAd());
    }
}

TEST_F(TestAdsTest, UnitScriptsOverrideTheFormatAndQueuedScriptsComeFirst)
{
    LoadScript fail;
    fail.Outcome = LoadOutcome::Failure;
    fail.DelaySeconds = 0;
    LoadScript ok;
    ok.DelaySeconds = 0;
    TestAds::SetLoadScript(AdFormat::Interstitial, fail);
    TestAds::SetLoadScript("good", ok);
    // Now three scripts could apply to "good": the queued failure, its own success and the
    // format's failure. The loads below show which one wins.
    TestAds::QueueLoadScripts("good", { fail });

    std::vector<bool> outcomes;
    auto load = [&](const std::string& unit) {
        InterstitialAd::Load(unit, {},
            [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError>) { outcomes.push_back(ad != nullptr); });
        Run(0.05);
    };
    // The first load uses up the queued failure, the second falls back to the unit's own script
    // and succeeds. "other" has no script of its own and takes the format's failure, and the blank
    // unit gives no ad either.
    load("good");
    load("good");
    load("other");
    load("   ");
    EXPECT_EQ(outcomes, (std::vector<bool> { false, true, false, false }));
    EXPECT_EQ(TestAds::LoadRequestCount("good"), 2);
    // The load with the blank unit is recorded as a request like the other three.
    EXPECT_EQ(TestAds::LoadRequests().size(), 4u);
}

TEST_F(TestAdsTest, RewardIsGrantedAfterTheWatchTimeAndClosingEarlierEarnsNothing)
{
    for (bool watchToTheEnd : { true, false }) {
        Engine::Reset();
        auto ad = LoadRewarded(*this);
        ASSERT_TRUE(ad);
        std::vector<std::string> events;
        auto opened = ad->OnAdFullScreenContentOpened.Connect([&] { events.push_back("opened"); });
        auto closed = ad->OnAdFullScreenContentClosed.Connect([&] { events.push_back("closed"); });
        ad->Show([&](Reward reward) { events.push_back("reward " + reward.Type); });
        // Show takes effect inside the call: the ad is the one showing, and can't be shown again,
        // before a frame has run.
        EXPECT_EQ(TestAds::ShowingAd(), ad);
        EXPECT_FALSE(ad->CanShowAd());
        // The reward has been granted by 5.1 s but not by 2.0 s, and the closing below comes after
        // either time.
        Run(watchToTheEnd ? 5.1 : 2.0);
        TestAds::CloseShowingAd();
        // The closed event needs a few frames to arrive before the lists are compared.
        Run(0.05);
        if (watchToTheEnd)
            EXPECT_EQ(events, (std::vector<std::string> { "opened", "reward coins", "closed" }));
        else
            EXPECT_EQ(events, (std::vector<std::string> { "opened", "closed" }));
        EXPECT_EQ(TestAds::ShowingAd(), nullptr);
    }
}

TEST_F(TestAdsTest, AnAdThatCannotBeShownRaisesFailedToOpen)
{
    ShowScript failing;
    failing.FailToOpen = true;
    failing.ErrorMessage = "Scripted show failure.";
    TestAds::SetShowScript(AdFormat::Interstitial, failing);

    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load(
        "unit", {}, [&](std::shared_ptr<InterstitialAd> loaded, std::optional<LoadAdError>) { ad = loaded; });
    Run(0.6);
    ASSERT_TRUE(ad);
    std::vector<std::string> errors;
    auto failed =
        ad->OnAdFullScreenContentFailed.Connect([&](const AdError& error) { errors.push_back(error.GetMessage()); });
    ad->Show();
    Run(0.05);
    EXPECT_EQ(errors, (std::vector<std::string> { "Scripted show failure." }));
    EXPECT_EQ(TestAds::ShowingAd(), nullptr);

    // Once used, an ad never shows again.
    TestAds::SetShowScript(AdFormat::Interstitial, {});
    ad->Show();
    ad->Show();
    Run(0.05);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[1], "The ad has already been shown.");
}

TEST_F(TestAdsTest, DestroyedOrDroppedAdsRaiseNothingAndLeaveTheScreen)
{
    auto ad = LoadRewarded(*this);
    ASSERT_TRUE(ad);
    int events = 0;
    auto closed = ad->OnAdFullScreenContentClosed.Connect([&] { ++events; });
    bool rewarded = false;
    ad->Show([&](Reward) { rewarded = true; });
    // Destroys the ad while it is showing, with its reward still to come. The 6 s below go past
    // the time at which a watched ad would have paid it.
    ad->Destroy();
    EXPECT_EQ(TestAds::ShowingAd(), nullptr);
    Run(6);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(rewarded);

    auto second = LoadRewarded(*this);
    second->Show([](Reward) {});
    // The count is 1 although the first ad's pointer is still held: a destroyed ad no longer
    // counts as live.
    EXPECT_EQ(TestAds::LiveFullScreenAds(), 1);
    // This was the last owner, so dropping it has to take the ad off the screen. The checks would
    // fail if the test ads kept an owning pointer of their own.
    second.reset();
    EXPECT_EQ(TestAds::ShowingAd(), nullptr);
    EXPECT_EQ(TestAds::LiveFullScreenAds(), 0);
    // Gives timers left over from the dropped ad the chance to fire, which must not touch the
    // freed object.
    Run(6);
}

TEST_F(TestAdsTest, AutoCloseEndsTheAdWithoutTheUser)
{
    ShowScript script;
    script.AutoCloseAfterSeconds = 1.5;
    TestAds::SetShowScript(AdFormat::Interstitial, script);
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::Load(
        "unit", {}, [&](std::shared_ptr<InterstitialAd> loaded, std::optional<LoadAdError>) { ad = loaded; });
    Run(0.6);
    int closed = 0;
    auto connection = ad->OnAdFullScreenContentClosed.Connect([&] { ++closed; });
    ad->Show();
    // The ad closes 1.5 s after it is shown: 1.4 s is too early, and 0.2 s more makes 1.6 s.
    Run(1.4);
    EXPECT_EQ(closed, 0);
    Run(0.2);
    EXPECT_EQ(closed, 1);
}

TEST_F(TestAdsTest, StartUpAnswersEveryCallerAndAFailureGivesNoStatus)
{
    TestAds::SetInitializeScript({ 0.5, false });
    std::vector<bool> answers;
    auto record = [&](std::shared_ptr<const InitializationStatus> status) { answers.push_back(status != nullptr); };
    MobileAds::Initialize(record);
    // A second call while the first is pending gets an answer of its own, which makes two entries
    // for one failed start-up.
    MobileAds::Initialize(record);
    Run(0.6);
    EXPECT_EQ(answers, (std::vector<bool> { false, false }));
    EXPECT_FALSE(MobileAds::IsInitialized());

    TestAds::SetInitializeScript({ 0.5, true });
    // A failure is not final: another call tries again, here with a script that succeeds.
    MobileAds::Initialize(record);
    Run(0.6);
    // Start-up has already succeeded, yet this caller too has to wait for a frame. The list still
    // holds two failures and one success when it is checked.
    MobileAds::Initialize(record);
    EXPECT_EQ(answers.size(), 3u) << "answered later, never inside the call";
    Run(0.05);
    EXPECT_EQ(answers, (std::vector<bool> { false, false, true, true }));
    EXPECT_TRUE(MobileAds::IsInitialized());
    EXPECT_EQ(TestAds::InitializeCalls(), 4);
}

TEST_F(TestAdsTest, SettingsAreRecordedAndTheInspectorReportsItsScriptedError)
{
    MobileAds::SetiOSAppPauseOnBackground(true);
    MobileAds::RaiseAdEventsOnMainThread(true);
    MobileAds::SetRequestConfiguration({ { "SIMULATOR", "ABC" } });
    EXPECT_TRUE(MobileAds::IsiOSAppPauseOnBackground());
    EXPECT_TRUE(MobileAds::IsRaisingAdEventsOnMainThread());
    EXPECT_EQ(MobileAds::GetRequestConfiguration().TestDeviceIds, (std::vector<std::string> { "SIMULATOR", "ABC" }));

    TestAds::SetInspectorScript({ 0.3, "Inspector unavailable." });
    std::vector<std::optional<AdError>> answers;
    MobileAds::OpenAdInspector([&](std::optional<AdError> error) { answers.push_back(error); });
    // The error is due at 0.3 s, so nothing has arrived after 0.2 s and the answer is there after
    // 0.4 s.
    Run(0.2);
    EXPECT_TRUE(answers.empty());
    Run(0.2);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->GetMessage(), "Inspector unavailable.");
    EXPECT_EQ(TestAds::InspectorOpenCount(), 1);
}

TEST_F(TestAdsTest, AppStateDeliversChangesOnlyAndOnTheMainThread)
{
    std::vector<AppState> seen;
    auto connection = AppStateEventNotifier::AppStateChanged().Connect([&](AppState state) {
        EXPECT_TRUE(Engine::IsMainThread());
        seen.push_back(state);
    });
    // Foreground is the state at the start, so this raises nothing, and neither does the second
    // Background below. One event comes out of the three calls.
    AppStateEventNotifier::Raise(AppState::Foreground);
    AppStateEventNotifier::Raise(AppState::Background);
    AppStateEventNotifier::Raise(AppState::Background);
    // The join makes sure that the raise has happened before the count is checked, so a count of 1
    // means queued and not merely late.
    std::thread([] { AppStateEventNotifier::Raise(AppState::Foreground); }).join();
    EXPECT_EQ(seen.size(), 1u) << "a change from another thread waits for the frame loop";
    Engine::Step(0.01);
    EXPECT_EQ(seen, (std::vector<AppState> { AppState::Background, AppState::Foreground }));
    // Leaves the app in the background, so that the reset has a state to restore.
    AppStateEventNotifier::Raise(AppState::Background);
    Engine::Reset();
    EXPECT_EQ(AppStateEventNotifier::CurrentState(), AppState::Foreground);
}
