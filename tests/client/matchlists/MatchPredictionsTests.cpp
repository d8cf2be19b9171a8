// The match predictions page: the header, the prediction rows in tier order with their VIP markers and
// outcome faces, and a page that holds no rows between openings.

#include "tests/client/matchlists/MatchListsTestSupport.h"

using namespace MatchListsTesting;
using ClientApp::DisplayElements::Matches::PredictionClientDisplay;
using Platform::Engine::Color;

namespace {

// Open and Close go through the FullScreenManager singleton, as the app does, while Rows and Texts
// read back what the page spawned. Tests compare rows by their text, so the prediction texts
// within a match should differ.
class MatchPredictionsTest : public MatchListsTest {
protected:
    // The parameters are a list: a test passes { match } for a usable opening and {} for one
    // without a match. The half second afterwards lets the opening settle before the checks.
    void Open(const ClientApp::Parameters& parameters)
    {
        FullScreenManager::Instance()->ShowFullScreen(FullScreen::MatchPredictions, false, {}, parameters);
        Run(0.5);
    }
    // Time runs on after the request, so a caller may check straight away that the rows are gone.
    void Close()
    {
        FullScreenManager::Instance()->CloseFullScreen(FullScreen::MatchPredictions);
        Run(0.6);
    }
    // The rows in child order under the rows' parent.
    std::vector<PredictionClientDisplay*> Rows() const
    {
        // The list is gathered anew at each call. Call it again after a refresh, because pointers
        // from an earlier call may belong to removed rows.
        return match.page->predictionSpawnTransform->GetComponentsInChildren<PredictionClientDisplay>(true);
    }
    static std::vector<std::string> Texts(const std::vector<PredictionClientDisplay*>& rows)
    {
        std::vector<std::string> texts;
        // Reads the first of the row's labels, so a row must have at least one.
        for (auto* row : rows) texts.push_back(row->predictionsDisplayText[0]->text());
        return texts;
    }
};

} // namespace

TEST_F(MatchPredictionsTest, RowsFollowTheTiersAndVipRowsShowTheirMarker)
{
    // The tiers are given out of order, with the VIP prediction first and the ad one between two
    // free ones, so the expected order can't come from the input as it stands.
    auto given = Match("m", "Real Madrid", "Barcelona",
        { { WinStatus::Undefined, LockingType::LockedWithVip, "Vip one" },
            { WinStatus::Undefined, LockingType::Free, "Free one" },
            { WinStatus::Undefined, LockingType::LockedWithAd, "Ad one" },
            { WinStatus::Undefined, LockingType::Free, "Free two" } });
    Open({ given });

    auto rows = Rows();
    // Free comes before ad and ad before VIP. Within a tier the given order holds: "Free one"
    // stays ahead of "Free two".
    EXPECT_EQ(Texts(rows), (std::vector<std::string> { "Free one", "Free two", "Ad one", "Vip one" }));
    EXPECT_EQ(match.share->ComposedName(), "Real Madrid vs Barcelona");
    EXPECT_EQ(match.share->Id(), "m");
    // The caption shares its parent with the rows and is child 0. Code that adds, sorts or removes
    // rows has to leave it there.
    EXPECT_EQ(match.page->predictionSpawnTransform->GetChild(0)->name(), "Caption") << "the caption stays first";
    for (auto* row : rows) {
        // The expectation is taken from the row's own data rather than its index, so the loop body
        // fits VIP and other rows alike.
        const bool vip = row->PredictionData()->LockingType() == LockingType::LockedWithVip;
        EXPECT_EQ(row->vipIcons[0]->activeSelf(), vip);
        auto offset = row->predictionsDisplayText[0]->rectTransform()->offsetMin();
        // The text starts at 210 in a row with the marker and at 32 in one without.
        EXPECT_EQ(offset.x, vip ? 210 : 32);
        EXPECT_TRUE(row->unlockedObject->activeSelf()) << "nothing decided: the open face";
        EXPECT_FALSE(row->statusObject->activeSelf());
        EXPECT_FALSE(row->IsInteractable());
    }
}

TEST_F(MatchPredictionsTest, OneDecidedPredictionGivesEveryRowItsOutcomeLight)
{
    // The first prediction is still undefined. The win and the loss beside it are enough to switch
    // that row too from the open face to the status face.
    Open({ Match("m", "Real Madrid", "Barcelona",
        { { WinStatus::Undefined, LockingType::Free, "Open" }, { WinStatus::Win, LockingType::Free, "Won" },
            { WinStatus::Loss, LockingType::LockedWithAd, "Lost" } }) });
    auto rows = Rows();
    // Stops the test here on a wrong count, since the loop indexes a three-element array by row.
    ASSERT_EQ(rows.size(), 3u);
    // In row order: the undecided free row, the won free row, then the lost ad row, which its tier
    // puts last.
    const Color expected[] = { Color::FromBytes(170, 95, 255, 255), Color::FromBytes(5, 226, 0, 255),
        Color::FromBytes(250, 34, 41, 255) };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->predictionsDisplayText[0]->text());
        EXPECT_FALSE(rows[i]->unlockedObject->activeSelf());
        EXPECT_TRUE(rows[i]->statusObject->activeSelf());
        EXPECT_EQ(rows[i]->lightImage->color(), expected[i]);
        for (const auto& key : rows[i]->lightShadowGradient->EffectGradient().colorKeys())
            EXPECT_EQ(key.color, expected[i]);
        // The red channel is enough to tell the outcomes apart: 170 for undecided, 5 for won and
        // 250 for lost.
        EXPECT_EQ(rows[i]->lightImageTrueShadow->effectColor().r, expected[i].r);
    }
}

TEST_F(MatchPredictionsTest, HeaderShowsTeamsScoresAndOnlyWhatTheMatchHas)
{
    struct Case {
        const char* what;
        SportType sport;
        bool withIcon;
        bool withFlag;
    };
    const Case cases[] = {
        { "football with icon and flag", SportType::Football, true, true },
        { "basketball without icon or flag", SportType::Basketball, false, false },
    };
    // Both cases use the same page. The basketball case therefore also checks that the icons, the
    // flag and the Home and Away texts of the football case don't linger.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CompetitionClientDto competition(
            "c", "Cup", std::string("Spain"), std::nullopt, c.withFlag ? Platform::UI::Sprites::Get("Europe") : nullptr);
        // This record supplies the id, the sprite and the predictions. The match that is opened is
        // built by hand below, so that its sprite can be null and its scores can be 3 and 1.
        auto record = Match("m", "Home side", "Away side", { {} }, 1, 19, c.sport, competition);
        // Five past seven in the evening checks the leading zero of the minutes: "19:05", not
        // "19:5".
        MatchClientDto shown(record.Id(), DateTime(2026, 3, 15, 19, 5), competition, c.sport,
            c.withIcon ? record.MatchSprite() : nullptr, TeamClientDto("Home side", 3), TeamClientDto("Away side", 1),
            record.Predictions());
        Open({ shown });
        auto& header = *match.header;
        EXPECT_EQ(header.teamOneName->text(), "Home side");
        EXPECT_EQ(header.teamTwoName->text(), "Away side");
        const bool football = c.sport == SportType::Football;
        // For a sport other than football the label has to be both hidden and emptied.
        EXPECT_EQ(header.teamOneExtraParams->gameObject()->activeSelf(), football);
        EXPECT_EQ(header.teamOneExtraParams->text(), football ? "Home" : "");
        EXPECT_EQ(header.teamTwoExtraParams->text(), football ? "Away" : "");
        // The one sprite of the match drives both team images, so they appear and disappear
        // together.
        EXPECT_EQ(header.teamOneImage->gameObject()->activeSelf(), c.withIcon);
        EXPECT_EQ(header.teamTwoImage->gameObject()->activeSelf(), c.withIcon);
        EXPECT_EQ(header.competitionFlagObject->activeSelf(), c.withFlag);
        EXPECT_EQ(header.dateText->text(), "15 Mar");
        EXPECT_EQ(header.hourText->text(), "19:05");
        EXPECT_EQ(header.leftScoreText->text(), "3");
        EXPECT_EQ(header.rightScoreText->text(), "1");
        EXPECT_EQ(header.competitionName->text(), "Cup");
        Close();
    }
}

TEST_F(MatchPredictionsTest, ThePageHoldsNoRowsBetweenOpeningsAndLeavesTheCallersRecordAlone)
{
    // Kept in a variable because it is passed to the page twice and its predictions are counted at
    // the end.
    auto first = Match("a", "Real Madrid", "Barcelona", { { WinStatus::Undefined, LockingType::Free, "A1" },
        { WinStatus::Undefined, LockingType::Free, "A2" } });
    Open({ first });
    ASSERT_EQ(Rows().size(), 2u);

    // A refresh of the open page with another match: no row of the first one is left.
    FullScreenManager::Instance()->UpdateFullScreenData(
        FullScreen::MatchPredictions, { Match("b", "Roma", "Lazio", { { WinStatus::Win, LockingType::Free, "B1" } }) });
    // One frame is all the refresh gets, so the old rows may not wait for a timed animation to go.
    Frame();
    EXPECT_EQ(Texts(Rows()), std::vector<std::string> { "B1" });

    // A parameter that is not a match: no rows, the header as it was.
    FullScreenManager::Instance()->UpdateFullScreenData(FullScreen::MatchPredictions, { 42 });
    Frame();
    EXPECT_TRUE(Rows().empty());
    // Roma comes from the refresh before: the unusable parameter clears the rows but not the
    // header.
    EXPECT_EQ(match.header->teamOneName->text(), "Roma");

    // Gives the page rows again. Without this the check after Close would pass on a page that was
    // already empty.
    FullScreenManager::Instance()->UpdateFullScreenData(FullScreen::MatchPredictions, { first });
    Frame();
    ASSERT_EQ(Rows().size(), 2u);
    Close();
    EXPECT_TRUE(Rows().empty()) << "a closed page holds no rows";
    // The page has shown and dropped these predictions twice, and the caller's match still has
    // both.
    EXPECT_EQ(first.Predictions().size(), 2u);

    Open({});
    EXPECT_TRUE(Rows().empty());
    // The header outlives the closing as well: this name is from the last match shown, not from
    // this opening.
    EXPECT_EQ(match.header->teamOneName->text(), "Real Madrid");
}
