// The VIP events tab and the search page against the embedded store: what the VIP list keeps while the user
// visits other tabs (day, sports, blocks, a request in flight) and what it asks for; the search page's
// filtering of its own copies, which never reaches the blocks of the page that opened it, its fallbacks, its
// reopening and its focus.

#include "tests/client/matchlists/MatchListsTestSupport.h"

#include "client/fullscreen/custom/MatchesPreviewScene.h"
#include "client/fullscreen/custom/SearchingScene.h"
#include "common/database/domain/Match.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"

using namespace MatchListsTesting;
using ClientApp::DisplayElements::Matches::CompetitionClientContainer;
using ClientApp::FullScreenElements::Custom::SearchingOrchestrator;
using ClientApp::Navigation::Custom::Local::VipEventsPage;
using Common::Database::Utility::MatchesFilterInfo;
using Platform::Engine::Ref;
namespace Domain = Common::Database::Domain;

namespace {

// Object paths for Tap, which depend on the names the shell gives to its tabs and pages.
const std::string VipTab = "Canvas/Main/NavigationBar/Tabs/VIP";
const std::string SportsTab = "Canvas/Main/NavigationBar/Tabs/Sports";
const std::string VipList = "Canvas/Main/Pages/VIP events/Content/VipEvents/";

// "name(shown rows/rows)" per block, hidden blocks marked with a leading "-".
std::vector<std::string> Describe(const std::vector<CompetitionClientContainer*>& blocks)
{
    std::vector<std::string> out;
    for (auto* block : blocks) {
        int shown = 0;
        // Adds one for a row that exists and is active; the null check comes first because a row
        // handle may be empty. A block showing one of its two rows reads "LaLiga(1/2)", and a
        // hidden block with one hidden row reads "-ATP Indian Wells(0/1)".
        for (const auto& row : block->Rows()) shown += row && row->gameObject()->activeSelf();
        out.push_back(std::string(block->gameObject()->activeSelf() ? "" : "-") + block->gameObject()->name() + "(" +
            std::to_string(shown) + "/" + std::to_string(block->Rows().size()) + ")");
    }
    return out;
}

// Puts the VIP tab, the matches preview and the search page in one shell over the same seeded
// store, so a test can open the search from either list or hand it blocks of its own.
class VipAndSearchTest : public MatchListsTest {
protected:
    // Asks the base fixture for the VIP tab, which list() then reads.
    bool WithVipTab() const override { return true; }
    void BuildMore() override
    {
        preview = ClientApp::FullScreenElements::Custom::AddMatchesPreviewPage(*shell);
        search = ClientApp::FullScreenElements::Custom::AddSearchingPage(*shell);
    }
    void SetUp() override
    {
        MatchListsTest::SetUp();
        StartRepository();
        // Today (14 March): two VIP matches in LaLiga, one in tennis, a free-only football match; tomorrow one
        // VIP basketball match.
        Seed<Domain::Match>("matches",
            { Stored("m1", 14, 20, "Football", League(), "Real Madrid", "Barcelona", true),
                Stored("m2", 14, 18, "Football", League(), "Atletico", "Sevilla", true),
                Stored("m3", 14, 19, "Football", League(), "Girona", "Betis", false),
                Stored("m4", 14, 21, "Tennis", Tour(), "Alcaraz", "Sinner", true),
                Stored("m5", 15, 23, "Basketball", Nba(), "Lakers", "Celtics", true) });
        // Recording starts after the seeding. Tests take AllOperations before and after a step and
        // compare the two, rather than expecting a fixed number of reads.
        RecordOperations();
        shell->Bar()->OnServicesInitialised();
        Run(0.5);
    }

    static Domain::Competition League()
    {
        return { std::string("c1"), std::string("LaLiga"), std::string("Spain"), std::string("ES"), std::string("Europe") };
    }
    static Domain::Competition Tour()
    {
        return { std::string("c7"), std::string("ATP Indian Wells"), std::string(), std::nullopt,
            std::string("North America") };
    }
    static Domain::Competition Nba()
    {
        return { std::string("c9"), std::string("NBA"), std::string("USA"), std::string("US"),
            std::string("North America") };
    }
    // A match of March `day` at `hour` UTC with a free prediction and, when `vip`, a VIP one.
    static Domain::Match Stored(std::string id, int day, int hour, const char* sport, Domain::Competition competition,
        const char* one, const char* two, bool vip)
    {
        std::vector<Domain::Prediction> tips { Domain::Prediction(
            id + "-free", std::string("Both teams to score"), std::string("Free"), std::string("Undefined")) };
        // A VIP match carries a free prediction as well. That lets a test see whether the VIP list
        // strips it, which a match with a single VIP prediction couldn't show.
        if (vip)
            tips.emplace_back(id + "-vip", std::string("Over 2.5 goals"), std::string("LockedWithVip"),
                std::string("Undefined"));
        // The match's VIP flag and the extra prediction come from the same argument, so they can't
        // disagree.
        return Domain::Match(id, "p-" + id, Utc(2026, 3, day, hour), std::move(competition), std::string(sport),
            Domain::Team(std::string(one), std::string(one), 0, std::nullopt),
            Domain::Team(std::string(two), std::string(two), 0, std::nullopt), vip, std::move(tips));
    }

    VipEventsPage* list() const { return vip.events; }
    SearchingOrchestrator* searching() const { return search.page; }
    std::vector<std::string> VipPanels() const { return ActivePanels(*list()); }
    // The run covers the first visit's read. Tests that need the loading state tap the tab
    // themselves and advance two frames.
    void ShowVipTab()
    {
        Tap(VipTab);
        Run(1.5);
    }
    // Opens the search without a page behind it, so a test chooses the blocks and the filter
    // itself.
    void OpenSearch(const ClientApp::Parameters& parameters)
    {
        FullScreenManager::Instance()->ShowFullScreen(FullScreen::Searching, false, {}, parameters);
        Run(0.5);
    }
    void CloseSearch()
    {
        FullScreenManager::Instance()->CloseFullScreen(FullScreen::Searching);
        Run(0.6);
    }
    Platform::UI::InputField* Field() const
    {
        return search.object->GetComponentInChildren<Platform::UI::InputField>(true);
    }
    bool NoResultsShown() const { return searching()->noResults->activeSelf(); }
    ClientApp::ModalsElements::Custom::SportTypeFilteringButton* SportButton() const
    {
        return search.object->GetComponentInChildren<ClientApp::ModalsElements::Custom::SportTypeFilteringButton>(true);
    }

    ClientApp::Shell::FullScreenPageFrame<ClientApp::FullScreenElements::Custom::MatchesPreview> preview;
    ClientApp::Shell::FullScreenPageFrame<SearchingOrchestrator> search;
};

} // namespace

// VIP events tab ------------------------------------------------------------------------------------------------

TEST_F(VipAndSearchTest, VipListStartsAtTheFirstVisitWithTheStartingDayVipOnlyAndEverySport)
{
    // The services are up at this point, so an eager page would already have its filter. It has to
    // wait for the first tap on the tab.
    EXPECT_FALSE(list()->FilterInfo()) << "nothing is read before the tab is visited";
    const int before = AllOperations();
    ShowVipTab();
    EXPECT_GT(AllOperations(), before);

    ASSERT_TRUE(list()->FilterInfo());
    EXPECT_EQ(list()->FilterInfo()->LocalDate().Date(), DateTime::Today().Date());
    EXPECT_TRUE(list()->FilterInfo()->HasVipPredictions());
    // An empty list stands for no limit on sports, not for no sports.
    EXPECT_TRUE(list()->FilterInfo()->SportTypes().empty());
    EXPECT_TRUE(list()->sportTypeFilter->SelectedSports().empty());
    EXPECT_EQ(VipPanels(), std::vector<std::string> { "data" });
    // LaLiga has three matches today, but m3 has no VIP prediction and is left out, which gives
    // two rows. The basketball match belongs to tomorrow.
    EXPECT_EQ(Describe(list()->Containers()), (std::vector<std::string> { "LaLiga(2/2)", "ATP Indian Wells(1/1)" }));
    // Each match comes reduced to its VIP predictions.
    for (auto* block : list()->Containers())
        for (const auto& match : block->Matches())
            for (const auto& prediction : match.Predictions())
                EXPECT_EQ(prediction.LockingType(), LockingType::LockedWithVip) << match.Id();
}

TEST_F(VipAndSearchTest, VipListKeepsItsDaySportsAndBlocksAcrossTabVisits)
{
    ShowVipTab();
    // Tomorrow, then two sports: each a full reload that keeps the rest of the filter.
    Tap(VipList + "DatePicker/Forward");
    Run(1.5);
    EXPECT_EQ(Describe(list()->Containers()), std::vector<std::string> { "NBA(1/1)" });
    // Tomorrow has no tennis match, so the block stays the same while the filter changes. The
    // sports therefore have to be checked on the filter and the button.
    list()->sportTypeFilter->UpdateData({ SportType::Basketball, SportType::Tennis });
    Run(1.5);
    // The same checks run before leaving the tab and after coming back, and the trace says which
    // pass failed. The assertion inside returns from the lambda only.
    const auto Check = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(list()->FilterInfo());
        EXPECT_EQ(list()->FilterInfo()->LocalDate().Date(), DateTime::Today().AddDays(1).Date());
        EXPECT_EQ(list()->CurrentDate().Date(), DateTime::Today().AddDays(1).Date());
        EXPECT_TRUE(list()->FilterInfo()->HasVipPredictions());
        EXPECT_EQ(list()->FilterInfo()->SportTypes(), (std::vector { SportType::Basketball, SportType::Tennis }));
        EXPECT_EQ(list()->sportTypeFilter->SelectedSports(), (std::vector { SportType::Basketball, SportType::Tennis }));
        EXPECT_EQ(VipPanels(), std::vector<std::string> { "data" });
        EXPECT_EQ(Describe(list()->Containers()), std::vector<std::string> { "NBA(1/1)" });
    };
    Check("after the sports");
    // Taken after the sport change, because a full reload replaces the blocks. The handle serves
    // twice: first to show that the block survives a visit elsewhere, then that a reload destroys
    // it.
    Ref<CompetitionClientContainer> block = list()->Containers().front();

    // Away and back: the same blocks, and no new read.
    Tap(SportsTab);
    Run(1);
    // Counted while the other tab is showing, after a second has passed, so what that tab reads on
    // arrival isn't blamed on the return.
    const int before = AllOperations();
    ShowVipTab();
    Check("back on the tab");
    EXPECT_EQ(AllOperations(), before) << "coming back reads nothing";
    // An equal name and row count wouldn't rule out a rebuild, so the object itself is compared.
    EXPECT_EQ(list()->Containers().front(), block.Get()) << "the blocks were kept, not rebuilt";

    // A read started just before leaving goes on and its result shows on the return.
    list()->sportTypeFilter->UpdateData({});
    // Left with no frame in between, so the read has just begun. Leaving a tab has to let it
    // finish, whereas closing the matches preview cancels its request.
    Tap(SportsTab);
    Run(1.5);
    ShowVipTab();
    EXPECT_EQ(VipPanels(), std::vector<std::string> { "data" });
    // The new block reads "NBA(1/1)" just like the old one, so the destroyed handle is what proves
    // that the result was applied.
    EXPECT_FALSE(block) << "the reload replaced the blocks";
    EXPECT_EQ(Describe(list()->Containers()), std::vector<std::string> { "NBA(1/1)" });
    EXPECT_TRUE(list()->FilterInfo()->SportTypes().empty());
    // Clearing the sports must not clear the VIP limit with them.
    EXPECT_TRUE(list()->FilterInfo()->HasVipPredictions());
}

TEST_F(VipAndSearchTest, VipSearchButtonOpensTheSearchOverTheShownListOnly)
{
    // ShowVipTab would run past the loading state, so the tab is tapped directly and advanced by
    // two frames.
    Tap(VipTab);
    Frame(2);
    ASSERT_EQ(VipPanels(), std::vector<std::string> { "loading" });
    // This click is lost for good: the list finishes loading in the run below, and the search must
    // not open late.
    list()->searchFilter->TriggerClickEvent();
    Run(1.5);
    EXPECT_FALSE(IsOpen(FullScreen::Searching)) << "nothing while loading";

    list()->searchFilter->TriggerClickEvent();
    Run(0.5);
    ASSERT_TRUE(IsOpen(FullScreen::Searching));
    EXPECT_EQ(Describe(searching()->Copies()), (std::vector<std::string> { "LaLiga(2/2)", "ATP Indian Wells(1/1)" }));
    // Compares ids and not blocks, because the search page shows copies of its own.
    EXPECT_EQ(searching()->Copies().front()->Matches().front().Id(), list()->Containers().front()->Matches().front().Id());
    CloseSearch();

    // Two days on there is nothing: the no-data panel, and no search.
    list()->OnDateChanged(DateTime::Today().AddDays(2));
    // Nothing is seeded for 16 March, so the page is done loading but has no list to search.
    Run(1.5);
    ASSERT_EQ(VipPanels(), std::vector<std::string> { "noData" });
    list()->searchFilter->TriggerClickEvent();
    Run(0.5);
    EXPECT_FALSE(IsOpen(FullScreen::Searching));
}

// Search page ---------------------------------------------------------------------------------------------------

TEST_F(VipAndSearchTest, SearchFiltersItsCopiesByWordsAndSportsAndNeverTheOpenersBlocks)
{
    auto* laLiga = MakeBlock({ Match("a", "Real Madrid", "Barcelona"), Match("b", "Atletico", "Sevilla") });
    // The copies are described by object name too, so the checks below also need them to take over
    // the name of the block they were made from.
    laLiga->gameObject()->SetName("LaLiga");
    auto* atp = MakeBlock({ Match("c", "Alcaraz", "Sinner", { {} }, 0, 21, SportType::Tennis,
        { "c7", "ATP Indian Wells", std::nullopt, std::string("North America"), nullptr }) });
    atp->gameObject()->SetName("ATP Indian Wells");
    // The opener hides a row of its own: the copy still gets every match, hidden ones included.
    laLiga->FilterByString(std::string("sevilla"));
    // A snapshot with the opener's own filter in place, which leaves one of LaLiga's two rows
    // showing. Later checks compare with this state and not with a fully shown block.
    const std::vector<std::string> opener = Describe({ laLiga, atp });

    OpenSearch({ std::vector<CompetitionClientContainer*> { laLiga, atp },
        MatchesFilterInfo(DateTime::Today(), false, std::nullopt) });
    EXPECT_EQ(Describe(searching()->Copies()), (std::vector<std::string> { "LaLiga(2/2)", "ATP Indian Wells(1/1)" }));
    EXPECT_FALSE(NoResultsShown());

    struct Case {
        const char* text;
        std::vector<SportType> sports;
        std::vector<std::string> copies;
        bool noResults;
    };
    // Case is ignored, part of a word is enough, and each word has to be found in the same match:
    // "MADRID barcel" finds Real Madrid against Barcelona, while "real sinner" finds nothing
    // because its words fit different matches. A competition name brings in its whole block. Text
    // and sports both have to fit, so "real" with tennis is empty. A block left without rows is
    // hidden, and the no-results notice appears when no block is left.
    const Case cases[] = {
        { "real", {}, { "LaLiga(1/2)", "-ATP Indian Wells(0/1)" }, false },
        { "MADRID barcel", {}, { "LaLiga(1/2)", "-ATP Indian Wells(0/1)" }, false },
        { "laliga", {}, { "LaLiga(2/2)", "-ATP Indian Wells(0/1)" }, false },
        { "real sinner", {}, { "-LaLiga(0/2)", "-ATP Indian Wells(0/1)" }, true },
        { "zzz", {}, { "-LaLiga(0/2)", "-ATP Indian Wells(0/1)" }, true },
        { "", {}, { "LaLiga(2/2)", "ATP Indian Wells(1/1)" }, false },
        { "", { SportType::Tennis }, { "-LaLiga(0/2)", "ATP Indian Wells(1/1)" }, false },
        { "real", { SportType::Tennis }, { "-LaLiga(0/2)", "-ATP Indian Wells(0/1)" }, true },
        { "", { SportType::Hockey }, { "-LaLiga(0/2)", "-ATP Indian Wells(0/1)" }, true },
        { "", { SportType::Football, SportType::Tennis }, { "LaLiga(2/2)", "ATP Indian Wells(1/1)" }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" with " + std::to_string(c.sports.size()) + " sports");
        // Each case sets both the text and the sports, so none depends on what the one before
        // left. The empty text after "zzz" also checks that hidden rows and blocks come back.
        Field()->SetText(c.text);
        searching()->FilterBySportTypes(c.sports);
        EXPECT_EQ(Describe(searching()->Copies()), c.copies);
        EXPECT_EQ(NoResultsShown(), c.noResults);
        // Checked after every change: a copy that shared rows with its source would show up here.
        EXPECT_EQ(Describe({ laLiga, atp }), opener) << "the opener's blocks are untouched";
    }

    // Closing removes the copies; the opener's blocks stay as they were.
    CloseSearch();
    EXPECT_TRUE(searching()->Copies().empty());
    // Checked on the parent as well, since a copy could drop out of the list and still stay in the
    // scene.
    EXPECT_EQ(searching()->spawnTransform->childCount(), 0u);
    EXPECT_EQ(Describe({ laLiga, atp }), opener);
}

TEST_F(VipAndSearchTest, SearchPutsTheListBackToItsTopAtEachFilterChange)
{
    std::vector<MatchClientDto> matches;
    // Twenty matches make the list longer than its view; with a few there would be nothing to
    // scroll.
    for (int i = 0; i < 20; ++i)
        matches.push_back(Match("m" + std::to_string(i), "Home " + std::to_string(i), "Away " + std::to_string(i)));
    // Only the blocks are passed. The filter is optional, and without it the list still opens.
    OpenSearch({ std::vector<CompetitionClientContainer*> { MakeBlock(matches) } });
    auto* scroll = search.object->GetComponentInChildren<Platform::UI::ScrollRect>(true);
    // Each text fits all twenty matches, so the list keeps its length and can't reach the top
    // merely by shrinking. Each also differs from the one before, so it counts as a change.
    for (const char* text : { "home", "away", "" }) {
        SCOPED_TRACE(text);
        scroll->SetVerticalNormalizedPosition(0);
        Frame();
        // Makes sure the list really left the top, where 1 is the top and 0 the bottom. Otherwise
        // the check below would pass without a reset.
        ASSERT_LT(scroll->verticalNormalizedPosition(), 0.5f);
        Field()->SetText(text);
        // No frame runs in between, so the text change itself has to move the list.
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    }
    EXPECT_FALSE(NoResultsShown());
}

TEST_F(VipAndSearchTest, SearchReopensWithFreshCopiesAnEmptyFieldAndTheOpenersSports)
{
    // From the VIP tab, then a search that leaves text in the field.
    ShowVipTab();
    list()->searchFilter->TriggerClickEvent();
    // One frame after the click the page is still fading in, and the run below carries it past the
    // end of the fade.
    Frame();
    EXPECT_FALSE(Field()->isFocused()) << "no focus before the fade-in has ended";
    Run(0.5);
    EXPECT_TRUE(Field()->isFocused());
    Field()->SetText("alcaraz");
    EXPECT_EQ(Describe(searching()->Copies()), (std::vector<std::string> { "-LaLiga(0/2)", "ATP Indian Wells(1/1)" }));
    // The text is left in the field on purpose, so the next opening has to clear it.
    CloseSearch();

    // From the matches preview over one sport: its blocks, an empty field, the button on the preview's sports,
    // and no row hidden by them.
    FullScreenManager::Instance()->ShowFullScreen(FullScreen::MatchesPreview, false, {},
        { MatchesFilterInfo(DateTime::Today(), false, std::vector { SportType::Football }) });
    Run(1.5);
    preview.page->searchFilter->TriggerClickEvent();
    Run(0.5);
    ASSERT_TRUE(IsOpen(FullScreen::Searching));
    // Three rows, since the preview isn't limited to VIP matches and includes m3. The tennis copy
    // from the search before must be gone.
    EXPECT_EQ(Describe(searching()->Copies()), std::vector<std::string> { "LaLiga(3/3)" });
    EXPECT_EQ(Field()->text(), "");
    // The second parameter reaches the button, so the user sees the limit the list was opened
    // with.
    EXPECT_EQ(SportButton()->SelectedSports(), std::vector { SportType::Football });
    EXPECT_FALSE(NoResultsShown());
}

TEST_F(VipAndSearchTest, SearchWithoutUsableParametersShowsAnEmptyListUntilTheFirstFilterChange)
{
    struct Case {
        const char* what;
        ClientApp::Parameters parameters;
    };
    // Covers nothing at all, two values of the wrong kinds, and a proper but empty block list
    // without a filter. The page has to open in each case.
    const Case cases[] = { { "none", {} }, { "of other kinds", { 7, std::string("x") } },
        { "an empty list", { std::vector<CompetitionClientContainer*> {} } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenSearch(c.parameters);
        ASSERT_TRUE(IsOpen(FullScreen::Searching));
        EXPECT_TRUE(searching()->Copies().empty());
        // An empty list alone doesn't bring up the notice; it is worked out when a filter is
        // applied. From the second case on, this also checks that the notice left by the case
        // before is hidden again.
        EXPECT_FALSE(NoResultsShown());
        EXPECT_TRUE(SportButton()->SelectedSports().empty());
        // The sports are the same empty list as before, yet the call still filters, finds no
        // visible copy and shows the notice.
        searching()->FilterBySportTypes({});
        EXPECT_TRUE(NoResultsShown());
        CloseSearch();
    }
}
