/*
 * Builds ticket cards from data records and checks the texts, the order of child objects, which
 * icons show, and finally the drawn pixels. Each test starts with a new card from the prefab, and
 * Initialise fills it. Most expectations follow from one shared record with two competitions,
 * three matches and four predictions, so a change to that record shifts counts, rows and status
 * together.
 */
#include "common/ui/tickets/TicketDisplay.h"
#include "common/ui/tickets/TicketDisplayPrefab.h"
#include "common/ui/tickets/local/TicketCompetitionContainer.h"
#include "common/ui/tickets/local/TicketMatchContainer.h"
#include "common/ui/tickets/local/TicketPredictionDisplay.h"

#include "CommonUiTest.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Common::Tickets;
using namespace Common::Tickets::Domain;
using Common::Dtos::WinStatus;
using Platform::Engine::GameObject;
using namespace Platform::UI;

namespace {

constexpr const char* FlagSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40">
<rect width="60" height="40" fill="#C60B1E"/><rect y="10" width="60" height="20" fill="#FFC400"/></svg>)";
constexpr const char* BallSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<circle cx="20" cy="20" r="18" fill="#FFFFFF" stroke="#222" stroke-width="3"/><circle cx="20" cy="20" r="6" fill="#222"/></svg>)";

// Uses the Local kind, so the card's texts can be compared with the same hours and days without a
// time zone shift.
DateTime At(int y, int mo, int d, int h, int mi)
{
    return DateTime(y, mo, d, h, mi, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);
}

class TicketDisplayTest : public CommonUiSceneTest {
protected:
    void SetUp() override
    {
        CommonUiSceneTest::SetUp();
        // The sprites have to exist before Evening() is called, since the record takes them from
        // these fields.
        flag = Sprite::FromSvg("TestFlag", FlagSvg);
        ball = Sprite::FromSvg("TestBall", BallSvg);
        card = TicketDisplayPrefab::Create(root());
    }

    // Two competitions: the first with two matches, the second with one; a flag only on the first.
    TicketDisplayData Evening() const
    {
        std::vector<TicketMatchData> liga;
        liga.emplace_back("Real Madrid", "Barcelona", At(2024, 3, 5, 21, 0), ball,
            std::vector { TicketPredictionData("Both teams to score", WinStatus::Win),
                TicketPredictionData("Over 2.5 goals", WinStatus::Loss) });
        // This match starts at 19:30 but comes after the one at 21:00, so the order check further
        // down shows that the card follows the record and doesn't sort by time. It also holds the
        // only undecided prediction.
        liga.emplace_back("Sevilla", "Valencia", At(2024, 3, 5, 19, 30), ball,
            std::vector { TicketPredictionData("Sevilla win", WinStatus::Undefined) });
        std::vector<TicketMatchData> cup;
        cup.emplace_back("Inter", "Milan", At(2024, 3, 6, 8, 45), nullptr,
            std::vector { TicketPredictionData("Draw", WinStatus::Win) });
        std::vector<TicketCompetitionData> competitions;
        competitions.emplace_back(std::move(liga), "La Liga", flag);
        competitions.emplace_back(std::move(cup), "Coppa Italia", nullptr);
        return TicketDisplayData("7d3c1f0e-0b6a-4bb1-9f0e-3a2f5c6d7e81", "Evening Combo", At(2024, 3, 5, 18, 0),
            At(2024, 3, 6, 9, 0), std::move(competitions));
    }

    GameObject* cardObject() const { return card->gameObject(); }

    // The prediction rows shown (the templates are inactive and left out).
    std::vector<Local::TicketPredictionDisplay*> Rows() const
    {
        return cardObject()->GetComponentsInChildren<Local::TicketPredictionDisplay>();
    }

    SpriteRef flag;
    SpriteRef ball;
    TicketDisplay* card { nullptr };
};

TEST_F(TicketDisplayTest, BuildsTheCardFromTheRecords)
{
    card->Initialise(Evening(), false);

    EXPECT_EQ(card->TicketName(), "Evening Combo");
    EXPECT_EQ(card->TicketId(), "7d3c1f0e-0b6a-4bb1-9f0e-3a2f5c6d7e81");
    EXPECT_EQ(card->matchesText->text(), "\u2022 3 events");
    EXPECT_EQ(card->predictionsText->text(), "\u2022 4 insights");
    // One undecided prediction out of four is enough to keep the whole ticket at "TBD" and purple,
    // although another one is already lost.
    EXPECT_EQ(card->statusText->text(), "TBD");
    EXPECT_EQ(card->statusImage->color(), card->_purpleColor);
    // The ticket starts and ends on different days, which selects the "Interval" form. A ticket
    // within one day shows a single "Date" instead.
    EXPECT_EQ(card->dateText->text(), "Interval: 05.03.2024 - 06.03.2024");
    EXPECT_EQ(card->idText->text(), "ID: 7d3c1f0e-0b6a-4bb1-9f0e-3a2f5c6d7e81");

    // Blocks from child 4 on: competition, line, competition.
    ASSERT_EQ(card->TicketObjects().size(), 3u);
    // Two competitions give three blocks because the separator line counts as one. The first four
    // children belong to the card itself, so the blocks are children 4, 5 and 6, and the
    // competitions are at 4 and 6.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cardObject()->GetChild(std::size_t(4 + i)), card->TicketObjects()[std::size_t(i)].Get());
    auto* liga = cardObject()->GetChild(4)->GetComponent<Local::TicketCompetitionContainer>();
    auto* cup = cardObject()->GetChild(6)->GetComponent<Local::TicketCompetitionContainer>();
    ASSERT_TRUE(liga && cup);
    EXPECT_EQ(liga->competitionName->text(), "La Liga");
    EXPECT_TRUE(liga->flagImage->gameObject()->activeSelf());
    EXPECT_EQ(liga->flagImage->sprite(), flag);
    // The record has no flag for this competition, so the icon's object is switched off instead of
    // showing an empty image. The missing ball of the Inter match below works the same way.
    EXPECT_FALSE(cup->flagImage->gameObject()->activeSelf());

    // Match blocks at child 1, 2, ... of their competition, in the record's order.
    auto* first = liga->gameObject()->GetChild(1)->GetComponent<Local::TicketMatchContainer>();
    auto* second = liga->gameObject()->GetChild(2)->GetComponent<Local::TicketMatchContainer>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->teamsDisplayName->text(), "Real Madrid - Barcelona");
    EXPECT_EQ(first->dateText->text(), "05.03.2024, 21:00");
    EXPECT_EQ(second->teamsDisplayName->text(), "Sevilla - Valencia");
    auto* italian = cup->gameObject()->GetChild(1)->GetComponent<Local::TicketMatchContainer>();
    EXPECT_FALSE(italian->sportIcon->gameObject()->activeSelf());

    // Won rows end in sprite 0 and lost rows in sprite 1, while an undecided row gets no sprite.
    // The list runs through both competitions from top to bottom.
    std::vector<std::string> rows;
    for (auto* row : Rows()) rows.push_back(row->predictionText->text());
    EXPECT_EQ(rows,
        (std::vector<std::string> {
            "Both teams to score <sprite=0>", "Over 2.5 goals <sprite=1>", "Sevilla win", "Draw <sprite=0>" }));
}

TEST_F(TicketDisplayTest, HiddenDataLocksOnlyUndecidedRows)
{
    // The second argument hides data. Compared with the unhidden card only "Sevilla win" changes,
    // to "Locked insight"; decided rows keep their text and sprite.
    card->Initialise(Evening(), true);
    std::vector<std::string> rows;
    for (auto* row : Rows()) rows.push_back(row->predictionText->text());
    EXPECT_EQ(rows,
        (std::vector<std::string> {
            "Both teams to score <sprite=0>", "Over 2.5 goals <sprite=1>", "Locked insight", "Draw <sprite=0>" }));
}

TEST_F(TicketDisplayTest, InitialisingAgainReplacesWhatWasBuilt)
{
    card->Initialise(Evening(), false);
    std::size_t children = cardObject()->childCount();

    std::vector<TicketMatchData> matches;
    matches.emplace_back(
        "A", "B", At(2024, 4, 1, 12, 0), nullptr, std::vector { TicketPredictionData("Win", WinStatus::Win) });
    std::vector<TicketCompetitionData> one;
    one.emplace_back(std::move(matches), "Cup", nullptr);
    card->Initialise(
        TicketDisplayData("T2", "Single", At(2024, 4, 1, 0, 0), At(2024, 4, 1, 23, 0), std::move(one)), false);
    // The counts are read after a frame, so that removals put off until the end of a frame are
    // included.
    Frame();

    // Three blocks (two competitions and a line) were replaced by one, because a single
    // competition needs no line. That leaves two children fewer.
    EXPECT_EQ(cardObject()->childCount(), children - 2);
    EXPECT_EQ(card->TicketObjects().size(), 1u);
    EXPECT_EQ(cardObject()->GetComponentsInChildren<Local::TicketCompetitionContainer>().size(), 1u);
    EXPECT_EQ(Rows().size(), 1u);
    // With nothing undecided the status turns into a count, and one win out of one prediction
    // makes the badge green.
    EXPECT_EQ(card->statusText->text(), "1 / 1");
    EXPECT_EQ(card->statusImage->color(), card->_greenColor);
    EXPECT_EQ(card->dateText->text(), "Date: 01.04.2024");
    EXPECT_EQ(card->TicketId(), "T2");
}

// The card drawn off-screen as the ticket images are; the PNG stays in the temporary folder to look at.
TEST_F(TicketDisplayTest, RendersTheCardToPng)
{
    card->Initialise(Evening(), false);
    // Brings the layout up to date without running a frame. The rect is read right after this, and
    // its size decides the size of the image.
    Canvas::ForceUpdateCanvases();
    auto* rect = RectTransform::Of(cardObject());
    Rect size = rect->rect();
    // Stops here if the layout gave the card too little height, before an image of the wrong size
    // is drawn and sampled.
    ASSERT_GT(size.height, 600);

    auto image = UIRenderer::RenderSubtree(*rect, int(size.width), int(size.height));
    ASSERT_FALSE(image.IsEmpty());
    // Sample the picture at the centre of a part of the card (image rows count from the top).
    Rect cardRect = rect->WorldRect();
    // World y grows upwards and image rows grow downwards, so the row is the distance from the
    // card's top edge: with the top at 1000 and a centre at 900 it is row 100. World units serve
    // as pixels because the image is drawn at the card's own size.
    auto at = [&](const GameObject* part) {
        auto centre = RectTransform::Of(part)->WorldRect().center();
        return image.PixelAt(int(centre.x - cardRect.xMin()), int(cardRect.yMax() - centre.y));
    };
    EXPECT_EQ(image.PixelAt(8, 8), card->gameObject()->GetComponent<Image>()->color().ToColor32());
    // The purple badge (its text is drawn over the middle, so look near its left edge).
    Rect badge = card->statusImage->rectTransform()->WorldRect();
    EXPECT_EQ(image.PixelAt(int(badge.xMin() - cardRect.xMin() + 6), int(cardRect.yMax() - badge.center().y)),
        card->_purpleColor.ToColor32());
    // The one separator line between the two competitions.
    EXPECT_EQ(at(card->TicketObjects()[1].Get()), card->lineTemplate->GetComponent<Image>()->color().ToColor32());

    // The folder and file names are fixed, so each run replaces the last picture. Creating a
    // folder that already exists is no error.
    auto folder = std::filesystem::temp_directory_path() / "zentor-common-ui";
    std::filesystem::create_directories(folder);
    auto path = folder / "ticket-display.png";
    auto written = Platform::Render::WritePngFile(image, path.string());
    ASSERT_TRUE(written.IsOk()) << written.Error();
    // Reading the file back shows that a complete PNG of the right size reached the disk, beyond
    // the writer reporting success.
    auto decoded = Platform::Render::Image::LoadPng(path.string());
    ASSERT_TRUE(decoded.IsOk());
    EXPECT_EQ(decoded.Value().Width(), int(size.width));
    EXPECT_EQ(decoded.Value().Height(), int(size.height));
}

} // namespace
