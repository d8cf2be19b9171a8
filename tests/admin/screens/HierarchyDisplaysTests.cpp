// The selection tree of competitions, matches and predictions: how it is built from matches and selection
// entries, what a click at each level checks and reports (under a search and the free-only switch), the
// filters, and a screenshot of a tree with a selection.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/screens/display/hierarchy/HierarchyPrefabs.h"
#include "admin/screens/theme/AdminTheme.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIObject.h"

#include <functional>

using namespace AdminApp::Display::Hierarchy;
using AdminApp::Controller::Dtos::CompetitionAdminDto;
using AdminApp::Controller::Dtos::HierarchyMatchAdminDto;
using AdminApp::Controller::Dtos::HierarchyMatchAdminDtoRef;
using AdminApp::Controller::Dtos::MatchAdminDto;
using AdminApp::Controller::Dtos::MatchAdminDtoRef;
using AdminApp::Controller::Dtos::PredictionAdminDto;
using AdminApp::Controller::Dtos::PredictionAdminDtoRef;
using AdminApp::Controller::Dtos::TeamAdminDto;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;

namespace {

// Takes the tier before the status, the reverse of the constructor it calls, so that the status
// can be left out; a prediction made without one has the outcome Undefined.
PredictionAdminDtoRef Prediction(const char* id, const char* text, LockingType tier, WinStatus status = WinStatus::Undefined)
{
    return std::make_shared<PredictionAdminDto>(id, text, status, tier);
}

// Holds one set of records and at most one tree at a time. A test calls BuildTree, may narrow the
// tree with Filter, clicks rows, and then compares Checks(), Visible() or the reports gathered by
// the two handlers.
class HierarchyTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        canvas = Platform::UI::CreateCanvas("Canvas", { 1920, 1080 })->gameObject();
        list = MakeHierarchyList(canvas, "Tree");
        // This competition has a flag sprite, a single pixel, and Serie A has none, so one tree
        // covers both the shown and the hidden flag.
        premier = std::make_shared<CompetitionAdminDto>("39", "Premier League", "England", "GB", "Europe",
            Platform::UI::Sprite::FromImage("gb", Platform::Render::Image(1, 1)));
        serieA = std::make_shared<CompetitionAdminDto>("135", "Serie A", "Italy", "IT", "Europe", nullptr);
        // The three matches pair the tiers differently: free and VIP here, ad and free in m2, VIP
        // and ad in m3. Serie A thus has no free prediction, and the free-only switch must hide it
        // as a whole. Changing a tier, a text or a name here changes the expected strings of most
        // tests below.
        arsenal = Match("m1", premier, "Arsenal", "Chelsea", 15,
            { Prediction("p11", "Over 2.5 goals", LockingType::Free, WinStatus::Win),
                Prediction("p12", "Arsenal to win", LockingType::LockedWithVip, WinStatus::Loss) });
        everton = Match("m2", premier, "Everton", "Fulham", 17,
            { Prediction("p21", "Both teams to score", LockingType::LockedWithAd),
                Prediction("p22", "Draw", LockingType::Free) });
        inter = Match("m3", serieA, "Inter", "Milan", 20,
            { Prediction("p31", "Inter -1", LockingType::LockedWithVip),
                Prediction("p32", "Under 3.5", LockingType::LockedWithAd) });
        // The event belongs to the class and not to one row, so connecting once, before a tree
        // exists, also catches the reports of the trees built later in a test.
        matchesConnection = AdminHierarchyCompetitionDisplay::OnMatchesUpdated.Connect(
            [this](const std::vector<MatchAdminDtoRef>& matches, bool isChecked) {
                // Gives lines such as "matches false [m1: p11 p12; m2: p21 p22]"; the separator is
                // put before every match but the first.
                std::string line = std::string("matches ") + (isChecked ? "true" : "false") + " [";
                for (std::size_t i = 0; i < matches.size(); ++i) line += (i ? "; " : "") + Describe(matches[i]);
                reports.push_back(line + "]");
                // Keeps the shared pointers themselves, so a test can tell a copy from the
                // original record. Unlike the log of lines, this holds the latest report alone.
                reported = matches;
            });
        // A click on a prediction is also reported through this event, as its whole match, so the
        // prediction level needs no handler of its own.
        matchConnection = AdminHierarchyMatchDisplay::OnMatchedUpdated.Connect(
            [this](const MatchAdminDtoRef& match, bool isChecked) {
                reports.push_back(std::string("match ") + (isChecked ? "true " : "false ") + Describe(match));
                reported = { match };
            });
    }

    // The id "m1" yields the record id "m1" and the match id "fixture-m1", which keeps the two
    // apart in comparisons. The minute is fixed at 30, so hour 15 shows as "15:30".
    static MatchAdminDtoRef Match(const char* id, const AdminApp::Controller::Dtos::CompetitionAdminDtoRef& competition,
        const char* one, const char* two, int hour, std::vector<PredictionAdminDtoRef> predictions)
    {
        return std::make_shared<MatchAdminDto>(id, std::string("fixture-") + id, Local(2025, 3, 12, hour, 30),
            competition, SportType::Football, std::make_shared<TeamAdminDto>(std::string(one), one, 0),
            std::make_shared<TeamAdminDto>(std::string(two), two, 0), std::move(predictions));
    }
    // "m1: p11 p12"
    static std::string Describe(const MatchAdminDtoRef& match)
    {
        if (!match) return "none";
        std::string text = match->Id() + ":";
        // The prediction list may be null. A null list and an empty one both give just the id and
        // a colon, as in "m1:".
        if (match->Predictions())
            for (auto& prediction : *match->Predictions()) text += " " + prediction->Id();
        return text;
    }

    void ClearTree()
    {
        // The pointers are gathered first, so that the list's children are not being walked while
        // they are destroyed.
        std::vector<Platform::Engine::GameObject*> cards;
        for (auto& child : list->children()) cards.push_back(child.get());
        for (auto* card : cards) Platform::Engine::Object::DestroyImmediate(card);
        // These are plain pointers into the destroyed cards, so they must go with them; BuildTree
        // fills them again.
        competitions.clear();
    }
    // The Premier League (Arsenal-Chelsea, Everton-Fulham) and Serie A (Inter-Milan) with the given entries.
    void BuildTree(const std::vector<HierarchyMatchAdminDtoRef>* selections = nullptr)
    {
        // The order fixes the indices used everywhere below: competition 0 is the Premier League
        // with m1 and m2, competition 1 is Serie A with m3. A null selections pointer means no
        // list at all, which the tests keep apart from an empty list.
        competitions = { AddHierarchyCompetition(list, { arsenal, everton }, selections),
            AddHierarchyCompetition(list, { inter }, selections) };
        ASSERT_NE(competitions[0], nullptr);
        ASSERT_NE(competitions[1], nullptr);
    }
    // The indices are not checked, so BuildTree must have run and the position must exist. They
    // count hidden rows too: a filter does not shift them.
    AdminHierarchyMatchDisplay* MatchRow(int competition, int match) const
    {
        return competitions[competition]->Matches()[match].Get();
    }
    AdminHierarchyPredictionDisplay* PredictionRow(int competition, int match, int prediction) const
    {
        return MatchRow(competition, match)->Predictions()[prediction].Get();
    }

    // The check states, "x" or "-": "x[x(x-) -(--)] -[-(--)]" is the first competition checked with its first
    // match and that match's first prediction.
    std::string Checks() const
    {
        std::string text;
        // Visibility is not asked for here, so the marks of filtered rows are included. The click
        // cases rely on this to show what happens to predictions that a search or the free-only
        // switch has hidden.
        for (auto* competition : competitions) {
            if (!text.empty()) text += " ";
            text += std::string(competition->IsChecked() ? "x" : "-") + "[";
            bool firstMatch = true;
            for (auto& match : competition->Matches()) {
                text += std::string(firstMatch ? "" : " ") + (match->IsChecked() ? "x" : "-") + "(";
                for (auto& prediction : match->Predictions()) text += prediction->IsChecked() ? "x" : "-";
                text += ")";
                firstMatch = false;
            }
            text += "]";
        }
        return text;
    }
    // What shows: "Premier League{Arsenal-Chelsea(p11) Everton-Fulham(p21 p22)}", shown blocks only.
    std::string Visible() const
    {
        std::string text;
        for (auto* competition : competitions) {
            // A hidden competition is skipped without a look at its matches, so a tree with
            // everything hidden gives the empty string.
            if (!competition->IsBlockShown()) continue;
            if (!text.empty()) text += " ";
            text += competition->competitionName->text() + "{";
            bool firstMatch = true;
            for (auto& match : competition->Matches()) {
                // The block is asked separately from its predictions: a block left showing with
                // all its rows hidden would print as "Everton-Fulham()" and so differ from the
                // expected text.
                if (!match->IsBlockShown()) continue;
                text += std::string(firstMatch ? "" : " ") + match->gameObject()->name() + "(";
                bool firstPrediction = true;
                for (auto& prediction : match->Predictions())
                    if (prediction->IsVisible()) {
                        // The flag changes at the first visible prediction, not the first in the
                        // list, so with p21 hidden the result is "(p22)" without a leading space.
                        text += (firstPrediction ? "" : " ") + prediction->Prediction()->Id();
                        firstPrediction = false;
                    }
                text += ")";
                firstMatch = false;
            }
            text += "}";
        }
        return text;
    }
    // Sets both filters each time, so the values of an earlier call are replaced and never add up;
    // Filter("", false) therefore brings the whole tree back.
    void Filter(const std::string& search, bool freeOnly)
    {
        for (auto* competition : competitions) {
            competition->FilterByString(search);
            competition->FilterByFreePredictionsOnly(freeOnly);
        }
    }

    Platform::Engine::GameObject* canvas { nullptr };
    Platform::Engine::GameObject* list { nullptr };
    AdminApp::Controller::Dtos::CompetitionAdminDtoRef premier;
    AdminApp::Controller::Dtos::CompetitionAdminDtoRef serieA;
    MatchAdminDtoRef arsenal;
    MatchAdminDtoRef everton;
    MatchAdminDtoRef inter;
    // Points at components inside the list and owns nothing. The pointers hold until the cards are
    // destroyed by ClearTree or together with the list.
    std::vector<AdminHierarchyCompetitionDisplay*> competitions;
    // Grows with each report and is not emptied by ClearTree; a test that compares exact lines
    // clears it first.
    std::vector<std::string> reports;
    std::vector<MatchAdminDtoRef> reported;
    Platform::Engine::Connection matchesConnection;
    Platform::Engine::Connection matchConnection;
};

// Makes one selection entry per pair of match id and prediction ids. Order and repeated ids are
// kept, since one case below lists m1 twice to see which entry counts.
std::vector<HierarchyMatchAdminDtoRef> Entries(
    std::initializer_list<std::pair<const char*, std::vector<std::string>>> entries)
{
    std::vector<HierarchyMatchAdminDtoRef> list;
    for (auto& [id, ids] : entries) list.push_back(std::make_shared<HierarchyMatchAdminDto>(id, ids));
    return list;
}

} // namespace

// Building ------------------------------------------------------------------------------------------------------

TEST_F(HierarchyTest, RowsShowTheCompetitionTheTeamsTheKickOffTheTierAndTheOutcome)
{
    // Built without a selection list, as the texts, colours and structure checked here do not need
    // one.
    BuildTree();
    auto* premierRow = competitions[0];
    EXPECT_EQ(premierRow->competitionName->text(), "Premier League");
    EXPECT_TRUE(premierRow->flag->activeSelf());
    EXPECT_EQ(premierRow->flagImage->sprite(), premier->FlagSprite());
    EXPECT_FALSE(competitions[1]->flag->activeSelf()) << "no flag sprite, no flag";
    ASSERT_EQ(premierRow->Matches().size(), 2u);
    EXPECT_EQ(premierRow->Matches()[0]->gameObject()->parent()->parent(), premierRow->gameObject()->parent())
        << "match blocks are siblings of the competition row";

    // This is m1, whose hour 15 and fixed minute 30 make the kick-off text below.
    auto* match = MatchRow(0, 0);
    EXPECT_EQ(match->gameObject()->name(), "Arsenal-Chelsea");
    EXPECT_EQ(match->leftInfo->text(), "15:30");
    EXPECT_EQ(match->teamOneName->text(), "Arsenal");
    EXPECT_EQ(match->teamTwoName->text(), "Chelsea");
    // Compares pointers, so an equal copy would not pass: the row must keep the very record it was
    // given.
    EXPECT_EQ(match->OriginalData(), arsenal);

    struct Case {
        int match;
        int prediction;
        const char* text;
        const char* tierLabel;
        Platform::Engine::Color32 tierColour;
        Platform::Engine::Color32 outcome;
    };
    // Three rows cover all three tiers and the outcomes Win, Loss and Undefined. A win has the
    // same green as the Free tier and a loss the same red as the ad tier, while an undefined
    // outcome has a colour of its own.
    const Case cases[] = {
        { 0, 0, "Over 2.5 goals", "<color=#05E200FF>Free</color>", { 0x05, 0xE2, 0x00, 0xFF }, { 0x05, 0xE2, 0x00, 0xFF } },
        { 0, 1, "Arsenal to win", "<color=#FFC44BFF>VIP</color>", { 0xFF, 0xC4, 0x4B, 0xFF }, { 0xFA, 0x22, 0x29, 0xFF } },
        { 1, 0, "Both teams to score", "<color=#FA2229FF>Rewarded Ad</color>", { 0xFA, 0x22, 0x29, 0xFF },
            { 0xAA, 0x5F, 0xFF, 0xFF } },
    };
    for (const Case& c : cases) {
        auto* row = PredictionRow(0, c.match, c.prediction);
        EXPECT_EQ(row->predictionText->text(), c.text);
        EXPECT_EQ(row->lockingText->text(), c.tierLabel) << c.text;
        EXPECT_EQ(row->lockingImage->color().ToColor32(), c.tierColour) << c.text;
        EXPECT_TRUE(row->lockingImage->gameObject()->activeSelf());
        const auto& keys = row->winStatusGradient->EffectGradient().colorKeys();
        // Stops the test here if there are no keys, because back() on an empty list is undefined.
        // The outcome colour is looked for in the last key.
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.back().color.ToColor32(), c.outcome) << c.text;
        EXPECT_FLOAT_EQ(keys.back().time, 1) << "the key keeps its place";
    }
}

TEST_F(HierarchyTest, SelectionEntriesCheckTheListedPredictionsAndEveryLevelAbove)
{
    struct Case {
        const char* name;
        std::vector<HierarchyMatchAdminDtoRef> entries;
        // Passes a null pointer in place of the entries, which an empty vector could not express.
        bool noList;
        const char* checks;
    };
    // An entry counts only through the predictions it names within its own match. The entry for m3
    // names p11, which belongs to m1, so nothing is checked at any level. With m1 listed twice,
    // first with p12 and then with p11, the result is p12 alone and not both.
    const Case cases[] = {
        { "no list", {}, true, "-[-(--) -(--)] -[-(--)]" },
        { "one prediction of one match", Entries({ { "m2", { "p22" } } }), false, "x[-(--) x(-x)] -[-(--)]" },
        { "an entry listing none of the match's ids", Entries({ { "m3", { "p11", "zzz" } } }), false,
            "-[-(--) -(--)] -[-(--)]" },
        { "an entry with an empty list", Entries({ { "m1", {} } }), false, "-[-(--) -(--)] -[-(--)]" },
        { "the first entry of an id wins", Entries({ { "m1", { "p12" } }, { "m1", { "p11" } } }), false,
            "x[x(-x) -(--)] -[-(--)]" },
        { "every match", Entries({ { "m1", { "p11", "p12" } }, { "m2", { "p21" } }, { "m3", { "p32" } } }), false,
            "x[x(xx) x(x-)] x[x(-x)]" },
    };
    for (const Case& c : cases) {
        ClearTree();
        BuildTree(c.noList ? nullptr : &c.entries);
        EXPECT_EQ(Checks(), c.checks) << c.name;
        // The log is not cleared between the cases, so a report from any tree built so far would
        // fail here.
        EXPECT_TRUE(reports.empty()) << c.name << ": building reports nothing";
    }
    // The tree of the last case is still standing and now runs for two frames. The string below
    // repeats that case's result, so a new case added at the end would have to change it too.
    Frame(2);
    EXPECT_EQ(Checks(), "x[x(xx) x(x-)] x[x(-x)]") << "the check boxes' start leaves the built states alone";
}

// Clicks and reports ---------------------------------------------------------------------------------------------

TEST_F(HierarchyTest, ClicksCheckAndReportAtEachLevel)
{
    enum class Level { Competition, Match, Prediction };
    // The indices below the clicked level are not read and stand at 0: a competition step uses
    // only the first, a match step the first two.
    struct Step {
        Level level;
        int competition;
        int match;
        int prediction;
    };
    struct Case {
        const char* name;
        std::vector<HierarchyMatchAdminDtoRef> entries;
        std::string search;
        bool freeOnly;
        std::vector<Step> steps;
        const char* checks;
        std::vector<std::string> reports;
    };
    // Checking goes by what is visible, unchecking by everything. Searching "Draw" leaves only
    // p22, so a click on the competition checks m2 with p22 and leaves m1 alone. Searching
    // "Arsenal" hides m2, yet a click on the checked competition also clears p21 and reports both
    // matches in full.
    const Case cases[] = {
        { "a prediction checks its match and competition", {}, "", false,
            { { Level::Prediction, 0, 1, 1 } }, "x[-(--) x(-x)] -[-(--)]", { "match true m2: p22" } },
        { "a second prediction reports every checked one", Entries({ { "m1", { "p12" } } }), "", false,
            { { Level::Prediction, 0, 0, 0 } }, "x[x(xx) -(--)] -[-(--)]", { "match true m1: p11 p12" } },
        { "a checked prediction hidden by a search still counts", Entries({ { "m1", { "p12" } } }), "Over", false,
            { { Level::Prediction, 0, 0, 0 } }, "x[x(xx) -(--)] -[-(--)]", { "match true m1: p11 p12" } },
        { "unchecking the last prediction reports the original match", Entries({ { "m1", { "p12" } } }), "", false,
            { { Level::Prediction, 0, 0, 1 } }, "-[-(--) -(--)] -[-(--)]", { "match false m1: p11 p12" } },
        { "unchecking one of two keeps the competition", Entries({ { "m1", { "p12" } }, { "m2", { "p21" } } }), "",
            false, { { Level::Prediction, 0, 0, 1 } }, "x[-(--) x(x-)] -[-(--)]", { "match false m1: p11 p12" } },
        { "a match checks its visible predictions", {}, "", true, { { Level::Match, 0, 0, 0 } },
            "x[x(x-) -(--)] -[-(--)]", { "match true m1: p11" } },
        { "a match unchecks every prediction, hidden ones too", Entries({ { "m1", { "p11", "p12" } } }), "", true,
            { { Level::Match, 0, 0, 0 } }, "-[-(--) -(--)] -[-(--)]", { "match false m1: p11 p12" } },
        { "a competition checks its visible matches and their visible predictions", {}, "Draw", false,
            { { Level::Competition, 0, 0, 0 } }, "x[-(--) x(-x)] -[-(--)]", { "matches true [m2: p22]" } },
        { "a competition with everything visible", {}, "", false, { { Level::Competition, 0, 0, 0 } },
            "x[x(xx) x(xx)] -[-(--)]", { "matches true [m1: p11 p12; m2: p21 p22]" } },
        { "a competition unchecks everything and reports the unfiltered matches",
            Entries({ { "m1", { "p11", "p12" } }, { "m2", { "p21" } } }), "Arsenal", false,
            { { Level::Competition, 0, 0, 0 } }, "-[-(--) -(--)] -[-(--)]",
            { "matches false [m1: p11 p12; m2: p21 p22]" } },
        { "checking then unchecking a match", {}, "", false,
            { { Level::Match, 1, 0, 0 }, { Level::Match, 1, 0, 0 } }, "-[-(--) -(--)] -[-(--)]",
            { "match true m3: p31 p32", "match false m3: p31 p32" } },
    };
    for (const Case& c : cases) {
        ClearTree();
        // A case without entries passes an empty vector here, not null; nothing is checked in the
        // tree then either.
        BuildTree(&c.entries);
        Filter(c.search, c.freeOnly);
        // The log lives on from case to case, so it is emptied after building and filtering,
        // leaving only the lines that the clicks add.
        reports.clear();
        // Steps run in order on the same tree, so the second click on m3 meets a row that is
        // already checked and turns it off.
        for (const Step& step : c.steps) {
            switch (step.level) {
            case Level::Competition:
                competitions[step.competition]->TriggerClickEvent();
                break;
            case Level::Match:
                MatchRow(step.competition, step.match)->TriggerClickEvent();
                break;
            case Level::Prediction:
                PredictionRow(step.competition, step.match, step.prediction)->TriggerClickEvent();
                break;
            }
        }
        EXPECT_EQ(Checks(), c.checks) << c.name;
        // Compares the number and order of the lines as well as their text. A competition click
        // that also sent one "match" line for each row would fail, even with the right marks.
        EXPECT_EQ(reports, c.reports) << c.name;
    }
}

TEST_F(HierarchyTest, ReportsCarryCopiesWhenCheckingAndTheOriginalsWhenUnchecking)
{
    auto entries = Entries({ { "m1", { "p11" } } });
    BuildTree(&entries);
    // Checks p12 beside the already selected p11, so m1 is reported as checked with both
    // predictions.
    PredictionRow(0, 0, 1)->TriggerClickEvent();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0], arsenal) << "a checked match is reported as a new record";
    // The copy goes down to the competition and the predictions, so a receiver that changes them
    // does not touch the records the tree was built from. The lines below then check that the
    // values themselves came through.
    EXPECT_NE(reported[0]->Competition(), arsenal->Competition());
    EXPECT_NE((*reported[0]->Predictions())[0], (*arsenal->Predictions())[0]);
    EXPECT_EQ(reported[0]->MatchId(), "fixture-m1");
    EXPECT_EQ(reported[0]->LocalDateTime(), arsenal->LocalDateTime());
    EXPECT_EQ(reported[0]->TeamTwo()->Name(), "Chelsea");

    // The match is checked at this point, so this click unchecks it, and with it the competition,
    // whose only checked match it was.
    MatchRow(0, 0)->TriggerClickEvent();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], arsenal) << "the match row reports the match it was built from";

    // The first click checks the competition again and the second unchecks it. Only the second
    // report is still held, so the lines below describe unchecking, where this level differs from
    // the match row by sending clones.
    competitions[0]->TriggerClickEvent();
    competitions[0]->TriggerClickEvent();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0], arsenal) << "the competition row reports clones of the originals";
    EXPECT_EQ(reported[0]->Id(), "m1");
    EXPECT_EQ(reported[0]->Predictions()->size(), 2u);
}

TEST_F(HierarchyTest, ActiveDataHoldsTheVisiblePredictionsCheckedOrNot)
{
    BuildTree();
    Filter("", true);
    // The second match holds p21 for an ad and p22 for free, so under the free-only switch p22
    // alone remains, though nothing has been checked.
    auto active = MatchRow(0, 1)->ActiveData();
    ASSERT_TRUE(active->Predictions());
    ASSERT_EQ(active->Predictions()->size(), 1u);
    EXPECT_EQ((*active->Predictions())[0]->Id(), "p22");
    EXPECT_FALSE(MatchRow(0, 1)->IsChecked());
}

TEST_F(HierarchyTest, RowsWithoutDataIgnoreClicks)
{
    // A competition with an empty match list still gets a row, but a click finds nothing to check.
    auto* competition = AddHierarchyCompetition(list, {}, nullptr);
    ASSERT_NE(competition, nullptr);
    competition->TriggerClickEvent();
    EXPECT_FALSE(competition->IsChecked()) << "a competition without matches ignores the click";

    // Placed straight in the list from its template, so that no match row stands above it; the
    // null passed to Initialise is the absent match.
    auto* loose = Platform::Engine::GameObject::Instantiate(*HierarchyPredictionTemplate(), list);
    auto* prediction = loose->GetComponent<AdminHierarchyPredictionDisplay>();
    prediction->Initialise(Prediction("p", "Lonely", LockingType::Free), nullptr, false, {});
    prediction->TriggerClickEvent();
    EXPECT_FALSE(prediction->IsChecked()) << "a prediction without its match ignores the click";

    // Initialise is not called on this row, so it has no match record when the click comes.
    auto* block = Platform::Engine::GameObject::Instantiate(*HierarchyMatchTemplate(), list);
    auto* match = block->GetComponentInChildren<AdminHierarchyMatchDisplay>(true);
    match->TriggerClickEvent();
    EXPECT_FALSE(match->IsChecked()) << "a match row without a match ignores the click";
    // Covers all three clicks above: none of them may send a report.
    EXPECT_TRUE(reports.empty());
}

// Filters ------------------------------------------------------------------------------------------------------

TEST_F(HierarchyTest, SearchAndTheFreeOnlySwitchHideRowsAndEmptyBlocks)
{
    struct Case {
        const char* search;
        bool freeOnly;
        const char* visible;
    };
    // Every word must be found, each in any of the texts. For "premier draw" the first word fits
    // all Premier League rows and the second only p22, so p22 remains. For "fulham vip" the first
    // word fits m2, but its tiers are ad and free, so nothing remains. Upper and lower case are
    // treated alike, and extra blanks do not count.
    const Case cases[] = {
        { "", false,
            "Premier League{Arsenal-Chelsea(p11 p12) Everton-Fulham(p21 p22)} Serie A{Inter-Milan(p31 p32)}" },
        // Serie A holds only ad and VIP predictions: it goes; so do the rows of those tiers.
        { "", true, "Premier League{Arsenal-Chelsea(p11) Everton-Fulham(p22)}" },
        // A part of a tier's declared name keeps that tier's rows.
        { "dWithV", false, "Premier League{Arsenal-Chelsea(p12)} Serie A{Inter-Milan(p31)}" },
        { "lockedwithad", false, "Premier League{Everton-Fulham(p21)} Serie A{Inter-Milan(p32)}" },
        // Team names, competition name and country code, prediction text; every word in some text.
        { "chelsea", false, "Premier League{Arsenal-Chelsea(p11 p12)}" },
        { "gb", false, "Premier League{Arsenal-Chelsea(p11 p12) Everton-Fulham(p21 p22)}" },
        // "it" is Serie A's country code, and also a part of "LockedWithVip" and "LockedWithAd".
        { "it", false, "Premier League{Arsenal-Chelsea(p12) Everton-Fulham(p21)} Serie A{Inter-Milan(p31 p32)}" },
        { "premier draw", false, "Premier League{Everton-Fulham(p22)}" },
        { "  fulham   free ", false, "Premier League{Everton-Fulham(p22)}" },
        { "fulham vip", false, "" },
        { "   ", false,
            "Premier League{Arsenal-Chelsea(p11 p12) Everton-Fulham(p21 p22)} Serie A{Inter-Milan(p31 p32)}" },
        // Both filters at once: the search keeps Arsenal-Chelsea, the switch only its free row.
        { "arsenal", true, "Premier League{Arsenal-Chelsea(p11)}" },
        { "inter", true, "" },
    };
    // One tree serves all cases, so each case also shows that rows hidden by the one before come
    // back.
    BuildTree();
    for (const Case& c : cases) {
        Filter(c.search, c.freeOnly);
        EXPECT_EQ(Visible(), c.visible) << "search \"" << c.search << "\", free only " << c.freeOnly;
    }
    // The last case leaves the tree with nothing visible, so here every row and block has to
    // return.
    Filter("", false);
    EXPECT_EQ(Visible(), cases[0].visible) << "clearing both filters shows everything again";
}

TEST_F(HierarchyTest, TheFiltersKeepEachOthersResult)
{
    BuildTree();
    // Sets the switch before the search, the reverse of the order in Filter, and changes one at a
    // time, so neither call can lean on the other being repeated.
    for (auto* competition : competitions) competition->FilterByFreePredictionsOnly(true);
    for (auto* competition : competitions) competition->FilterByString("everton");
    EXPECT_EQ(Visible(), "Premier League{Everton-Fulham(p22)}");
    // Turning the switch off brings back p21, which the search allows, but neither Arsenal-Chelsea
    // nor Serie A, which it does not.
    for (auto* competition : competitions) competition->FilterByFreePredictionsOnly(false);
    EXPECT_EQ(Visible(), "Premier League{Everton-Fulham(p21 p22)}") << "the search still holds";
}

// The look ------------------------------------------------------------------------------------------------------

TEST_F(HierarchyTest, ATreeWithASelectionUnderAFilter)
{
    namespace Theme = AdminApp::Theme;
    // A panel the size of a page's list column.
    Platform::Engine::Object::DestroyImmediate(list->parent()->parent());
    Theme::Fill(Theme::AddPanel(canvas, "Background", Theme::ColorToken::Background)->gameObject());
    auto* panel = Platform::UI::CreateUIObject("Panel", canvas);
    Theme::Fill(panel, 280, 40, 760, 40);
    // Replaces the pointer to the list just destroyed, so that the helpers work on the new tree.
    list = MakeHierarchyList(panel, "Tree");
    auto europe = Platform::UI::Sprites::Get("Europe");
    // The matches hold their competition, so with a new record here m1 and m2 have to be made
    // again as well; the earlier ones would still carry the old flag.
    premier = std::make_shared<CompetitionAdminDto>("39", "Premier League", "England", "GB", "Europe", europe);
    auto bundesliga = std::make_shared<CompetitionAdminDto>("78", "Bundesliga", "Germany", "DE", "Europe", europe);
    arsenal = Match("m1", premier, "Arsenal", "Chelsea", 15,
        { Prediction("p11", "Over 2.5 goals", LockingType::Free, WinStatus::Win),
            Prediction("p12", "Arsenal to win", LockingType::LockedWithVip, WinStatus::Loss) });
    everton = Match("m2", premier, "Everton", "Fulham", 17,
        { Prediction("p21", "Both teams to score", LockingType::LockedWithAd),
            Prediction("p22", "Draw at half time", LockingType::Free) });
    // Three predictions instead of two, so this match has three marks in the check string: "(-x-)"
    // means that only p42 is checked.
    auto bayern = Match("m4", bundesliga, "Bayern Munich", "Borussia Dortmund", 18,
        { Prediction("p41", "Bayern to win and over 1.5 goals", LockingType::LockedWithVip),
            Prediction("p42", "Harry Kane to score", LockingType::Free, WinStatus::Win),
            Prediction("p43", "Under 10.5 corners", LockingType::LockedWithAd, WinStatus::Loss) });
    // Gives the picture one match with everything checked, one with nothing checked (m2 has no
    // entry) and one checked in part.
    auto entries = Entries({ { "m1", { "p11", "p12" } }, { "m4", { "p42" } } });
    competitions = { AddHierarchyCompetition(list, { arsenal, everton }, &entries),
        AddHierarchyCompetition(list, { bayern }, &entries) };
    Frame(2);

    // Waits a moment before each capture, so the picture is taken after the tree has had time to
    // settle.
    auto shot = [](const std::string& file) { RunScript("wait 0.2\n" + Screenshot(file)); };
    shot("hierarchy_01_selection.png");
    Filter("", true);
    shot("hierarchy_02_free_only.png");
    // Reads the first picture back from disk, which shows that it was written as a PNG; its width
    // must be that of the canvas.
    auto picture = Platform::Render::Image::LoadPng(ScreenshotPath("hierarchy_01_selection.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1920);
    // Taken while the free-only switch is still on: p12 is hidden but keeps its mark, so filtering
    // alone does not change a selection.
    EXPECT_EQ(Checks(), "x[x(xx) -(--)] x[x(-x-)]");
}
