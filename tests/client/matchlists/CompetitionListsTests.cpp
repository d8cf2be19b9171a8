// The competition blocks and match rows of the client's match lists: the left-hand cell with its light, the
// VIP crown, the header line, the word and sport filters, the in-place update and the row's tap.

#include "tests/client/matchlists/MatchListsTestSupport.h"

#include "client/displayelements/matches/CompetitionClientContainer.h"

using namespace MatchListsTesting;
using ClientApp::DisplayElements::Matches::CompetitionClientContainer;
using ClientApp::DisplayElements::Matches::SmallClientMatchDisplay;
using Platform::Engine::Color;

namespace {

// Builds competition blocks from records made in code and checks the rows and headers they
// produce, several times with a table of cases for one rule. MakeBlock in the shared fixture
// instantiates a block and initialises it; the cases then read its rows through Rows() and change
// it through the filters or UpdateData. Filter results stay with the block and its rows between
// calls, so the order of calls inside a case matters. Expected times and tallies rest on the
// fixture's fixed clock of 18:30, with match days counted from that date.
class CompetitionListsTest : public MatchListsTest { };

// Expected light colours: green as soon as one prediction is won, red for a tally without a win,
// purple while the result is still to be decided.
const Color Green = Color::FromBytes(5, 226, 0, 255);
const Color Red = Color::FromBytes(250, 34, 41, 255);
const Color Purple = Color::FromBytes(170, 95, 255, 255);

bool LightShows(SmallClientMatchDisplay& row) { return row.lightImage->gameObject()->activeSelf(); }

} // namespace

TEST_F(CompetitionListsTest, LeftCellShowsTimeOrTallyWithItsLight)
{
    constexpr auto U = WinStatus::Undefined;
    constexpr auto W = WinStatus::Win;
    constexpr auto L = WinStatus::Loss;
    struct Case {
        const char* what;
        int day;
        int hour;
        std::vector<WinStatus> statuses;
        std::string text;
        // nullopt means that the cell carries no light, and then its text must be white.
        std::optional<Color> light;
    };
    // Day and statuses decide the cell together. One win gives the tally at once, even for
    // tomorrow with two still open (1 / 3). A loss beside an open prediction gives TBD. With
    // nothing decided, today's match keeps its kick-off time, even 09:00 when the clock says
    // 18:30, while yesterday's turns to TBD. Yesterday's match without predictions counts as 0 / 0
    // and is red like a lost one.
    const Case cases[] = {
        { "today, started, nothing decided", 0, 9, { U, U }, "09:00", std::nullopt },
        { "today without predictions", 0, 21, {}, "21:00", std::nullopt },
        { "tomorrow, one of three won", 1, 15, { U, W, U }, "1 / 3", Green },
        { "today, one of two lost", 0, 21, { L, U }, "TBD", Purple },
        { "yesterday, two open and one lost", -1, 20, { U, U, L }, "TBD", Purple },
        { "yesterday, all open", -1, 20, { U }, "TBD", Purple },
        { "yesterday, every one lost", -1, 20, { L, L }, "0 / 2", Red },
        { "yesterday, one won one lost", -1, 20, { W, L }, "1 / 2", Green },
        { "yesterday without predictions", -1, 20, {}, "0 / 0", Red },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Pick> picks;
        for (auto status : c.statuses) picks.push_back({ status });
        auto* block = MakeBlock({ Match("m", "Real Madrid", "Barcelona", picks, c.day, c.hour) });
        ASSERT_EQ(block->Rows().size(), 1u);
        SmallClientMatchDisplay& row = *block->Rows()[0];
        EXPECT_EQ(row.leftInfo->text(), c.text);
        EXPECT_EQ(LightShows(row), c.light.has_value());
        // The mask must follow the light: both on or both off.
        EXPECT_EQ(row.gameObject()->GetComponent<Platform::UI::SoftMask>()->enabled(), c.light.has_value());
        EXPECT_EQ(row.leftInfo->color(), c.light.value_or(Color::white));
        if (c.light) {
            EXPECT_EQ(row.lightImage->color(), *c.light);
            Color shadow = row.lightImageTrueShadow->effectColor();
            // The expected colour borrows the shadow's own alpha, so this compares red, green and
            // blue alone; the next check covers the alpha.
            EXPECT_EQ(Color(c.light->r, c.light->g, c.light->b, shadow.a), shadow);
            EXPECT_LT(shadow.a, 1.0f) << "the shadow keeps its own alpha";
            for (const auto& key : row.lightShadowGradient->EffectGradient().colorKeys())
                EXPECT_EQ(key.color, *c.light);
            // Recolouring the gradient must leave its three alpha keys in place, or the fade would
            // change along with the hue.
            EXPECT_EQ(row.lightShadowGradient->EffectGradient().alphaKeys().size(), 3u);
        }
        Platform::Engine::Object::Destroy(block->gameObject());
    }
}

TEST_F(CompetitionListsTest, VipPredictionRaisesTheCrownAndGrowsTheCell)
{
    // The first match has a default free pick beside the VIP one, so one VIP prediction among
    // others must be enough for the crown. The second match is locked with an ad, which must not
    // raise it.
    auto* block = MakeBlock({ Match("vip", "Milan", "Inter", { {}, { WinStatus::Undefined, LockingType::LockedWithVip } }),
        Match("free", "Roma", "Lazio", { { WinStatus::Undefined, LockingType::LockedWithAd } }) });
    SmallClientMatchDisplay& vip = *block->Rows()[0];
    SmallClientMatchDisplay& free = *block->Rows()[1];
    EXPECT_TRUE(vip.crown->activeSelf());
    EXPECT_FALSE(free.crown->activeSelf());
    // The crown takes room from the text, whose upper offset goes from 0 to -60, while the
    // container grows from 100 to 130 in height and keeps its width.
    EXPECT_EQ(vip.leftInfo->rectTransform()->offsetMax(), (Platform::UI::Vector2 { -15, -60 }));
    EXPECT_EQ(free.leftInfo->rectTransform()->offsetMax(), (Platform::UI::Vector2 { -15, 0 }));
    EXPECT_FLOAT_EQ(vip.leftInfoContainer->rect().height, 130);
    EXPECT_FLOAT_EQ(free.leftInfoContainer->rect().height, 100);
    EXPECT_FLOAT_EQ(vip.leftInfoContainer->rect().width, free.leftInfoContainer->rect().width);
}

TEST_F(CompetitionListsTest, HeaderShowsCountryOrRegionAndTheFlagOnlyWithASprite)
{
    auto flag = Platform::UI::Sprites::Get("Europe");
    struct Case {
        const char* what;
        std::optional<std::string> country, region;
        Platform::UI::SpriteRef sprite;
        bool lineShown;
        std::string line;
        bool flagShown;
    };
    // A country wins over the region when both are set, and an empty country counts as none, which
    // lets the region take the line. A null sprite hides the flag but not the line.
    const Case cases[] = {
        { "country and flag", "Spain", "Europe", flag, true, "Spain", true },
        { "region only", std::string(), "Europe", flag, true, "Europe", true },
        { "no flag", "Spain", std::nullopt, nullptr, true, "Spain", false },
        { "neither", std::string(), std::nullopt, nullptr, false, "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* block = MakeBlock({ Match("m", "A", "B", { {} }, 0, 20, SportType::Football,
            CompetitionClientDto("c9", "Premier Cup", c.country, c.region, c.sprite)) });
        EXPECT_EQ(block->gameObject()->name(), "Premier Cup");
        EXPECT_EQ(block->competitionName->text(), "Premier Cup");
        EXPECT_EQ(block->countryRegionObject->activeSelf(), c.lineShown);
        // Text and flag are compared only under a visible line; the last case leaves both unread.
        if (c.lineShown) {
            EXPECT_EQ(block->countryRegionName->text(), c.line);
            EXPECT_EQ(block->flag->activeSelf(), c.flagShown);
        }
        EXPECT_EQ(block->CompetitionId(), "c9");
        Platform::Engine::Object::Destroy(block->gameObject());
    }
    // MakeBlock activates the copy before it calls Initialise, so the inactive state seen here
    // comes from initialising with no matches. The id is then the text "null", not an empty
    // string.
    auto* empty = MakeBlock({});
    EXPECT_FALSE(empty->gameObject()->activeSelf());
    EXPECT_TRUE(empty->Rows().empty());
    EXPECT_EQ(empty->CompetitionId(), "null");
}

TEST_F(CompetitionListsTest, WordFilterNeedsEveryWordInATeamOrTheCompetition)
{
    auto* block = MakeBlock({ Match("m", "Real Madrid", "Barcelona"), Match("n", "Bayern München", "Dortmund") });
    SmallClientMatchDisplay& real = *block->Rows()[0];
    SmallClientMatchDisplay& bayern = *block->Rows()[1];
    struct Case {
        std::optional<std::string> input;
        bool real, bayern;
    };
    // The input is split at blanks and each word is looked for on its own, in any order, as part
    // of a name and regardless of case, including the Ü. So "madrid barc" finds its words in two
    // different teams, but "madridbarc" is one word that no name contains. "real dortmund" fails
    // because the words belong to different matches. Missing, empty and blank input filter
    // nothing.
    const Case cases[] = {
        { std::nullopt, true, true },
        { "", true, true },
        { "   ", true, true },
        { "REAL", true, false },
        { "rea", true, false },
        { "madrid barc", true, false },
        { "  barc   MADRID ", true, false },
        { "madridbarc", false, false },
        { "dri", true, false },
        { "laliga", true, true },
        { "liga dortmund", false, true },
        { "MÜNCHEN", false, true },
        { "real dortmund", false, false },
        { "xyz", false, false },
    };
    // The cases share one block, so each call must replace the result before it: after
    // "madridbarc" hides both rows and the block, "dri" has to bring the first row and the block
    // back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.value_or("<none>"));
        block->FilterByString(c.input);
        EXPECT_EQ(real.gameObject()->activeSelf(), c.real);
        EXPECT_EQ(bayern.gameObject()->activeSelf(), c.bayern);
        EXPECT_EQ(block->gameObject()->activeSelf(), c.real || c.bayern);
    }
}

TEST_F(CompetitionListsTest, SportFilterAndWordFilterBothDecideAndBlockHidesWithItsRows)
{
    auto* block = MakeBlock({ Match("f", "Real Madrid", "Barcelona"),
        Match("t", "Alcaraz", "Sinner", { {} }, 0, 20, SportType::Tennis) });
    SmallClientMatchDisplay& football = *block->Rows()[0];
    SmallClientMatchDisplay& tennis = *block->Rows()[1];
    struct Case {
        std::vector<SportType> sports;
        bool football, tennis;
    };
    // An empty list lifts the sport filter instead of hiding everything. Basketball fits neither
    // row, so the block goes with them.
    const Case cases[] = {
        { {}, true, true },
        { { SportType::Tennis }, false, true },
        { { SportType::Football, SportType::Tennis }, true, true },
        { { SportType::Basketball }, false, false },
    };
    for (const auto& c : cases) {
        block->FilterBySportTypes(c.sports);
        EXPECT_EQ(football.gameObject()->activeSelf(), c.football);
        EXPECT_EQ(tennis.gameObject()->activeSelf(), c.tennis);
        EXPECT_EQ(block->gameObject()->activeSelf(), c.football || c.tennis);
    }
    // Both filters must match; each keeps its last result.
    block->FilterBySportTypes({ SportType::Tennis });
    // Football now fails on the sport and tennis on the word, so no row is left to show.
    block->FilterByString("real");
    EXPECT_FALSE(block->gameObject()->activeSelf());
    // Clearing the sports must not clear the word: "real" still holds, which brings back football
    // but not tennis.
    block->FilterBySportTypes({});
    EXPECT_TRUE(football.gameObject()->activeSelf());
    EXPECT_FALSE(tennis.gameObject()->activeSelf());
    // A row initialised again keeps the visibility of the last filtering.
    football.Initialise(Match("f", "Real Madrid", "Barcelona", { { WinStatus::Win } }));
    tennis.Initialise(Match("t", "Alcaraz", "Sinner", { {} }, 0, 20, SportType::Tennis));
    EXPECT_TRUE(football.IsStringMatch());
    EXPECT_FALSE(tennis.IsStringMatch());
}

TEST_F(CompetitionListsTest, UpdateDataMovesKeptRowsDestroysVanishedOnesAndAddsNewOnes)
{
    auto* block = MakeBlock({ Match("a", "A1", "A2"), Match("b", "B1", "B2"), Match("c", "C1", "C2") });
    SmallClientMatchDisplay* rowA = block->Rows()[0].Get();
    SmallClientMatchDisplay* rowC = block->Rows()[2].Get();
    // This row will be destroyed, so it is held through a Ref, which can still be tested
    // afterwards. The raw pointers above are for rows that must survive, and serve to compare
    // identity.
    Platform::Engine::Ref<SmallClientMatchDisplay> rowB = block->Rows()[1].Get();
    // Leaves row c shown and row a hidden, so the update is checked for keeping both states.
    block->FilterByString("C1");

    // The id stays c1 while the name changes and the country is empty, so the header must take the
    // new name and fall back to the region.
    CompetitionClientDto renamed("c1", "LaLiga EA Sports", std::string(), std::string("Europe"), nullptr);
    block->UpdateData({ Match("c", "C1", "C2", { { WinStatus::Win } }, 0, 20, SportType::Football, renamed),
        Match("d", "D1", "D2", { {} }, 0, 20, SportType::Football, renamed),
        Match("a", "A1", "A2", { {} }, 0, 20, SportType::Football, renamed) });
    // Gives the engine a frame to carry out the destruction before the Ref and the child count are
    // read.
    Frame();

    EXPECT_FALSE(rowB) << "the vanished match's row is destroyed";
    ASSERT_EQ(block->Rows().size(), 3u);
    // The input order c, d, a leads to two different orders. The list keeps surviving rows in
    // their old order and appends new ones, giving a, c, d, while the children on screen follow
    // the input. A row's index in Rows() is therefore not its place on screen.
    EXPECT_EQ(block->Rows()[0].Get(), rowA);
    EXPECT_EQ(block->Rows()[1].Get(), rowC);
    std::vector<std::string> order;
    for (const auto& match : block->Matches()) order.push_back(match.Id());
    EXPECT_EQ(order, (std::vector<std::string> { "a", "c", "d" })) << "the new row stands last in the list";
    // On screen: header first, then the new order.
    Platform::Engine::GameObject* object = block->gameObject();
    ASSERT_EQ(object->childCount(), 4u);
    EXPECT_EQ(object->GetChild(0)->name(), "Header");
    EXPECT_EQ(object->GetChild(1), rowC->gameObject());
    EXPECT_EQ(object->GetChild(2)->name(), "D1-D2");
    EXPECT_EQ(object->GetChild(3), rowA->gameObject());
    EXPECT_EQ(rowC->leftInfo->text(), "1 / 1") << "a kept row shows its new record";
    EXPECT_TRUE(rowC->gameObject()->activeSelf());
    EXPECT_FALSE(rowA->gameObject()->activeSelf()) << "a kept row keeps its filtering";
    // The header follows the first match; the block's identity does not.
    EXPECT_EQ(block->competitionName->text(), "LaLiga EA Sports");
    EXPECT_EQ(block->countryRegionName->text(), "Europe");
    // The object keeps the name from its first initialisation, so a path built on that name still
    // leads to the block after a rename.
    EXPECT_EQ(object->name(), "LaLiga");
}

TEST_F(CompetitionListsTest, TapOpensTheMatchPageUnlessAPageAnimates)
{
    auto* block = MakeBlock({ Match("a", "Real Madrid", "Barcelona", { { WinStatus::Undefined }, {} }) });
    // Lets the bar start and settle first, since a busy bar blocks the row's tap.
    shell->Bar()->OnServicesInitialised();
    Run(0.5);
    const std::string path = block->Rows()[0]->gameObject()->Path();

    // An uninitialised row ignores taps.
    SmallClientMatchDisplay loose;
    loose.OnClickAction();
    EXPECT_FALSE(IsOpen(FullScreen::MatchPredictions));

    // While the page fades in with another match, a tap on the row changes nothing.
    FullScreenManager::Instance()->ShowFullScreen(
        FullScreen::MatchPredictions, false, {}, { Match("b", "Roma", "Lazio") });
    Frame();
    // Makes sure that the call below really falls within the fade; after it, this would be an
    // ordinary tap.
    ASSERT_TRUE(FullScreenManager::Instance()->IsAnimating());
    // Calls the handler directly, so the row's own check has to refuse, whatever lies over the row
    // on screen.
    block->Rows()[0]->OnClickAction();
    Run(0.6);
    EXPECT_EQ(match.header->teamOneName->text(), "Roma");
    // Closes the page and waits out the fade, so that the next part starts with no page open and
    // only the bar can be the cause of a refusal.
    FullScreenManager::Instance()->CloseFullScreen(FullScreen::MatchPredictions);
    Run(0.6);
    ASSERT_FALSE(IsOpen(FullScreen::MatchPredictions));

    // While the navigation bar slides, neither.
    shell->Bar()->MoveToIndex(1);
    Frame();
    ASSERT_TRUE(ClientApp::Navigation::NavigationBar::IsBusy());
    block->Rows()[0]->OnClickAction();
    Run(0.6);
    EXPECT_FALSE(IsOpen(FullScreen::MatchPredictions));
    // Returns to the first tab, which holds the block, and waits until the slide is over.
    shell->Bar()->MoveToIndex(0);
    Run(0.6);

    // With nothing moving, the same row must open its match through a real gesture, so the earlier
    // refusals may leave no lasting lock.
    Tap(path);
    Run(0.5);
    ASSERT_TRUE(IsOpen(FullScreen::MatchPredictions));
    EXPECT_EQ(match.header->teamOneName->text(), "Real Madrid");
}
