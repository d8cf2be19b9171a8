// The data page pattern through its two tab pages, driven by a repository that answers late, fails or is
// cancelled: which panel shows when, the log texts, the try-again day, superseded requests, the sport tiles'
// counts and order, and the ticket cards made, reused and destroyed one per frame.

#include "tests/client/daypages/DayPagesTestSupport.h"

#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "platform/native/NativeShare.h"
#include "platform/render/ImageCodec.h"
#include "tests/support/PumpUntil.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

using namespace DayPagesTesting;
using Platform::Engine::LogCapture;

namespace {

// Checks the sport events and tickets tabs by swapping the answers of a fake repository and
// reading what the pages show afterwards. The fixture adds the fake after the base set-up, and a
// test assigns its matches, tickets or delay before Begin starts the pages. From then on a test
// alternates between an action (a picker step, a refresh, a tap) and letting frames pass, since
// answers, fades and card making take several frames. The fake also records its requests with
// their day and cancellation token, which is how superseded requests are told apart. An answer may
// be replaced in the middle of a test; the next request then gets the new one.
class DataPageTest : public DayPagesTest {
protected:
    void SetUp() override
    {
        DayPagesTest::SetUp();
        // The plain pointer is kept so that a test can replace answers between requests and read
        // the recorded ones; the fixture itself never deletes it.
        fake = AddFakeRepository();
    }

    SportTypeEventsPage* sports() const { return events.page; }
    TicketsPage* list() const { return tickets.page; }

    // A missing text reads as "?", so the comparison fails with a visible value instead of
    // dereferencing null.
    static std::string Text(const Platform::Engine::Ref<Platform::UI::Text>& text) { return text ? text->text() : "?"; }
    // The grid's shown tiles, by object name, in child order.
    std::vector<std::string> ShownTiles() const
    {
        std::vector<std::string> names;
        GameObject* grid = sports()->allEventsGrid->gameObject();
        // Hidden children are skipped but the child order is kept, so one comparison covers both
        // which tiles are shown and how they are ranked.
        for (int i = 0; i < int(grid->childCount()); ++i)
            if (grid->GetChild(i)->activeSelf()) names.push_back(grid->GetChild(i)->name());
        return names;
    }
    SportTypeEventsPage::ClientSportTypeDisplay* Tile(const std::string& name) const
    {
        // The tile is looked up by its object name under the grid at each call, so re-sorting the
        // grid does not matter. The name must exist there, because the result of Find is used
        // directly.
        return sports()
            ->allEventsGrid->gameObject()
            ->Find(name)
            ->GetComponent<SportTypeEventsPage::ClientSportTypeDisplay>();
    }

    using GameObject = Platform::Engine::GameObject;
    FakeDayRepository* fake { nullptr };
};

// Four matches on the 20th: two football (VIP + free, ad), one tennis (two VIP + free), one basketball without
// predictions.
FakeDayRepository::Matches Twentieth()
{
    // The sums the tile test relies on: 4 matches and 2 + 1 + 3 + 0 = 6 predictions. Two matches
    // hold VIP predictions, m1 with one and m3 with two, which makes 3. The basketball match has
    // none, so it adds an event but no insight.
    return { Event("m1", SportType::Football, { Tip("a", LockingType::LockedWithVip), Tip("b", LockingType::Free) }),
        Event("m2", SportType::Football, { Tip("c", LockingType::LockedWithAd) }),
        Event("m3", SportType::Tennis,
            { Tip("d", LockingType::LockedWithVip), Tip("e", LockingType::LockedWithVip),
                Tip("f", LockingType::Free) }),
        Event("m4", SportType::Basketball, {}) };
}

} // namespace

TEST_F(DataPageTest, PanelsFollowTheRequestAndTryAgainReloadsThePickersDayAtTheTap)
{
    // The answer depends on the day alone, so each picker step of one day reaches the next state:
    // the 20th has data, the 21st succeeds with an empty list, and later days fail. An empty
    // success and a failure must lead to different panels.
    fake->matches = [](const DateTime& day) {
        if (day == Day(2026, 3, 20)) return Result<FakeDayRepository::Matches>::Success(Twentieth());
        if (day == Day(2026, 3, 21)) return Result<FakeDayRepository::Matches>::Success({});
        return Result<FakeDayRepository::Matches>::Failure(FakeDayRepository::Failure("GetMatchesAsync"));
    };
    LogCapture log;
    Begin();
    // Three frames are too few for the fake's answer to arrive and be shown, so the loading panel
    // has to be the only active one here.
    Frame(3);
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "loading" }));
    Run(1);
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "data" }));
    // An active object may still be in the middle of a fade, so the alphas are checked too: the
    // shown panel must be fully opaque and the one it replaced fully transparent.
    EXPECT_FLOAT_EQ(sports()->scrollData->alpha(), 1);
    EXPECT_FLOAT_EQ(sports()->loadingScreen->alpha(), 0);

    sports()->datePicker->MoveDays(1);
    Run(1);
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "noData" }));
    EXPECT_FLOAT_EQ(sports()->noData->alpha(), 1);
    EXPECT_FLOAT_EQ(sports()->scrollData->alpha(), 0);

    sports()->datePicker->MoveDays(1);
    Run(1);
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "failure" }));
    // One request for the start of the page and one for each of the two picker steps. The count is
    // asserted before the list is read, and it is the base for the fourth request below.
    ASSERT_EQ(fake->requests.size(), 3u);
    EXPECT_EQ(fake->requests.back().day, Day(2026, 3, 22));

    // The button reads the picker's day at the tap (the 22nd), not the day the page started on.
    fake->matches = [](const DateTime&) { return Result<FakeDayRepository::Matches>::Success(Twentieth()); };
    // The day is not changed between the failure and this tap, so a fourth request can only come
    // from the button. The answer was replaced first, which lets the same day that just failed
    // succeed.
    sports()
        ->failureResponse->gameObject()
        ->Find("Button")
        ->GetComponent<Common::Buttons::CustomButton>()
        ->TriggerClickEvent();
    Run(1);
    ASSERT_EQ(fake->requests.size(), 4u);
    EXPECT_EQ(fake->requests.back().day, Day(2026, 3, 22));
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "data" }));
    EXPECT_EQ(log.Messages(Platform::Engine::LogLevel::Error).size(), 0u)
        << "a failed request is not logged by the page";
}

TEST_F(DataPageTest, SportTilesCountRankAndHideByTheDaysMatches)
{
    // The hockey tile counts tennis and basketball together.
    Tile("Hockey")->sports = { SportType::Tennis, SportType::Basketball };
    // The sports of the hockey tile are changed before Begin, so the first answer is already
    // counted with them.
    fake->matches = [](const DateTime&) { return Result<FakeDayRepository::Matches>::Success(Twentieth()); };
    Begin();
    Run(1.2);

    auto* vip = sports()->vipSportContainer.Get();
    EXPECT_TRUE(vip->gameObject()->activeSelf());
    EXPECT_TRUE(sports()->vipEventsText->activeSelf());
    // The VIP tile counts the matches with at least one VIP prediction, m1 and m3, and of those
    // matches only the VIP predictions: 1 + 2 = 3. Counting all predictions of the two matches
    // would give 5.
    EXPECT_EQ(Text(vip->eventsText), "• 2 events");
    EXPECT_EQ(Text(vip->insightsText), "• 3 insights");
    // This tile takes the whole day whatever the sport or tier: 4 matches, and 2 + 1 + 3 + 0 = 6
    // predictions.
    EXPECT_EQ(Text(sports()->allEventsSportType->eventsText), "• 4 events");
    EXPECT_EQ(Text(sports()->allEventsSportType->insightsText), "• 6 insights");
    EXPECT_EQ(Text(Tile("Football")->eventsText), "• 2 events");
    EXPECT_EQ(Text(Tile("Tennis")->insightsText), "• 3 insights");
    // A count of one keeps the plural words.
    EXPECT_EQ(Text(Tile("Basketball")->eventsText), "• 1 events");
    // Tennis and basketball together give m3 and m4, so 2 events and 3 + 0 = 3 insights. One match
    // may therefore be counted by several tiles: m3 is in Tennis and in Hockey.
    EXPECT_EQ(Text(Tile("Hockey")->eventsText), "• 2 events");
    EXPECT_EQ(Text(Tile("Hockey")->insightsText), "• 3 insights");
    // Best first; equal counts (football, tennis, hockey: 3) keep the grid's first order.
    EXPECT_EQ(ShownTiles(), (std::vector<std::string> { "Football", "Tennis", "Hockey", "Basketball" }));
    // Ten displays are still listed while the grid shows four, because a tile without matches is
    // hidden and not removed. It can come back on another day.
    EXPECT_EQ(sports()->SportTypeDisplays().size(), 10u);
    EXPECT_EQ(Tile("Football")->SelectedDate(), Day(2026, 3, 20));
    // Two cells per row across the list's width (1080 less the margins), set once.
    EXPECT_TRUE(sports()->gridUpdated);
    // The expected width is 1080 - 64 - 24 = 992, halved to 496 for each of the two cells.
    EXPECT_FLOAT_EQ(sports()->allEventsGrid->cellSize().x, (1080 - 64 - 24) * 0.5f);

    // A day without VIP predictions hides the VIP caption, row and tile; a refresh recounts in place without
    // the loading panel and retracts the pull indicator.
    fake->matches = [](const DateTime&) {
        // A single tennis match with a free and an ad prediction: there are events, so the data
        // panel stays, but nothing is left for the VIP row.
        return Result<FakeDayRepository::Matches>::Success(
            { Event("m9", SportType::Tennis, { Tip("x", LockingType::Free), Tip("y", LockingType::LockedWithAd) }) });
    };
    sports()->OnRefreshTriggered();
    bool loadingShown = false;
    // The panel is looked at after each of the 60 frames, because a loading panel that flashed up
    // and went away again would be missed by a single check at the end.
    for (int i = 0; i < 60; ++i) {
        Frame();
        loadingShown = loadingShown || sports()->loadingScreen->gameObject()->activeSelf();
    }
    EXPECT_FALSE(loadingShown);
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "data" }));
    EXPECT_FALSE(vip->gameObject()->activeSelf());
    EXPECT_FALSE(sports()->vipEventsText->activeSelf());
    EXPECT_FALSE(sports()->vipHorizontalContainer->activeSelf());
    // Football and Basketball have no match left and disappear. Hockey stays next to Tennis
    // because its changed sports still include tennis.
    EXPECT_EQ(ShownTiles(), (std::vector<std::string> { "Tennis", "Hockey" }));
    // The flag must be down again once the refresh has finished, otherwise the pull indicator
    // would stay out above the list.
    EXPECT_FALSE(sports()->refreshScrollContent->isLoadingPersistent);

    // A refresh that fails replaces the data with the failure panel.
    fake->matches = [](const DateTime&) {
        return Result<FakeDayRepository::Matches>::Failure(FakeDayRepository::Failure("GetMatchesAsync"));
    };
    sports()->OnRefreshTriggered();
    Run(1);
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "failure" }));
    EXPECT_FLOAT_EQ(sports()->failureResponse->alpha(), 1);
}

TEST_F(DataPageTest, ADayChangeInFlightCancelsTheRequestAndOnlyTheLastDayShows)
{
    fake->matches = [](const DateTime& day) {
        // The number of matches identifies the day: day - 19 gives 1 for the 20th, 2 for the 21st
        // and 3 for the 22nd. The text of the tile thus tells whose answer was shown.
        FakeDayRepository::Matches matches;
        for (int i = 0; i < day.Day() - 19; ++i)
            matches.push_back(Event("m" + std::to_string(i), SportType::Football, { Tip("t", LockingType::Free) }));
        return Result<FakeDayRepository::Matches>::Success(matches);
    };
    LogCapture log;
    Begin();
    Frame(10);
    // The first request must already be recorded and still in flight, or the date change below
    // would have nothing to cancel.
    ASSERT_EQ(fake->requests.size(), 1u);
    sports()->OnDateChanged(Day(2026, 3, 21));
    // No frame runs between the date change and this check, so the old token has to be cancelled
    // inside OnDateChanged itself and not at some later update.
    EXPECT_TRUE(fake->requests[0].token.IsCancellationRequested());
    Frame(2);
    sports()->OnDateChanged(Day(2026, 3, 22));
    Run(1.2);

    ASSERT_EQ(fake->requests.size(), 3u);
    // Each change cancels just the request before it. Of three requests the first two are
    // cancelled and the last one is left to finish, which also explains the two log lines.
    EXPECT_TRUE(fake->requests[1].token.IsCancellationRequested());
    EXPECT_FALSE(fake->requests[2].token.IsCancellationRequested());
    EXPECT_EQ(log.Count("Date change handling was canceled."), 2);
    // Cancelling is a normal course of events for the page, so it may leave its own message but no
    // error.
    EXPECT_EQ(log.Messages(Platform::Engine::LogLevel::Error).size(), 0u);
    // The 22nd has three matches.
    EXPECT_EQ(Text(sports()->allEventsSportType->eventsText), "• 3 events");
    EXPECT_EQ(ActivePanels(*sports()), (std::vector<std::string> { "data" }));
    EXPECT_FLOAT_EQ(sports()->scrollData->alpha(), 1);
}

TEST_F(DataPageTest, TicketCardsComeInOutcomeThenTierOrderOnePerFrame)
{
    fake->delay = 0.1;
    fake->tickets = [](const DateTime& day) {
        using W = WinStatus;
        // The slips are given out of order, so the expected names can only come from sorting.
        // Tickets without any result come first, free before VIP, then the partly decided ones,
        // then the won ones, and the lost one last. "Mixed" has a loss but stands before the won
        // tickets because one outcome is still open. The two won free tickets have equal rank and
        // keep the order of the answer.
        if (day == Day(2026, 3, 20))
            return Result<FakeDayRepository::Tickets>::Success(
                { Slip("e", "Lost one", LockingType::Free, { W::Win, W::Loss }),
                    Slip("a", "Vip open", LockingType::LockedWithVip, { W::Undefined }),
                    Slip("d", "All won", LockingType::Free, { W::Win, W::Win }),
                    Slip("f", "Mixed", LockingType::LockedWithAd, { W::Win, W::Loss, W::Undefined }),
                    Slip("b", "Free open", LockingType::Free, { W::Undefined }),
                    Slip("h", "All won too", LockingType::Free, { W::Win }),
                    Slip("c", "Going well", LockingType::Free, { W::Win, W::Undefined }) });
        return Result<FakeDayRepository::Tickets>::Success({ Slip("x", "Late one", LockingType::Free, { W::Undefined }),
            Slip("y", "Other", LockingType::Free, { W::Win }),
            Slip("z", "Third", LockingType::LockedWithAd, { W::Loss }) });
    };
    Begin();
    ShowTickets();
    // Cards are made one per frame after the answer, so the wait has to cover the delay, seven
    // frames of making and the fade.
    Run(2);
    ASSERT_EQ(ActivePanels(*list()), (std::vector<std::string> { "data" }));
    EXPECT_EQ(CardNames(),
        (std::vector<std::string> {
            "Free open", "Vip open", "Going well", "Mixed", "All won", "All won too", "Lost one" }));

    // Seven cards replaced by three: one destroyed per frame, then one made per frame, under the loading panel.
    list()->OnDateChanged(Day(2026, 3, 21));
    // The list starts with the present 7 and gets a new entry only when the number of cards
    // changes. If two cards went in one frame, a number would be missing from the sequence 7, 6, 5
    // and so on.
    std::vector<std::size_t> counts { list()->Cards().size() };
    bool loadingThroughout = true;
    bool loadingSeen = false;
    // The old data panel is still active in the first frames after the change, so its being active
    // ends the loop only once the loading panel has been seen. The limit of 180 frames stops the
    // loop if the page never gets there.
    for (int i = 0; i < 180 && !(loadingSeen && list()->scrollData->gameObject()->activeSelf()); ++i) {
        Frame();
        loadingSeen = loadingSeen || list()->loadingScreen->gameObject()->activeSelf();
        // Frames without a change are passed over, so the opacity of the loading panel is demanded
        // only while cards come and go. The fades before and after that may show it partly
        // transparent.
        if (counts.back() == list()->Cards().size()) continue;
        counts.push_back(list()->Cards().size());
        loadingThroughout = loadingThroughout && list()->loadingScreen->gameObject()->activeSelf() &&
            list()->loadingScreen->alpha() == 1;
    }
    EXPECT_EQ(counts, (std::vector<std::size_t> { 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3 }));
    EXPECT_TRUE(loadingThroughout);
    // The loop ends as soon as the data panel is active, when the loading panel may still be
    // fading out; the extra time leaves one active panel for the last check.
    Run(0.5);
    EXPECT_EQ(CardNames(), (std::vector<std::string> { "Late one", "Other", "Third" }));
    EXPECT_EQ(ActivePanels(*list()), (std::vector<std::string> { "data" }));
}

TEST_F(DataPageTest, ARefreshReusesCardsByIdDestroysTheGoneAndMakesTheNew)
{
    using W = WinStatus;
    fake->delay = 0.1;
    fake->tickets = [](const DateTime&) {
        return Result<FakeDayRepository::Tickets>::Success({ Slip("a", "Alpha", LockingType::Free, { W::Undefined }),
            Slip("b", "Bravo", LockingType::Free, { W::Win, W::Undefined }),
            Slip("c", "Charlie", LockingType::Free, { W::Win }) });
    };
    Begin();
    ShowTickets();
    Run(1.5);
    ASSERT_EQ(CardNames(), (std::vector<std::string> { "Alpha", "Bravo", "Charlie" }));
    auto cards = list()->Cards();
    // Both objects are held from before the refresh so that the cards can be compared by identity
    // later. Indexes 1 and 2 are settled by the names asserted above.
    Platform::Engine::Ref<TicketsPage::ClientTicketPreviewDisplay> bravo = cards[1], charlie = cards[2];

    // Alpha goes, Delta comes, Bravo loses one (its outcome moves it last), Charlie stays.
    fake->tickets = [](const DateTime&) {
        return Result<FakeDayRepository::Tickets>::Success(
            { Slip("b", "Bravo renamed", LockingType::Free, { W::Win, W::Loss }),
                Slip("c", "Charlie", LockingType::Free, { W::Win }),
                Slip("d", "Delta", LockingType::Free, { W::Undefined }) });
    };
    list()->OnRefreshTriggered();
    Run(1);
    EXPECT_EQ(ActivePanels(*list()), (std::vector<std::string> { "data" }));
    cards = list()->Cards();
    // The size is asserted before the cards are indexed, and three cards also mean that Alpha is
    // gone and not merely moved.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->gameObject()->name(), "Delta");
    // Comparing pointers and not texts is what proves reuse, since a newly made card would show
    // the same name. Charlie moves up to the middle: Delta is open, Charlie won and Bravo is now
    // lost.
    EXPECT_EQ(cards[1], charlie.Get());
    // Reused: the object keeps its name, the texts and badge follow the new record.
    EXPECT_EQ(cards[2], bravo.Get());
    EXPECT_EQ(cards[2]->gameObject()->name(), "Bravo");
    EXPECT_EQ(cards[2]->ticketName->text(), "Bravo renamed");
    // The badge counts wins over all outcomes: one win and one loss give "1 / 2". Before the
    // refresh the second outcome was still open.
    EXPECT_EQ(cards[2]->statusText->text(), "1 / 2");
}

TEST_F(DataPageTest, ADayChangeWhileCardsAreMadeStopsThemAndLeavesOnlyTheNewDaysPanel)
{
    fake->delay = 0.1;
    fake->tickets = [](const DateTime& day) {
        if (day == Day(2026, 3, 20)) {
            FakeDayRepository::Tickets five;
            // Five cards leave three still to be made when the test steps in after the second.
            for (int i = 0; i < 5; ++i)
                five.push_back(
                    Slip(std::to_string(i), "Card " + std::to_string(i), LockingType::Free, { WinStatus::Win }));
            return Result<FakeDayRepository::Tickets>::Success(five);
        }
        return Result<FakeDayRepository::Tickets>::Failure(FakeDayRepository::Failure("GetTicketsByDateAsync"));
    };
    Begin();
    ShowTickets();
    // Since one card is made per frame, the count passes through exactly 2, and the run stops
    // there in the middle of the making.
    ASSERT_TRUE(Platform::Engine::Engine::RunUntil([&] { return list()->Cards().size() == 2; }, 3));
    // The capture starts after the first day was loaded, so the counts below belong to the date
    // change alone.
    LogCapture log;
    list()->OnDateChanged(Day(2026, 3, 21));
    Run(1.5);

    // The cancellation passes through two levels, the making of the cards and the date handling
    // around it, and each of them reports it once.
    EXPECT_EQ(log.Count("DisplayDataAsync canceled."), 1);
    EXPECT_EQ(log.Count("Date change handling was canceled."), 1);
    EXPECT_LE(list()->Cards().size(), 2u) << "no card is made after the day changed";
    // The replaced handling touches no panel after its request was replaced: only the failure panel is active,
    // so nothing invisible lies over its try-again button.
    EXPECT_EQ(ActivePanels(*list()), (std::vector<std::string> { "failure" }));
    EXPECT_FLOAT_EQ(list()->failureResponse->alpha(), 1);
}

TEST_F(DataPageTest, TapsOnTilesCardsAndTheShareButtonReportTheirAnalyticsEvents)
{
    auto* firebase = Platform::Engine::GameObject::Create("Firebase")
                         ->AddComponent<BrimwoodFramework::Services::FirebaseSDK::FirebaseServices>();
    firebase->Initialize();
    // Nothing is tapped before Firebase can send; an event raised earlier could be missing from
    // the list compared at the end.
    ASSERT_TRUE(ZentorTests::PumpUntil(
        [] { return BrimwoodFramework::Services::FirebaseSDK::FirebaseServices::CanSendEvents(); }));
    // The name is 150 characters long and the event is expected to carry its first 100, which
    // checks that the parameter is cut. The answer below captures it by reference, so it has to
    // live as long as requests are answered.
    std::string longName(150, 'n');
    fake->delay = 0.1;
    fake->matches = [](const DateTime&) { return Result<FakeDayRepository::Matches>::Success(Twentieth()); };
    fake->tickets = [&](const DateTime&) {
        return Result<FakeDayRepository::Tickets>::Success(
            { Slip("k7", longName, LockingType::Free, { WinStatus::Win }) });
    };
    Begin();
    Run(1);

    // During a tab slide a tap does nothing, not even the click event.
    int clicks = 0;
    Tile("Football")->ClickEvent().AddListener([&] { ++clicks; });
    // The move only starts the slide. The tap follows before any frame has run and so falls into
    // the slide.
    shell->Bar()->MoveToIndex(1);
    Tile("Football")->TriggerClickEvent();
    EXPECT_EQ(clicks, 0);
    Run(1.5);
    shell->Bar()->MoveToIndex(0);
    Run(0.5);
    Tile("Football")->TriggerClickEvent();
    EXPECT_EQ(clicks, 1);
    // These two tiles stand for no single sport, so their events are expected with the VIP
    // parameter only and without a sport type.
    sports()->vipSportContainer->TriggerClickEvent();
    sports()->allEventsSportType->TriggerClickEvent();
    shell->Bar()->MoveToIndex(1);
    Run(0.5);
    ASSERT_EQ(list()->Cards().size(), 1u);
    list()->Cards()[0]->TriggerClickEvent();
    Run(0.5);
    // The tap on the card has opened the preview with ticket k7, which is where the share button
    // gets the id it reports.
    preview.page->shareButton->TriggerClickEvent();

    std::vector<std::pair<std::string, std::map<std::string, std::string>>> sent;
    std::ifstream file(Platform::Firebase::Analytics::FirebaseAnalytics::EventLogPath());
    for (std::string line; std::getline(file, line);) {
        // Each line of the log is parsed on its own with exceptions turned off; a line that is not
        // valid JSON comes back as discarded and is skipped.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded()) continue;
        std::map<std::string, std::string> parameters;
        for (const auto& parameter : json.value("parameters", nlohmann::json::array()))
            parameters[parameter.value("name", "")] = parameter.value("string", std::string("?"));
        sent.emplace_back(json.value("event", std::string()), parameters);
    }
    using Sent = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;
    // The whole list is compared, order included, so it also proves that the tap during the slide
    // reported nothing and that no tap was reported twice.
    EXPECT_EQ(sent,
        (Sent { { "SportDisplayClicked", { { "SportType", "Football" }, { "VIPPredictions", "False" } } },
            { "SportDisplayClicked", { { "VIPPredictions", "True" } } },
            { "SportDisplayClicked", { { "VIPPredictions", "False" } } },
            { "TicketClicked", { { "TicketId", "k7" }, { "TicketName", std::string(100, 'n') } } },
            { "ShareButton", { { "Type", "Tickets" }, { "Id", "k7" } } } }));
}

TEST_F(DataPageTest, AMatchShareSendsItsTeamsAndLinkWithTheScreenAsItsPicture)
{
    fake->matches = [](const DateTime&) { return Result<FakeDayRepository::Matches>::Success(Twentieth()); };
    Begin();
    Run(1);
    auto* share = preview.page->shareButton.Get();
    share->Initialise(Event("m1", SportType::Football, {}));
    // A match without an id leaves the button as it was.
    share->Initialise(MatchClientDto("", Day(2026, 3, 20), CompetitionClientDto("c", "L", {}, {}, nullptr),
        SportType::Football, nullptr, TeamClientDto("A", 0), TeamClientDto("B", 0), {}));
    // The second call carried the teams A and B, so "A vs B" here would mean that the match
    // without an id had replaced the first one.
    EXPECT_EQ(share->ComposedName(), "Arsenal vs Chelsea");
    share->TriggerClickEvent();

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Platform::Native::NativeShare::OutboxFolder()))
        files.push_back(entry.path());
    // A directory is listed in no defined order. After sorting, the picture comes first and the
    // text second, and the indexes below depend on that.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    std::ifstream text(files[1]);
    std::string body((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    // The expected link is built with the same class from the type and the id, so the test pins
    // which match is linked and not how a link is spelled.
    std::string link = Common::DeepLinkingUtils::Domain::DeepLinkingData(
        Common::DeepLinkingUtils::Domain::DeepLinkingType::Matches, "m1")
                           .Url();
    EXPECT_EQ(body, "🔥 Check the insights for this event: Arsenal vs Chelsea.\n" + link);
    std::ifstream picture(files[0], std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
    auto screen = Platform::Render::DecodeJpeg(bytes);
    ASSERT_TRUE(screen) << screen.Error();
    // The picture must have the size of the whole screen, not that of the button or of a single
    // panel.
    EXPECT_EQ(screen->Width(), 1080);
    EXPECT_EQ(screen->Height(), 2340);
}
