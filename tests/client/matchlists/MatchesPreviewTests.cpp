// The matches preview page against the embedded store: entry defaults and titles, the sport filter, the
// in-place refresh (with two sports sharing a competition id), the search button's guards, quick day
// changes, a failed refresh, and leaving the page.

#include "tests/client/matchlists/MatchListsTestSupport.h"

#include "client/fullscreen/custom/MatchesPreviewScene.h"
#include "common/database/domain/Match.h"
#include "platform/firebase/firestore/Firestore.h"

using namespace MatchListsTesting;
using ClientApp::DisplayElements::Matches::CompetitionClientContainer;
using ClientApp::FullScreenElements::Custom::MatchesPreview;
using Common::Database::Utility::MatchesFilterInfo;
namespace Domain = Common::Database::Domain;

namespace {

// The search page as the preview sees it: it keeps what it was opened with.
class SearchPage : public ClientApp::FullScreenElements::Local::FullScreenPage {
public:
    // Replaces what an earlier opening left, so a test reads the latest call: the blocks at index
    // 0 and the filter at index 1.
    void ProcessEntryParameters(const ClientApp::Parameters& parameters) override { received = parameters; }
    ClientApp::Parameters received;
};

// Runs the page's real requests against five seeded matches. Four fall on 14 March, which is today
// here, and one on the 15th. Today therefore gives three blocks, tomorrow one, and the day after
// none, which is how tests reach the no-data panel.
class MatchesPreviewTest : public MatchListsTest {
protected:
    // SearchPage is registered under FullScreen::Searching, so a click on the preview's search
    // button opens it and its parameters can be inspected.
    void BuildMore() override
    {
        preview = ClientApp::FullScreenElements::Custom::AddMatchesPreviewPage(*shell);
        search = shell->AddFullScreenPage<SearchPage>(FullScreen::Searching, "Search", "Search").page;
    }
    void SetUp() override
    {
        MatchListsTest::SetUp();
        StartRepository();
        // Each match has a part to play: m1 and m2 form one block, m3 shares their competition id
        // in another sport, m4 is the one VIP match, and m5 is the one match of tomorrow.
        Seed<Domain::Match>("matches",
            { Stored("m1", 14, 20, "Football", League(), "Real Madrid", "Barcelona"),
                Stored("m2", 14, 18, "Football", League(), "Atletico", "Sevilla"),
                Stored("m3", 14, 19, "Basketball", SameIdOtherSport(), "Real Madrid Baloncesto", "Barca Basket"),
                Stored("m4", 14, 21, "Tennis", Tour(), "Alcaraz", "Sinner", "LockedWithVip"),
                Stored("m5", 15, 16, "Football", League(), "Valencia", "Betis") });
        // The sink captures this fixture, so it has to be removed before the fixture goes away.
        // TearDown does that with the returned handle.
        logSink = Platform::Engine::Log::AddSink([this](const Platform::Engine::LogEntry& entry) {
            logs.push_back(entry.Message);
        });
    }
    void TearDown() override
    {
        // Comes before the base teardown, so messages logged during that teardown are no longer
        // collected.
        Platform::Engine::Log::RemoveSink(logSink);
        MatchListsTest::TearDown();
    }

    static Domain::Competition League()
    {
        return { std::string("c1"), std::string("LaLiga"), std::string("Spain"), std::string("ES"), std::string("Europe") };
    }
    // A basketball league stored under the football league's id.
    static Domain::Competition SameIdOtherSport()
    {
        // The id equals League's while the name differs. Grouping by id alone would merge these
        // basketball matches into the LaLiga block.
        return { std::string("c1"), std::string("Liga ACB"), std::string("Spain"), std::string("ES"),
            std::string("Europe") };
    }
    // A competition without a country: the name is empty and the code is absent.
    static Domain::Competition Tour()
    {
        return { std::string("c7"), std::string("ATP Indian Wells"), std::string(), std::nullopt,
            std::string("North America") };
    }
    // The tier text sets both the prediction's tier and the match's VIP flag, so the two agree.
    // With "LockedWithVip", m4 gets a VIP prediction "m4-p" and a true flag; with the default
    // "Free" the flag is false.
    static Domain::Match Stored(std::string id, int day, int hour, const char* sport, Domain::Competition competition,
        const char* one, const char* two, const char* tier = "Free")
    {
        std::vector<Domain::Prediction> tips { Domain::Prediction(
            id + "-p", std::string("Both teams to score"), std::string(tier), std::string("Undefined")) };
        return Domain::Match(id, "p-" + id, Utc(2026, 3, day, hour), std::move(competition), std::string(sport),
            Domain::Team(std::string(one), std::string(one), 0, std::nullopt),
            Domain::Team(std::string(two), std::string(two), 0, std::nullopt), std::string(tier) == "LockedWithVip",
            std::move(tips));
    }

    // The run is long enough for the opening and its read to finish. A test that wants to see the
    // loading panel calls ShowFullScreen itself and advances a frame or two.
    void Open(const ClientApp::Parameters& parameters = {})
    {
        FullScreenManager::Instance()->ShowFullScreen(FullScreen::MatchesPreview, false, {}, parameters);
        Run(1.5);
    }
    MatchesPreview* page() const { return preview.page; }
    std::vector<std::string> ActivePanels() const { return MatchListsTesting::ActivePanels(*page()); }
    // Describes the blocks in page order, for example "LaLiga(2)" for a block with two rows. The
    // number counts rows whether or not they are active.
    std::vector<std::string> Blocks() const
    {
        std::vector<std::string> names;
        for (auto* block : page()->Containers())
            names.push_back(block->gameObject()->name() + "(" + std::to_string(block->Rows().size()) + ")");
        return names;
    }
    // Gives null when no block has the name. Two blocks of the same name would yield the first.
    CompetitionClientContainer* Block(const std::string& name) const
    {
        for (auto* block : page()->Containers())
            if (block->gameObject()->name() == name) return block;
        return nullptr;
    }
    // Compares whole messages, so a changed wording in the page fails the test that looks for it.
    bool Logged(const std::string& text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }
    // Sets the fault on the database of each region in kRegions, so it doesn't matter which one a
    // request goes to. The predicate accepts whatever operation it is given, and the fault stays
    // on until the call with false.
    static void FailReads(bool fail)
    {
        for (auto region : kRegions) {
            if (fail)
                Platform::Firebase::Firestore::Firestore::InjectFault(DbId(region),
                    Platform::Firebase::Firestore::ErrorCode::Unavailable,
                    [](const Platform::Firebase::Firestore::FirestoreOperation&) { return true; });
            else
                Platform::Firebase::Firestore::Firestore::ClearFaults(DbId(region));
        }
    }

    ClientApp::Shell::FullScreenPageFrame<MatchesPreview> preview;
    SearchPage* search { nullptr };
    std::vector<std::string> logs;
    int logSink { 0 };
};

} // namespace

TEST_F(MatchesPreviewTest, EntryTakesItsFilterOrTodayAndTitlesThePage)
{
    // Read once, so the cases and their expectations are built from the same day.
    const DateTime today = DateTime::Today();
    struct Case {
        const char* what;
        ClientApp::Parameters parameters;
        std::string title;
        DateTime day;
        bool vip;
        std::vector<SportType> sports;
        std::vector<std::string> blocks;
    };
    // The first two cases are the fallbacks: a missing parameter and one of the wrong type both
    // give today, no VIP limit and no sport limit. The blocks come in the order football, tennis,
    // basketball, which is neither alphabetical nor the order of the competition ids.
    const Case cases[] = {
        { "no parameters", {}, "Events", today, false, {},
            { "LaLiga(2)", "ATP Indian Wells(1)", "Liga ACB(1)" } },
        { "not a filter", { 7 }, "Events", today, false, {}, { "LaLiga(2)", "ATP Indian Wells(1)", "Liga ACB(1)" } },
        { "a VIP tile", { MatchesFilterInfo(today, true, std::nullopt) }, "VIP Events", today, true, {},
            { "ATP Indian Wells(1)" } },
        { "one sport", { MatchesFilterInfo(today, false, std::vector { SportType::Basketball }) }, "Events", today,
            false, { SportType::Basketball }, { "Liga ACB(1)" } },
        { "tomorrow", { MatchesFilterInfo(today.AddDays(1), false, std::nullopt) }, "Events", today.AddDays(1), false,
            {}, { "LaLiga(1)" } },
    };
    // The cases reuse one page, so each opening also has to shed the filter before it. After the
    // VIP case the title must be "Events" again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.parameters);
        EXPECT_EQ(page()->pageTitleText->text(), c.title);
        // An assertion rather than an expectation, because the lines below dereference the filter.
        ASSERT_TRUE(page()->FilterInfo());
        EXPECT_EQ(page()->FilterInfo()->LocalDate().Date(), c.day.Date());
        // The date picker and the filter are separate state and have to name the same day after
        // entry.
        EXPECT_EQ(page()->CurrentDate().Date(), c.day.Date());
        EXPECT_EQ(page()->FilterInfo()->HasVipPredictions(), c.vip);
        // A filter made with no sport list reads back as an empty list, which means no limit on
        // sports.
        EXPECT_EQ(page()->FilterInfo()->SportTypes(), c.sports);
        EXPECT_EQ(page()->sportTypeFilter->SelectedSports(), c.sports);
        EXPECT_EQ(ActivePanels(), std::vector<std::string> { "data" });
        EXPECT_EQ(Blocks(), c.blocks);
        FullScreenManager::Instance()->CloseFullScreen(FullScreen::MatchesPreview);
        // The closing has to finish before the blocks are counted and before the next case opens
        // the page.
        Run(0.6);
        EXPECT_TRUE(page()->Containers().empty()) << "leaving the page removes its blocks";
    }
}

TEST_F(MatchesPreviewTest, SportFilterReloadsTheDayWithTheChosenSports)
{
    Open({ MatchesFilterInfo(DateTime::Today(), false, std::nullopt) });
    // Sets the sports on the button directly, without the modal. The page has to notice the change
    // and start the reload by itself.
    page()->sportTypeFilter->UpdateData({ SportType::Tennis, SportType::Basketball });
    // Short enough to catch the request still running; the longer run below waits for its result.
    Run(0.15);
    EXPECT_EQ(ActivePanels(), std::vector<std::string> { "loading" }) << "a full reload";
    Run(1.5);
    EXPECT_EQ(Blocks(), (std::vector<std::string> { "ATP Indian Wells(1)", "Liga ACB(1)" }));
    EXPECT_EQ(page()->FilterInfo()->SportTypes(), (std::vector { SportType::Tennis, SportType::Basketball }));
    EXPECT_EQ(page()->FilterInfo()->LocalDate().Date(), DateTime::Today().Date());

    // A new day keeps the sports.
    page()->OnDateChanged(DateTime::Today().AddDays(1));
    Run(1.5);
    // Tomorrow's one match is football. If the sports had been lost with the day change, LaLiga(1)
    // would show instead of the no-data panel.
    EXPECT_EQ(ActivePanels(), std::vector<std::string> { "noData" });
    EXPECT_EQ(page()->FilterInfo()->SportTypes(), (std::vector { SportType::Tennis, SportType::Basketball }));
}

TEST_F(MatchesPreviewTest, RefreshKeepsEveryBlockOfTwoSportsThatShareACompetitionId)
{
    Open();
    // Stops here if a block is missing, since the lookups below are dereferenced without a null
    // check.
    ASSERT_EQ(Blocks(), (std::vector<std::string> { "LaLiga(2)", "ATP Indian Wells(1)", "Liga ACB(1)" }));
    // Ref handles are used because they turn false once their object is destroyed, which the last
    // checks rely on. A raw pointer couldn't tell.
    Platform::Engine::Ref<CompetitionClientContainer> football = Block("LaLiga");
    Platform::Engine::Ref<CompetitionClientContainer> basketball = Block("Liga ACB");
    Platform::Engine::Ref<CompetitionClientContainer> tennis = Block("ATP Indian Wells");
    // A handle to one row of a match that stays in the list. It has to remain valid through the
    // refresh.
    auto footballRow = football->Rows()[0];

    // A third football match arrives; the tennis match moves to another competition.
    Seed<Domain::Match>("matches",
        { Stored("m6", 14, 22, "Football", League(), "Girona", "Villarreal"),
            Stored("m4", 14, 21, "Tennis",
                Domain::Competition(std::string("c8"), std::string("WTA Miami"), std::string(), std::nullopt,
                    std::string("North America")),
                "Alcaraz", "Sinner", "LockedWithVip") });
    // The store now holds m4 under its old id but in competition c8 instead of c7, so the refresh
    // must drop one block, add another, and grow LaLiga from two rows to three.
    page()->OnRefreshTriggered();
    // Checked with no frame in between: the button has to be blocked within the call itself, or a
    // quick click could still open the search over a list that is changing.
    EXPECT_FALSE(page()->searchFilter->IsInteractable()) << "no search while the refresh runs";
    Run(1.5);

    // The new tennis competition takes the place of the old one between football and basketball.
    EXPECT_EQ(Blocks(), (std::vector<std::string> { "LaLiga(3)", "WTA Miami(1)", "Liga ACB(1)" }));
    // Compares addresses: the same block object has to be there, not a rebuilt one of the same
    // name.
    EXPECT_EQ(Block("LaLiga"), football.Get()) << "updated in place";
    EXPECT_EQ(Block("Liga ACB"), basketball.Get());
    EXPECT_EQ(basketball->Rows().size(), 1u);
    // The basketball block keeps its own match m3. Matching old blocks to new data by competition
    // id alone would have handed it the football matches.
    EXPECT_EQ(basketball->Matches()[0].Id(), "m3");
    std::vector<std::string> ids;
    for (const auto& match : football->Matches()) ids.push_back(match.Id());
    // Sorted first, because this check is about which matches the block holds and not about their
    // order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string> { "m1", "m2", "m6" }));
    EXPECT_TRUE(footballRow) << "a kept match keeps its row";
    EXPECT_FALSE(tennis) << "the competition the match left is gone";
    EXPECT_TRUE(page()->searchFilter->IsInteractable());
    EXPECT_EQ(ActivePanels(), std::vector<std::string> { "data" });
}

TEST_F(MatchesPreviewTest, SearchButtonOpensTheSearchOnlyOverAShownList)
{
    // Open would run past the loading state, so the page is shown directly and advanced by two
    // frames.
    FullScreenManager::Instance()->ShowFullScreen(FullScreen::MatchesPreview);
    Frame(2);
    ASSERT_EQ(ActivePanels(), std::vector<std::string> { "loading" });
    // This click has to be dropped, not kept for later: the run below lets the list finish
    // loading, and the search must still be closed.
    page()->searchFilter->TriggerClickEvent();
    Run(1.5);
    EXPECT_FALSE(IsOpen(FullScreen::Searching)) << "nothing while loading";

    page()->searchFilter->TriggerClickEvent();
    Run(0.5);
    ASSERT_TRUE(IsOpen(FullScreen::Searching));
    auto* blocks = ClientApp::ParameterAt<std::vector<CompetitionClientContainer*>>(search->received, 0);
    auto* filter = ClientApp::ParameterAt<MatchesFilterInfo>(search->received, 1);
    // Both lookups give pointers that are null when the parameter isn't of the asked type, so this
    // also checks the kind and order of what the page handed over.
    ASSERT_TRUE(blocks && filter);
    // Three blocks, not four matches: the list is handed over by competition.
    EXPECT_EQ(blocks->size(), 3u);
    EXPECT_EQ(filter->LocalDate().Date(), DateTime::Today().Date());
    FullScreenManager::Instance()->CloseFullScreen(FullScreen::Searching);
    Run(0.6);

    // A day without matches: the no-data panel, and nothing to search.
    page()->OnDateChanged(DateTime::Today().AddDays(2));
    Run(1.5);
    ASSERT_EQ(ActivePanels(), std::vector<std::string> { "noData" });
    // The page isn't loading now, so it is the missing list that has to stop the search.
    page()->searchFilter->TriggerClickEvent();
    Run(0.5);
    EXPECT_FALSE(IsOpen(FullScreen::Searching));
}

TEST_F(MatchesPreviewTest, AFailedRefreshKeepsTheFilterAndFreesTheSearchButton)
{
    Open({ MatchesFilterInfo(DateTime::Today(), false, std::vector { SportType::Football }) });
    ASSERT_EQ(Blocks(), std::vector<std::string> { "LaLiga(2)" });
    // Set after the first load, so the refresh fails over a list that is already showing.
    FailReads(true);
    page()->OnRefreshTriggered();
    Run(1.5);
    EXPECT_EQ(ActivePanels(), std::vector<std::string> { "failure" });
    // The refresh blocked the button when it started, so the failure path has to free it just as
    // success does.
    EXPECT_TRUE(page()->searchFilter->IsInteractable());
    // The failed request must not reset the filter, because the retry below depends on it.
    EXPECT_EQ(page()->FilterInfo()->SportTypes(), std::vector { SportType::Football });
    EXPECT_EQ(page()->FilterInfo()->LocalDate().Date(), DateTime::Today().Date());

    // Try again asks for the picker's day with the same sports.
    FailReads(false);
    // The fault has been cleared by now; otherwise the retry would only show the failure panel
    // again.
    page()->tryAgainButtons[0]->TriggerClickEvent();
    Run(1.5);
    EXPECT_EQ(ActivePanels(), std::vector<std::string> { "data" });
    // One block rather than three shows that the retry still asked for football alone.
    EXPECT_EQ(Blocks(), std::vector<std::string> { "LaLiga(2)" });
}

TEST_F(MatchesPreviewTest, TwoQuickDayChangesEndWithTheSecondDay)
{
    Open();
    // No time runs between the two calls, so the first request is still pending when the second
    // replaces it.
    page()->OnDateChanged(DateTime::Today().AddDays(2));
    page()->OnDateChanged(DateTime::Today().AddDays(1));
    Run(2);
    EXPECT_TRUE(Logged("Date change handling was canceled."));
    EXPECT_EQ(page()->FilterInfo()->LocalDate().Date(), DateTime::Today().AddDays(1).Date());
    EXPECT_EQ(ActivePanels(), std::vector<std::string> { "data" });
    // The order of the days matters: the first has no matches, so a late answer for it would show
    // the no-data panel in place of this block.
    EXPECT_EQ(Blocks(), std::vector<std::string> { "LaLiga(1)" });

    // Leaving mid-request cancels it; reopening starts from hidden panels.
    page()->OnDateChanged(DateTime::Today());
    // Follows the day change with no frame between, so the page is left while its request is
    // running.
    FullScreenManager::Instance()->CloseFullScreen(FullScreen::MatchesPreview);
    Run(1);
    EXPECT_FALSE(page()->HasCancellationSource());
    // Run has given the abandoned request time to answer; its result must not add blocks to the
    // closed page.
    EXPECT_TRUE(page()->Containers().empty());
    FullScreenManager::Instance()->ShowFullScreen(FullScreen::MatchesPreview);
    Frame();
    // The page was last showing data, so that panel has to be hidden again for loading to stand
    // alone.
    EXPECT_EQ(ActivePanels(), std::vector<std::string> { "loading" });
    Run(1.5);
    EXPECT_EQ(Blocks().size(), 3u);
}
