// The day pages against the embedded store with a small published day: the sport tiles' counts, the ticket
// cards' order, badges and markers, the ticket preview, and a share that leaves one text and one picture in
// the outbox.

#include "tests/client/daypages/DayPagesTestSupport.h"

#include "common/database/domain/Match.h"
#include "common/database/domain/Ticket.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "platform/render/Texture.h"
#include "platform/native/NativeShare.h"
#include "platform/render/ImageCodec.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace DayPagesTesting;
using namespace Common::Database::Domain;
using Platform::Engine::Color;
namespace fs = std::filesystem;

namespace {

// Runs the day pages on the real client repository and its embedded store instead of a fake. SetUp
// waits until the repository is ready and only then publishes a small fixed day, so the pages
// started later by OpenTickets find the data in place. The records are written in their stored
// form, with sports, tiers and outcomes as text, so the tests also cover their conversion into
// what the pages display. Sharing is checked through the files it leaves in the outbox folder.
class DayPagesStoreTest : public DayPagesTest {
protected:
    void SetUp() override
    {
        DayPagesTest::SetUp();
        repository = AddRepository();
        repository->Initialize();
        // Initialising takes several frames, so the engine is run until it is done, up to a limit
        // of 10. If that fails, the ASSERT leaves SetUp and nothing is published.
        ASSERT_TRUE(Platform::Engine::Engine::RunUntil([&] { return repository->IsInitialized(); }, 10));
        Publish();
    }

    static Competition League()
    {
        return Competition(
            "c1", std::string("Bundesliga"), std::string("Germany"), std::string("DE"), std::string("Europe"));
    }
    // The name also serves as the team's id, so equal names mean the same team.
    static Team Side(const char* name) { return Team(name, std::string(name), 0, std::nullopt); }
    static Match Stored(std::string id, DateTime utc, const char* sport, std::vector<Prediction> tips)
    {
        return Match(
            id, "p-" + id, utc, League(), std::string(sport), Side("Bayern"), Side("Dortmund"), true, std::move(tips));
    }
    static Prediction Tip(const char* id, const char* tier, const char* status = "Undefined")
    {
        // The status is "Undefined" unless given. Inside this class the function hides the helper
        // of the same name used with the fake repository, which takes an enum tier and not a text.
        return Prediction(std::string(id), std::string("Over 2.5 goals"), std::string(tier), std::string(status));
    }
    static Ticket StoredTicket(const char* id, const char* name, const char* tier, std::vector<const char*> outcomes)
    {
        std::vector<TicketMatch> matches;
        int hour = 12;
        for (const char* outcome : outcomes) {
            // Matches start an hour apart from 12 on, and the hour makes the key: k1 with three
            // outcomes gets k1-12, k1-13 and k1-14. The key is built before the hour is advanced
            // in the next statement, so both agree.
            std::string key = std::string(id) + "-" + std::to_string(hour);
            matches.emplace_back(key, Utc(2026, 3, 20, hour++), League(), std::string("Football"), Side("Bayern"),
                Side("Dortmund"),
                std::vector<TicketPrediction> { TicketPrediction(key, std::string("Home win"), std::string(outcome)) });
        }
        return Ticket(std::string(id), std::string(name), std::string(tier), std::move(matches));
    }

    // The 20th: three matches (two football, one tennis) and four tickets; one basketball match on the 21st.
    void Publish()
    {
        // The 20th has 3 matches with 2 + 1 + 2 = 5 predictions, two of them VIP (b and d). The
        // match on the 21st is there to be left out: counting it would make Basketball appear.
        Seed<Match>("matches",
            { Stored("m1", Utc(2026, 3, 20, 12), "Football", { Tip("a", "Free", "Win"), Tip("b", "LockedWithVip") }),
                Stored("m2", Utc(2026, 3, 20, 15), "Football", { Tip("c", "LockedWithAd") }),
                Stored("m3", Utc(2026, 3, 20, 18), "Tennis", { Tip("d", "LockedWithVip"), Tip("e", "Free") }),
                Stored("m4", Utc(2026, 3, 21, 18), "Basketball", { Tip("f", "Free") }) });
        Seed<Ticket>("tickets",
            { StoredTicket("k1", "Weekend treble", "Free", { "Win", "Win", "Loss" }),
                StoredTicket("k2", "VIP double", "LockedWithVip", { "Win", "Undefined" }),
                StoredTicket("k3", "Safe single", "LockedWithAd", { "Win" }),
                StoredTicket("k4", "Late picks", "Free", { "Undefined", "Undefined" }) });
    }

    SportTypeEventsPage::ClientSportTypeDisplay* Tile(const char* name) const
    {
        return events.page->allEventsGrid->gameObject()
            ->Find(name)
            ->GetComponent<SportTypeEventsPage::ClientSportTypeDisplay>();
    }
    TicketsPage::ClientTicketPreviewDisplay* Card(const std::string& name) const
    {
        // Finds a card by the name of its object, which is the ticket's name. The result is null
        // when no such card exists, so callers name a published ticket or check it first.
        for (auto* card : tickets.page->Cards())
            if (card->gameObject()->name() == name) return card;
        return nullptr;
    }
    void OpenTickets()
    {
        Begin();
        // The sport events tab gets time to load before the switch, because the tile checks read
        // it later while the tickets tab is in front.
        Run(1.5);
        ShowTickets();
        Run(1.5);
        ASSERT_EQ(ActivePanels(*tickets.page), (std::vector<std::string> { "data" }));
    }
    static std::vector<fs::path> Outbox()
    {
        std::vector<fs::path> files;
        std::error_code error;
        // With the error code, a folder that does not exist yet gives an empty list and no
        // exception. The result is sorted because directory order is undefined.
        for (const auto& entry : fs::directory_iterator(Platform::Native::NativeShare::OutboxFolder(), error))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    ClientRepository* repository { nullptr };
};

} // namespace

TEST_F(DayPagesStoreTest, SportTilesCountThePublishedDayAndTicketCardsComeInOutcomeOrder)
{
    OpenTickets();
    auto* page = events.page;
    // Only m1 and m3 hold a VIP prediction, one each, which gives 2 and 2.
    EXPECT_EQ(page->vipSportContainer->eventsText->text(), "• 2 events");
    EXPECT_EQ(page->vipSportContainer->insightsText->text(), "• 2 insights");
    EXPECT_EQ(page->allEventsSportType->eventsText->text(), "• 3 events");
    EXPECT_EQ(page->allEventsSportType->insightsText->text(), "• 5 insights");
    // Two predictions from m1 and one from m2 make 3, against 2 for tennis, so Football takes the
    // first place in the grid and Tennis the second.
    EXPECT_EQ(Tile("Football")->insightsText->text(), "• 3 insights");
    EXPECT_EQ(Tile("Tennis")->eventsText->text(), "• 1 events");
    EXPECT_FALSE(Tile("Basketball")->gameObject()->activeSelf());
    EXPECT_EQ(Tile("Football")->gameObject()->GetSiblingIndex(), 0);
    EXPECT_EQ(Tile("Tennis")->gameObject()->GetSiblingIndex(), 1);

    // The reverse of the outcomes as published: no result yet, partly decided, won, lost.
    EXPECT_EQ(CardNames(), (std::vector<std::string> { "Late picks", "VIP double", "Safe single", "Weekend treble" }));
    struct Expected {
        const char* card;
        const char* badge;
        Color colour;
        const char* events;
        bool vip;
    };
    // The badge stays "TBD" as long as one outcome is open, even when another is already won, as
    // in "VIP double". Once all are decided it shows wins over matches, so win, win, loss gives "2
    // / 3" in the colour for lost. Unlike the sport tiles, the cards use the singular for a count
    // of one.
    const Expected table[] = {
        { "Late picks", "TBD", Color::FromBytes(170, 95, 255, 255), "• 2 events", false },
        { "VIP double", "TBD", Color::FromBytes(170, 95, 255, 255), "• 2 events", true },
        { "Safe single", "1 / 1", Color::FromBytes(5, 226, 0, 255), "• 1 event", false },
        { "Weekend treble", "2 / 3", Color::FromBytes(250, 34, 41, 255), "• 3 events", false },
    };
    for (const auto& expected : table) {
        auto* card = Card(expected.card);
        ASSERT_NE(card, nullptr) << expected.card;
        EXPECT_EQ(card->statusText->text(), expected.badge) << expected.card;
        EXPECT_EQ(card->statusText->color(), expected.colour) << expected.card;
        // The last key of the glow's gradient has to follow the colour of the badge, or the card
        // would show two different outcomes.
        EXPECT_EQ(card->lightShadowGradient->EffectGradient().colorKeys().back().color, expected.colour)
            << expected.card;
        EXPECT_EQ(card->totalMatchesText->text(), expected.events) << expected.card;
        EXPECT_EQ(card->vipObject->activeSelf(), expected.vip) << expected.card;
        // The left padding of 110 makes room for the VIP marker, so other cards must not have it.
        EXPECT_FLOAT_EQ(card->topLayoutGroup->padding().left, expected.vip ? 110 : 0) << expected.card;
    }
    EXPECT_EQ(Card("Safe single")->totalPredictionsText->text(), "• 1 insight");
}

TEST_F(DayPagesStoreTest, ACardOpensThePreviewWithEveryPredictionShownButNotDuringASlide)
{
    OpenTickets();
    auto* card = Card("VIP double");
    ASSERT_NE(card, nullptr);
    int clicks = 0;
    card->ClickEvent().AddListener([&] { ++clicks; });

    // The slide back to the first tab has only begun when the card is tapped, as no frame runs in
    // between. Neither the click event nor the preview may come of it.
    shell->Bar()->MoveToIndex(0);
    card->TriggerClickEvent();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(shell->FullScreens()->CurrentOpenedPage().has_value());
    // Both slides need time to end before the next tap, otherwise it would be ignored just like
    // the first.
    Run(0.5);
    shell->Bar()->MoveToIndex(1);
    Run(0.5);

    card->TriggerClickEvent();
    Run(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(
        shell->FullScreens()->CurrentOpenedPage(), ClientApp::FullScreenElements::Domain::FullScreen::TicketPreview);
    auto* page = preview.page;
    ASSERT_TRUE(page->TicketClientDto().has_value());
    EXPECT_EQ(page->TicketClientDto()->Id(), "k2");
    // The page, its ticket display and the share button each keep their own record of the ticket,
    // so all three are checked for the same one.
    EXPECT_EQ(page->_ticketDisplay->TicketName(), "VIP double");
    EXPECT_EQ(page->_ticketDisplay->TicketId(), "k2");
    EXPECT_EQ(page->shareButton->Id(), "k2");
    // A VIP ticket opens with its predictions shown, none locked.
    std::string dump = Platform::UI::UIDriver::Dump();
    // The absence of the locked text would prove little by itself, since an empty page has none
    // either; the next check makes sure the predictions were really drawn.
    EXPECT_EQ(dump.find("Locked insight"), std::string::npos);
    EXPECT_NE(dump.find("Home win"), std::string::npos);

    // A parameter that is not a ticket leaves the page as it was.
    page->ForceUpdateParameters({ 42 });
    EXPECT_EQ(page->TicketClientDto()->Id(), "k2");
    EXPECT_EQ(page->_ticketDisplay->TicketId(), "k2");
}

TEST_F(DayPagesStoreTest, AShareLeavesExactlyOneTextAndOnePictureInTheOutbox)
{
    OpenTickets();
    Card("Weekend treble")->TriggerClickEvent();
    Run(0.5);
    auto* share = preview.page->shareButton.Get();
    ASSERT_NE(share, nullptr);
    // No frame runs before the outbox is read, so text and picture must both be written by the
    // time the click returns.
    share->TriggerClickEvent();

    auto files = Outbox();
    ASSERT_EQ(files.size(), 2u);
    // The two files are told apart by their extension, so the check does not depend on how they
    // are named or sorted.
    fs::path text = files[0].extension() == ".txt" ? files[0] : files[1];
    fs::path picture = files[0].extension() == ".txt" ? files[1] : files[0];
    EXPECT_EQ(picture.extension(), ".jpg");
    std::ifstream in(text);
    std::stringstream body;
    body << in.rdbuf();
    std::string link = Common::DeepLinkingUtils::Domain::DeepLinkingData(
        Common::DeepLinkingUtils::Domain::DeepLinkingType::Tickets, "k1")
                           .Url();
    // An empty link would let the comparison below pass with no link in the text at all.
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(body.str(), "🔥 Check these selections now!\n" + link);
    std::ifstream jpeg(picture, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(jpeg)), std::istreambuf_iterator<char>());
    auto decoded = Platform::Render::DecodeJpeg(bytes);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_GT(decoded->Width(), 1000);
    // The snapshot is over: no render target is left active.
    EXPECT_EQ(Platform::Render::RenderTexture::active(), nullptr);

    // A button that was disabled forgets its ticket: a tap only raises the click event.
    int clicks = 0;
    share->ClickEvent().AddListener([&] { ++clicks; });
    // Disabling drops the ticket, and enabling does not bring it back; the button needs a new
    // Initialise before it can share again.
    share->gameObject()->SetActive(false);
    share->gameObject()->SetActive(true);
    share->TriggerClickEvent();
    EXPECT_EQ(clicks, 1);
    // The count is still the 2 from the first share, so the tap wrote nothing.
    EXPECT_EQ(Outbox().size(), 2u);

    // A ticket without its card cannot be shared.
    share->Initialise(*preview.page->TicketClientDto(), nullptr);
    share->TriggerClickEvent();
    EXPECT_EQ(Outbox().size(), 2u);
}
