// The tickets page: the rows' outcome and tier table, the day's list (order, summary, placeholder), the search
// and won-only filters, the delete paths, the force download, a download without a connection, the preview,
// the PNG export through the snapshot layer, the link on the clipboard, the preview's notification (stored,
// then pushed), the switch to the composer side with its force download and free-only box, and a scripted
// look at the page with screenshots. Tickets are stored through the admin controller on the cloud
// stand-in of a temporary folder.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/screens/pages/tickets/AdminTicketPreviewDisplay.h"
#include "admin/screens/pages/tickets/AdminTicketsContainer.h"
#include "admin/screens/pages/tickets/AdminTicketsEditor.h"
#include "admin/screens/pages/tickets/AdminTicketsViewContainer.h"
#include "admin/screens/pages/tickets/TicketExportButtons.h"
#include "common/database/utility/DatabaseUtils.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/native/Clipboard.h"
#include "platform/render/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace AdminApp::Pages::Custom::Tickets;
using AdminApp::Controller::AdminController;
using AdminApp::Controller::Dtos::CompetitionAdminDto;
using AdminApp::Controller::Dtos::LockingType;
using AdminApp::Controller::Dtos::TeamAdminDto;
using AdminApp::Controller::Dtos::TicketAdminDto;
using AdminApp::Controller::Dtos::TicketAdminDtoRef;
using AdminApp::Controller::Dtos::TicketMatchAdminDto;
using AdminApp::Controller::Dtos::TicketMatchAdminDtoRef;
using AdminApp::Controller::Dtos::TicketPredictionAdminDto;
using AdminApp::Controller::Dtos::TicketPredictionAdminDtoRef;
using AdminApp::Controller::Dtos::WinStatus;
using AdminApp::Shell::AdminAlertType;
using AdminApp::Shell::AdminPageName;
using Platform::Engine::Color32;
namespace fs = std::filesystem;

namespace {

// One prediction of a made-up fixture. The status is what the tests turn on: it decides a row's
// outcome text and colour, and whether the won-only box keeps the row.
struct Pick {
    std::string text;
    WinStatus status;
};
// A fixture in short form, filled by position. The hour stands last with a default, so lists such
// as { "A", "B", { win } } may leave it out and kick off at 18.
struct Game {
    std::string home;
    std::string away;
    std::vector<Pick> picks;
    int hour { 18 };
};

// Shared by all the tests of one run and never reset, so two matches never get the same id, even
// in different tickets. The first match made is "match-1".
int nextId = 0;

// Builds a full match, prediction objects included, from the short form. Teams keep the ids "t1"
// and "t2" whatever they are called, so the tests tell matches apart by team name or match id, not
// by team id.
TicketMatchAdminDtoRef MakeMatch(const Game& game)
{
    std::string id = "match-" + std::to_string(++nextId);
    std::vector<TicketPredictionAdminDtoRef> predictions;
    // The id takes the list's size before the new entry goes in, so the predictions of "match-7"
    // become "match-7-p0", "match-7-p1" and so on.
    for (const auto& pick : game.picks)
        predictions.push_back(std::make_shared<TicketPredictionAdminDto>(
            id + "-p" + std::to_string(predictions.size()), pick.text, pick.status));
    // The competition has the same id each time, though each match holds an object of its own.
    auto competition = std::make_shared<CompetitionAdminDto>(
        "39", "Premier League", std::string("England"), std::string("GB"), std::string("Europe"), nullptr);
    // The day is fixed at 12 March 2025, the day the list shows when the page opens. A match on
    // another day would put its ticket outside the lists the tests read.
    return std::make_shared<TicketMatchAdminDto>(id,
        AdminScreensTest::Local(2025, 3, 12, game.hour), competition, Common::Dtos::SportType::Football,
        std::make_shared<TeamAdminDto>("t1", game.home, 0), std::make_shared<TeamAdminDto>("t2", game.away, 0),
        std::move(predictions));
}

// Wraps the games in a ticket of the given tier, keeping their order. An empty list of games is
// allowed and gives a ticket without matches, which several tests rely on as an edge case.
TicketAdminDtoRef MakeTicket(std::string id, std::string name, LockingType tier, const std::vector<Game>& games)
{
    std::vector<TicketMatchAdminDtoRef> matches;
    for (const auto& game : games) matches.push_back(MakeMatch(game));
    return std::make_shared<TicketAdminDto>(std::move(id), std::move(name), tier, std::move(matches));
}

// The expected colours do double duty: green marks both a ticket without a loss and the free tier,
// red both a loss and the ads tier. Purple stands for an undecided outcome and yellow for VIP.
constexpr Color32 Green { 5, 226, 0, 255 };
constexpr Color32 Red { 250, 34, 41, 255 };
constexpr Color32 Purple { 170, 95, 255, 255 };
constexpr Color32 Yellow { 255, 196, 75, 255 };

} // namespace

// A row on its own: the outcome, counts and tier of a ticket, with their colours and the light.
TEST_F(AdminScreensTest, ARowShowsTheOutcomeAndTierInTheirColoursAndLightsItsLight)
{
    // The row is put together by hand, without the scene, so the labels and the light it writes to
    // have to be created and assigned here before Initialise runs.
    auto* object = Platform::Engine::GameObject::Create("Row");
    auto* row = object->AddComponent<AdminTicketPreviewDisplay>();
    // Each label is a child object of the row with its own text component; the name only
    // identifies the object.
    auto label = [&](const char* name) {
        return Platform::Engine::GameObject::Create(name, object)->AddComponent<Platform::UI::Text>();
    };
    row->ticketName = label("Name");
    row->totalMatchesText = label("Matches");
    row->totalPredictionsText = label("Predictions");
    row->statusText = label("Status");
    row->lockingType = label("Tier");
    auto* lightObject = Platform::Engine::GameObject::Create("Light", object);
    lightObject->AddComponent<Platform::UI::Image>();
    auto* light = lightObject->AddComponent<BrimwoodFramework::Utility::Rendering::UIGradient>();
    // The start gradient is picked so that changes show: two white colour keys, the last at 0.4
    // rather than at the end, and a half-transparent alpha key. If Initialise rebuilt the gradient
    // instead of recolouring its last key, the times or the alpha would differ.
    light->SetEffectGradient(Platform::Engine::Gradient(
        { { Platform::Engine::Color::white, 0 }, { Platform::Engine::Color::white, 0.4f } }, { { 0.5f, 0 } }));
    row->lightShadowGradient = light;

    const Pick win { "Over 2.5", WinStatus::Win };
    const Pick loss { "Both score", WinStatus::Loss };
    const Pick open { "Home win", WinStatus::Undefined };
    // What a ticket is made of, followed by what the row must show for it. The status colour is
    // used twice, for the status text and for the light.
    struct Case {
        const char* what;
        LockingType tier;
        std::vector<Game> games;
        std::string status;
        Color32 statusColour;
        std::string tierText;
        Color32 tierColour;
        std::string matches;
        std::string predictions;
    };
    // The outcome counts won predictions over all predictions of the ticket. "any loss" has win,
    // loss and win in two matches, so it reads "2 / 3" and is red because one loss is enough.
    // "three won, one open" reads "3 / 4" and is already green. "0 / 2" is red though one pick is
    // still open, and "TBD" remains only while nothing is decided.
    const Case cases[] = {
        { "all undecided", LockingType::Free, { { "A", "B", { open, open } } }, "TBD", Purple, "Free", Green,
            "• 1 matches", "• 2 predictions" },
        { "no matches", LockingType::LockedWithAd, {}, "TBD", Purple, "Ads", Red, "• 0 matches", "• 0 predictions" },
        { "a match without predictions", LockingType::LockedWithVip, { { "A", "B", {} } }, "TBD", Purple, "VIP",
            Yellow, "• 1 matches", "• 0 predictions" },
        { "three won, one open", LockingType::Free, { { "A", "B", { win, win } }, { "C", "D", { win, open } } },
            "3 / 4", Green, "Free", Green, "• 2 matches", "• 4 predictions" },
        { "all won", LockingType::LockedWithVip, { { "A", "B", { win } } }, "1 / 1", Green, "VIP", Yellow,
            "• 1 matches", "• 1 predictions" },
        { "any loss", LockingType::LockedWithAd, { { "A", "B", { win, loss } }, { "C", "D", { win } } }, "2 / 3", Red,
            "Ads", Red, "• 2 matches", "• 3 predictions" },
        { "a loss among open ones", LockingType::Free, { { "A", "B", { open, loss } } }, "0 / 2", Red, "Free", Green,
            "• 1 matches", "• 2 predictions" },
    };
    // One row object serves all the cases in turn, so a colour or text left over from the ticket
    // before would show up as a failure in the next case.
    for (const Case& c : cases) {
        // The case's description doubles as the ticket's name, which lets the name label be
        // checked without another column.
        row->Initialise(MakeTicket("t", c.what, c.tier, c.games));
        EXPECT_EQ(row->ticketName->text(), c.what);
        EXPECT_EQ(row->statusText->text(), c.status) << c.what;
        // Colours are compared as bytes, since the expected values are given in whole steps from 0
        // to 255.
        EXPECT_EQ(row->statusText->color().ToColor32(), c.statusColour) << c.what;
        EXPECT_EQ(row->lockingType->text(), c.tierText) << c.what;
        EXPECT_EQ(row->lockingType->color().ToColor32(), c.tierColour) << c.what;
        EXPECT_EQ(row->totalMatchesText->text(), c.matches) << c.what;
        EXPECT_EQ(row->totalPredictionsText->text(), c.predictions) << c.what;
        const auto& gradient = light->EffectGradient();
        // The size is asserted first because the checks after it index into the keys.
        ASSERT_EQ(gradient.colorKeys().size(), 2u);
        // The light takes the colour of the outcome, not that of the tier: an undecided free
        // ticket has a purple light beside its green tier text.
        EXPECT_EQ(gradient.colorKeys()[1].color.ToColor32(), c.statusColour) << c.what;
        EXPECT_FLOAT_EQ(gradient.colorKeys()[1].time, 0.4f) << "the key keeps its time";
        EXPECT_EQ(gradient.colorKeys()[0].color, Platform::Engine::Color::white) << "only the last key changes";
        ASSERT_EQ(gradient.alphaKeys().size(), 1u);
        EXPECT_FLOAT_EQ(gradient.alphaKeys()[0].alpha, 0.5f);
    }
}

// The won-only verdict of a row: every prediction won; no matches, or a match without predictions (an empty
// list, or a match stored with prediction ids only), takes nothing away.
TEST_F(AdminScreensTest, TheWonOnlyBoxKeepsARowOnlyWhenNoPredictionIsOtherThanWon)
{
    // This row gets no labels and no light, so Initialise also runs here with those fields unset.
    auto* object = Platform::Engine::GameObject::Create("Row");
    auto* row = object->AddComponent<AdminTicketPreviewDisplay>();
    const Pick win { "Over 2.5", WinStatus::Win };
    const Pick loss { "Both score", WinStatus::Loss };
    const Pick open { "Home win", WinStatus::Undefined };
    // MakeTicket can only produce matches with prediction objects, so the ids-only kind is built
    // apart and added to the ticket afterwards.
    auto withIdsOnly = [] {
        return std::make_shared<TicketMatchAdminDto>(
            "stored-with-ids", AdminScreensTest::Local(2025, 3, 12, 18), std::vector<std::string> { "p" });
    };
    // The kept flag is the expected verdict while the box is on; with the box off the row is shown
    // whatever the flag says.
    struct Case {
        const char* what;
        std::vector<Game> games;
        bool withIdsOnlyMatch;
        bool kept;
    };
    // A single pick that is open or lost hides the row, even when another match is fully won. The
    // ids-only case also holds a won match, so its ticket has two matches, of which one has no
    // prediction objects to judge.
    const Case cases[] = {
        { "all won", { { "A", "B", { win, win } }, { "C", "D", { win } } }, false, true },
        { "one undecided", { { "A", "B", { win, open } } }, false, false },
        { "one lost", { { "A", "B", { win } }, { "C", "D", { loss } } }, false, false },
        { "no matches", {}, false, true },
        { "a match with an empty list", { { "A", "B", {} }, { "C", "D", { win } } }, false, true },
        { "a match with prediction ids only", { { "C", "D", { win } } }, true, true },
    };
    for (const Case& c : cases) {
        auto ticket = MakeTicket("t", c.what, LockingType::Free, c.games);
        if (c.withIdsOnlyMatch) ticket->AddOrUpdateMatch(withIdsOnly());
        row->Initialise(ticket);
        // The filter has to reach the verdict and the object's active flag alike, so both are
        // checked after the one call.
        row->FilterByWonTicketsOnly(true);
        EXPECT_EQ(row->ShowIfTicketWon(), c.kept) << c.what;
        EXPECT_EQ(object->activeSelf(), c.kept) << c.what;
        // Besides being checked, this leaves the row shown and unfiltered for the next case, which
        // uses the same object.
        row->FilterByWonTicketsOnly(false);
        EXPECT_TRUE(object->activeSelf()) << c.what << ": the box off keeps every row";
    }
}

// A list taken away while its first clean-up runs starts no download, so the overlay its start showed must
// still go.
TEST_F(AdminScreensTest, AListGoneDuringItsFirstCleanUpLeavesNoOverlayBehind)
{
    // The scene is built here directly, not through the tickets fixture below, because that
    // fixture waits until the first work is over and this test has to act in the middle of it.
    AdminApp::Shell::AdminSceneOptions options;
    options.defaultPage = AdminPageName::Tickets;
    Build(options);
    // Signing in is skipped: the login screen is hidden and the main side shown by hand, which
    // lets the default page start.
    scene.login->gameObject()->SetActive(false);
    scene.mainUI->SetActive(true);
    auto* list = scene.tickets->ticketsPreview->GetComponent<AdminTicketsContainer>();
    ASSERT_NE(list, nullptr);
    // The wait ends on whichever comes first, the overlay or a finished start. The two assertions
    // after it then make sure it was the overlay, so the test cannot pass by destroying a list
    // that had already finished.
    ASSERT_TRUE(Pump([&] { return scene.loading->IsLoading() || list->isInitialised; }));
    ASSERT_TRUE(scene.loading->IsLoading()) << "the start shows the overlay";
    ASSERT_FALSE(list->isInitialised) << "the clean-up is still running";
    // With the list gone, nothing on the page can end the wait for the user later, so the overlay
    // has to be taken down by the clean-up that is still running.
    Platform::Engine::Object::Destroy(list->gameObject());
    EXPECT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
}

namespace {

// Starts each test with four stored tickets on the open page and offers short ways to its parts.
// The tickets differ in tier, outcome and teams, so that each filter and each order gives a result
// of its own.
class TicketsPageTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture comes first because storing needs the controller,
        // and the tickets are stored before the scene is built so that the page's first download
        // finds them.
        AdminScreensTest::SetUp();
        // Reset here and again in TearDown, so that a clipboard installed for one test does not
        // carry over into the next.
        Platform::Native::Clipboard::Install(nullptr);
        const Pick win { "Over 2.5", WinStatus::Win };
        const Pick open { "Home win", WinStatus::Undefined };
        const Pick loss { "Both teams score", WinStatus::Loss };
        // All three picks are won, so this ticket passes the won-only box. Derby is a team here
        // while it is part of the next ticket's name, which the search test makes use of.
        vip = MakeTicket("ticket-vip", "Weekend Special", LockingType::LockedWithVip,
            { { "Arsenal", "Chelsea", { win, win } }, { "Derby", "Leeds", { win } } });
        // One open pick is enough to keep this ticket out of the won-only list, although nothing
        // in it is lost.
        freeOpen = MakeTicket("ticket-free", "Midweek Derby", LockingType::Free,
            { { "Arsenal", "Everton", { win, open } } });
        // Two won picks and a lost one: the loss hides it under the won-only box.
        ads = MakeTicket("ticket-ads", "Goal Rush", LockingType::LockedWithAd,
            { { "Fulham", "Brentford", { loss, win } }, { "Wolves", "Burnley", { win } } });
        freeWon = MakeTicket("ticket-free-won", "Safe Bets", LockingType::Free, { { "Spurs", "Villa", { win } } });
        // Stored in the order VIP, free, ads, free. That is not the order the page must show, so a
        // list that merely kept the order of storing would fail.
        for (const auto& ticket : { vip, freeOpen, ads, freeWon }) Store(ticket);

        // The tickets page is the first shown, so no other page's download shares the busy overlay the
        // waits below watch.
        AdminApp::Shell::AdminSceneOptions options;
        options.defaultPage = AdminPageName::Tickets;
        Build(options);
        scene.login->gameObject()->SetActive(false);
        scene.mainUI->SetActive(true);
        // The first download is over when a test body starts, and its success toast may still be
        // on screen. Tests that expect the same toast again let it run out first.
        WaitForWork();
    }
    void TearDown() override
    {
        Platform::Native::Clipboard::Install(nullptr);
        AdminScreensTest::TearDown();
    }

    // Writes through the controller and not through the page, so the list does not show the ticket
    // until its next download. A failed assertion here ends only this helper and marks the test as
    // failed.
    void Store(const TicketAdminDtoRef& ticket)
    {
        auto task = AdminController::Instance()->AddOrUpdateTicketAsync(ticket);
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.GetResult().IsSuccess());
    }

    AdminTicketsContainer* List() const { return scene.tickets->ticketsPreview->GetComponent<AdminTicketsContainer>(); }
    // The argument asks for inactive objects too, so that the component is found even while its
    // side of the page is hidden.
    AdminTicketsViewContainer* Preview() const
    {
        return scene.tickets->gameObject()->GetComponentInChildren<AdminTicketsViewContainer>(true);
    }
    AdminTicketsEditor* Editor() const { return scene.tickets->ticketsEditor->GetComponent<AdminTicketsEditor>(); }
    // Looks an export button up by its component type, which lets one helper serve both the PNG
    // and the link button.
    template <class Button>
    Button* Export() const
    {
        return scene.tickets->gameObject()->GetComponentInChildren<Button>(true);
    }

    // Opening the page downloads the day again even when the page is already open, so tickets
    // stored since SetUp appear after this call.
    void ShowPage()
    {
        scene.navigation->OpenPage(AdminPageName::Tickets);
        WaitForWork();
    }
    // Two frames pass before the overlay is looked at, because an action just triggered may not
    // have raised it yet and the wait would then end at once. The frame after it lets whatever
    // follows the end of the work take effect.
    void WaitForWork()
    {
        Frame(2);
        ASSERT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
        Frame();
    }
    // Lets the toasts run out, so a later one is known to be new.
    void QuietToasts() { Run(6); }

    // The names come in the order of the rows, hidden ones included unless visibleOnly is set.
    // Visibility is the row object's own active flag, the one the filters switch.
    std::vector<std::string> Names(bool visibleOnly = false) const
    {
        std::vector<std::string> names;
        for (auto* row : List()->Rows())
            if (!visibleOnly || row->gameObject()->activeSelf()) names.push_back(row->Data()->Name());
        return names;
    }
    // Gives the first row with that name, or null when there is none. The tests look a row up
    // again for each use, because the list destroys its rows when it is hidden and a kept pointer
    // would go stale.
    AdminTicketPreviewDisplay* Row(const std::string& name) const
    {
        for (auto* row : List()->Rows())
            if (row->Data()->Name() == name) return row;
        return nullptr;
    }
    // Gives an empty string when the placeholder is not a text component, so a wrong set-up shows
    // as a failed comparison and not as a crash.
    std::string PlaceholderText() const
    {
        auto* field = List()->searchFilter->gameObject()->GetComponent<Platform::UI::InputField>();
        auto* text = dynamic_cast<Platform::UI::Text*>(field->placeholder());
        return text ? text->text() : std::string();
    }
    // Sets the field's text as input would, and the list filters in answer to it, so the rows can
    // be checked right after the call without a frame in between.
    void Search(const std::string& text) { List()->searchFilter->gameObject()->GetComponent<Platform::UI::InputField>()->SetText(text); }

    // The objects as they were handed to the controller. They outlive the rows, so a test can
    // still name a ticket that the list has already dropped.
    TicketAdminDtoRef vip, freeOpen, ads, freeWon;
};

} // namespace

// Covers a day with tickets and then the next one without, so the summary and the empty state are
// both seen, and the switch between them as well.
TEST_F(TicketsPageTest, TheDaysTicketsAreListedByTierWithTheirSummaryAndCount)
{
    ShowPage();
    // The VIP ticket was stored first and must come last, while the two free ones, stored second
    // and fourth, move up to the front.
    EXPECT_EQ(Names(), (std::vector<std::string> { "Midweek Derby", "Safe Bets", "Goal Rush", "Weekend Special" }))
        << "free, then ads, then VIP; the controller's order within a tier";
    EXPECT_EQ(PlaceholderText(),
        "Search (4 tickets)");
    Toast toast = ToastOf(AdminAlertType::Success);
    EXPECT_TRUE(toast.showing);
    EXPECT_EQ(toast.title, "Tickets downloaded!");

    // The expected summary is computed from the tickets the rows hold, with the same conversion
    // the DTO offers. This checks that the labels are filled from the listed tickets, not the
    // wording of the summary.
    std::vector<TicketAdminDtoRef> all;
    for (auto* row : List()->Rows()) all.push_back(row->Data());
    auto summary = TicketAdminDto::ToSummaryDto(all);
    EXPECT_EQ(List()->ticketsSummary->freeTicketsText->text(), summary.FreeText());
    EXPECT_EQ(List()->ticketsSummary->totalText->text(), summary.TotalText());
    EXPECT_FALSE(List()->emptyList->activeSelf());

    // Another day without tickets: no rows, the empty state, "Search (0 tickets)".
    List()->datePicker->forward.button->TriggerClickEvent();
    // WaitForWork gives the overlay just two frames to appear. The half second leaves the change
    // of day more time to start its download, without which the old rows could still be counted.
    Run(0.5);
    WaitForWork();
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(List()->emptyList->activeSelf());
    EXPECT_EQ(PlaceholderText(),
        "Search (0 tickets)");
}

// Search text and box act as one condition: a row is shown only when it passes both.
TEST_F(TicketsPageTest, SearchWordsAndTheWonOnlyBoxFilterTheRowsTogether)
{
    ShowPage();
    struct Case {
        std::string search;
        bool wonOnly;
        std::vector<std::string> shown;
    };
    // Each word is looked for by itself, in any letter case, in the ticket's name, its teams and
    // its prediction texts. "arsenal" fits two tickets and "wolves" only Goal Rush, so both words
    // together fit none. With the box on and no text, the 1 of 1 and 3 of 3 tickets remain.
    const Case cases[] = {
        { "arsenal", false, { "Midweek Derby", "Weekend Special" } },
        { "ARSENAL derby", false, { "Midweek Derby", "Weekend Special" } }, // "Derby" is a name and a team
        { "arsenal everton", false, { "Midweek Derby" } },
        { "both teams", false, { "Goal Rush" } }, // prediction texts
        { "arsenal wolves", false, {} }, // each word must be found
        { "   ", false, { "Midweek Derby", "Safe Bets", "Goal Rush", "Weekend Special" } },
        { "", true, { "Safe Bets", "Weekend Special" } },
        { "arsenal", true, { "Weekend Special" } },
        { "", false, { "Midweek Derby", "Safe Bets", "Goal Rush", "Weekend Special" } },
    };
    for (const Case& c : cases) {
        Search(c.search);
        // The box is a toggle that keeps its state between cases, so it is clicked only when the
        // case wants the other state. It goes on at the seventh case, stays on for the eighth and
        // goes off at the ninth.
        if (List()->wonTicketsOnly->IsChecked() != c.wonOnly) List()->wonTicketsOnly->TriggerClickEvent();
        EXPECT_EQ(Names(true), c.shown) << "'" << c.search << "' won only " << c.wonOnly;
    }

    // The filters survive a download: a new download applies the field's text and the box again.
    Search("safe");
    // The last case left the box off, so one click turns it on; the assertion after it guards
    // that.
    List()->wonTicketsOnly->TriggerClickEvent();
    ASSERT_TRUE(List()->wonTicketsOnly->IsChecked());
    // The returned task is let go on purpose, since WaitForWork follows the download by the
    // overlay instead.
    Platform::Tasks::Forget(List()->FetchTicketsAsync());
    WaitForWork();
    EXPECT_EQ(Names(true), std::vector<std::string> { "Safe Bets" });
    EXPECT_EQ(Names().size(), 4u) << "hidden rows are still rows";

    // A ticket without matches counts as won.
    Store(MakeTicket("ticket-empty", "Nothing Yet", LockingType::Free, {}));
    // Only the text is cleared. The box stays on, which is why the open and the lost ticket are
    // missing from the names below.
    Search("");
    Platform::Tasks::Forget(List()->FetchTicketsAsync());
    WaitForWork();
    auto shown = Names(true);
    // Sorted before comparing, because the place of the new ticket among the free ones does not
    // matter here.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string> { "Nothing Yet", "Safe Bets", "Weekend Special" }));
}

// Follows one deletion from the question through to storage, then sends a removal for a ticket
// that is already gone.
TEST_F(TicketsPageTest, DeletingAsksFirstRemovesTheTicketAndDownloadsAgain)
{
    ShowPage();
    // The delete button only opens the question; the removal itself hangs on the confirm button.
    Row("Goal Rush")->deleteButton->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->titleText->text(), "Are you sure?");
    EXPECT_EQ(scene.popups->descriptionText->text(), "You will delete this ticket from the database.Are you sure?");
    EXPECT_EQ(scene.popups->confirmButtonText->text(), "Remove");
    scene.popups->cancelButton->TriggerClickEvent();
    EXPECT_EQ(Names().size(), 4u) << "cancelling deletes nothing";

    // The toast of the earlier download has the same title as the one expected after the deletion.
    // Without this pause the check below could be met by the old toast.
    QuietToasts();
    Row("Goal Rush")->deleteButton->TriggerClickEvent();
    scene.popups->confirmButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_EQ(Names(), (std::vector<std::string> { "Midweek Derby", "Safe Bets", "Weekend Special" }));
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Tickets downloaded!") << "the list was downloaded again";
    // Read from storage, past the page, to show that the ticket has gone from the cloud and not
    // just from the list: four were stored and three are left.
    auto stored = AdminController::Instance()->GetTicketsByDateAsync(Local(2025, 3, 12));
    ASSERT_TRUE(Pump([&] { return stored.IsCompleted(); }));
    EXPECT_EQ(stored.GetResult().Value().size(), 3u);

    // A ticket the list does not hold.
    AdminTicketPreviewDisplay::OnConfirmedRemoval.Invoke(ads);
    // The event is raised without a row's button, and its ticket was deleted a moment ago. The
    // list finds no row for it and answers at once, so no wait is needed before the toast is read.
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "Ticket was not found");
    EXPECT_FALSE(scene.loading->IsLoading());
}

// The preview lets go of a ticket as soon as its deletion is confirmed, and does not get it back
// when the deletion fails. The list keeps the row in that case.
TEST_F(TicketsPageTest, DeletingThePreviewedTicketEmptiesThePreviewEvenWhenTheDeletionFails)
{
    ShowPage();
    Row("Safe Bets")->TriggerClickEvent();
    ASSERT_TRUE(Preview()->previewTools->activeSelf());
    ASSERT_TRUE(Preview()->SelectedTicket());

    // Every region refuses the next write.
    for (const auto& database : Common::Database::Utility::DatabaseUtils::Databases::Available())
        Platform::Firebase::Firestore::Firestore::InjectFault(database.Firestore().DatabaseId(),
            Platform::Firebase::Firestore::ErrorCode::Unavailable, 1, "the service is unavailable");
    Row("Safe Bets")->deleteButton->TriggerClickEvent();
    scene.popups->confirmButton->TriggerClickEvent();
    // No frame runs between the confirm click and these checks, so the preview has to be emptied
    // within the click itself.
    EXPECT_TRUE(Preview()->emptyData->activeSelf()) << "emptied on confirmation, before the deletion ends";
    EXPECT_FALSE(Preview()->previewTools->activeSelf());
    EXPECT_FALSE(Preview()->SelectedTicket());
    WaitForWork();
    Toast warning = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(warning.showing);
    // Only the ending phrase is looked for, since the title carries more text than that.
    EXPECT_NE(warning.title.find("had an exception."), std::string::npos) << warning.title;
    EXPECT_NE(Row("Safe Bets"), nullptr) << "the row stays when the deletion fails";

    // Deleting another ticket leaves a preview alone; offline nothing is deleted.
    Row("Midweek Derby")->TriggerClickEvent();
    // A different ticket is now previewed, and the connection goes only after it was picked, so
    // the refusal that follows can be put down to the deletion alone.
    Offline();
    Row("Goal Rush")->deleteButton->TriggerClickEvent();
    scene.popups->confirmButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No connection!");
    EXPECT_NE(Row("Goal Rush"), nullptr);
    // The preview still holds the free ticket, because the one whose removal was confirmed had
    // another id.
    EXPECT_EQ(Preview()->SelectedTicket()->Id(), "ticket-free");
}

TEST_F(TicketsPageTest, ForceDownloadAsksOnlyWhenRowsAreShown)
{
    // Stored after the first download, so the five rows counted below also show that ShowPage
    // fetched the day anew.
    Store(MakeTicket("ticket-late", "Late Entry", LockingType::Free, {}));
    ShowPage();
    ASSERT_EQ(Names().size(), 5u);

    List()->forceDownload->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->titleText->text(), "Are you sure?");
    EXPECT_EQ(scene.popups->descriptionText->text(), "You will download all the tickets again.");
    EXPECT_EQ(scene.popups->confirmButtonText->text(), "Confirm");
    scene.popups->confirmButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_EQ(Names().size(), 5u);

    // A day without tickets: the button downloads without asking.
    List()->datePicker->back.button->TriggerClickEvent();
    Run(0.5);
    WaitForWork();
    ASSERT_TRUE(Names().empty());
    // The download of the empty day has just shown the same success toast, so it has to go before
    // the button's own can be recognised.
    QuietToasts();
    List()->forceDownload->TriggerClickEvent();
    // Checked straight after the click: with no rows there is nothing to replace, so no question
    // comes up.
    EXPECT_FALSE(scene.popups->IsShowing());
    WaitForWork();
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Tickets downloaded!");
}

TEST_F(TicketsPageTest, WithoutAConnectionADownloadStopsAndTheRowsStay)
{
    ShowPage();
    // Put into storage while still online and after the list was filled. The cloud now holds a
    // ticket the list does not know, and its absence later proves that no download got through.
    Store(MakeTicket("ticket-new", "Fresh Picks", LockingType::Free, {}));
    // Needed for the check that no success toast is showing, which a toast left from the page's
    // opening would spoil.
    QuietToasts();
    Offline();
    Platform::Tasks::Forget(List()->FetchTicketsAsync());
    WaitForWork();
    Toast warning = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(warning.showing);
    EXPECT_EQ(warning.title, "No connection!");
    EXPECT_FALSE(ToastOf(AdminAlertType::Success).showing) << "nothing was downloaded";
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_EQ(Row("Fresh Picks"), nullptr);
    EXPECT_FALSE(scene.loading->IsLoading());
}

// Goes through picking a ticket and then leaving the page and coming back, after which nothing may
// be selected.
TEST_F(TicketsPageTest, TappingARowPreviewsACopyAndEachShowingStartsEmpty)
{
    ShowPage();
    EXPECT_TRUE(Preview()->emptyData->activeSelf());
    EXPECT_FALSE(Preview()->previewTools->activeSelf());
    Row("Weekend Special")->TriggerClickEvent();
    EXPECT_FALSE(Preview()->emptyData->activeSelf());
    EXPECT_TRUE(Preview()->previewTools->activeSelf());
    auto selected = Preview()->SelectedTicket();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Id(), "ticket-vip");
    // The ids agree but the pointers must not: what is done to the previewed ticket must not reach
    // the one the row holds.
    EXPECT_NE(selected.get(), Row("Weekend Special")->Data().get()) << "a copy";
    EXPECT_EQ(Preview()->ticketDisplay->TicketId(), "ticket-vip");
    EXPECT_EQ(Preview()->ticketDisplay->TicketName(), "Weekend Special");
    EXPECT_EQ(AdminTicketsViewContainer::NotificationBody("Weekend Special"),
        "🏟️ Your ticket Weekend Special is live with expert predictions. Don’t miss out!");

    // Another page is opened in between so that the preview is hidden and shown again, which is
    // what empties it.
    scene.navigation->OpenPage(AdminPageName::Statistics);
    ShowPage();
    EXPECT_TRUE(Preview()->emptyData->activeSelf());
    EXPECT_FALSE(Preview()->SelectedTicket());
}

// Checks the name, place, size and background of the written file, then makes the same button
// fail.
TEST_F(TicketsPageTest, SavingThePreviewWritesTheCardAsAPngNamedByTheSnapshotLayer)
{
    // A name with a path separator and a run of dots: the file must stay in the tickets folder.
    Store(MakeTicket("ticket-odd", "Derby/Night..Special", LockingType::Free, { { "Derby", "Leeds", {} } }));
    ShowPage();
    Row("Derby/Night..Special")->TriggerClickEvent();
    // Gives the new card time to be laid out before its size decides that of the picture.
    Frame(2);
    QuietToasts();
    Export<SaveTicketAsPng>()->TriggerClickEvent();

    const std::string folder = AdminApp::Controller::LocalMemory::LocalMemoryUtils::LocalTicketImagesFolder();
    // The name joins the date, the cleaned ticket name and the id. In "Derby/Night..Special" the
    // slash becomes one underscore and the two dots together another, giving
    // "Derby_Night_Special". The literal below pins that result, since the helper alone would
    // agree with its own mistakes.
    const std::string name = Common::TextureSnapshot::TextureSnapshotManager::TicketFileName(
        DateTime::Now(), "Derby/Night..Special", "ticket-odd");
    EXPECT_EQ(name, "12-Mar-2025-Derby_Night_Special-ticket-odd.png");
    const std::string path = folder + "/" + name;
    ASSERT_TRUE(fs::exists(path));
    // The folder's entries are listed as well, because a slash left in the name would have made a
    // subfolder and a file inside it.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string> { name }) << "one file, in the folder itself";

    auto picture = Platform::Render::Image::LoadPng(path);
    ASSERT_TRUE(picture);
    auto card = Platform::UI::RectTransform::Of(Preview()->ticketDisplay->gameObject())->rect();
    // The margin of 125 is added on each side, so a card 1000 wide gives a picture 1250 wide. The
    // plain sum is checked below too, which holds as long as the card is not scaled down.
    auto expected = Common::TextureSnapshot::TextureSnapshotManager::TextureSize(
        { card.width, card.height }, { 125, 125 }, 16384);
    EXPECT_EQ(picture->Width(), int(expected.Width));
    EXPECT_EQ(picture->Height(), int(expected.Height));
    EXPECT_EQ(picture->Width(), int(card.width) + 250) << "the margins on both sides";
    // The point lies inside the 125 wide margin, outside the card, so it shows the background
    // alone.
    EXPECT_EQ(picture->PixelAt(2, 2).a, 0) << "a transparent background";

    Toast toast = ToastOf(AdminAlertType::Success);
    EXPECT_TRUE(toast.showing);
    EXPECT_EQ(toast.title, "Ticket saved successfully.");
    EXPECT_EQ(toast.description, path);

    // A folder that cannot be made: the warning with the reason.
    fs::remove_all(folder);
    // The parent is made again so that a plain file can be written under the folder's own name. A
    // directory cannot be created where a file of that name stands, which forces the save to fail.
    fs::create_directories(fs::path(folder).parent_path());
    { std::ofstream blocker(folder); }
    Export<SaveTicketAsPng>()->TriggerClickEvent();
    Toast warning = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(warning.showing);
    EXPECT_EQ(warning.title, "Failed to save ticket.");
    EXPECT_FALSE(warning.description.empty());
}

// Runs the button first with no ticket previewed and then with one, against a clipboard that
// already holds a text.
TEST_F(TicketsPageTest, CopyingTheLinkPutsTheTicketsWebLinkOnTheClipboard)
{
    auto& clipboard = Platform::Native::Clipboard::Current();
    // A known text goes in first, so that a failed copy which cleared or changed the clipboard
    // would be noticed. An empty result from SetText means there was no error.
    ASSERT_EQ(clipboard.SetText("kept"), std::nullopt);
    ShowPage();

    // Nothing previewed yet: the card shows no ticket, so there is no link to copy.
    Export<ShareTicketUrl>()->TriggerClickEvent();
    Toast warning = ToastOf(AdminAlertType::Warning);
    EXPECT_TRUE(warning.showing);
    EXPECT_EQ(warning.title, "Failed to get ticket url.");
    // The success toast of the download may still be showing, so its absence cannot be demanded.
    // Only one with the link's title is ruled out.
    EXPECT_FALSE(ToastOf(AdminAlertType::Success).showing && ToastOf(AdminAlertType::Success).title ==
        "Ticket url in clipboard.");
    EXPECT_EQ(clipboard.GetText(), std::optional<std::string>("kept")) << "the clipboard keeps what it held";

    Row("Goal Rush")->TriggerClickEvent();
    Export<ShareTicketUrl>()->TriggerClickEvent();
    // The expected link is built from the same link type and the ticket's id, and the path is then
    // checked as text so that it is pinned independently of that class.
    const std::string url =
        Common::DeepLinkingUtils::Domain::DeepLinkingData(Common::DeepLinkingUtils::Domain::DeepLinkingType::Tickets,
            "ticket-ads")
            .Url();
    EXPECT_NE(url.find("strategies/ticket-ads"), std::string::npos) << url;
    EXPECT_EQ(clipboard.GetText(), std::optional<std::string>(url));
    Toast toast = ToastOf(AdminAlertType::Success);
    EXPECT_TRUE(toast.showing);
    EXPECT_EQ(toast.title, "Ticket url in clipboard.");
    EXPECT_EQ(toast.description, url);
}

// Sends three times: with cloud saving, without it, and offline. Pushes are counted from the log
// and stored notifications from the cloud, so the two effects can be told apart.
TEST_F(TicketsPageTest, SendingFromThePreviewStoresTheNotificationAndPushesItWithTheTicketsLink)
{
    // The log text of each push.
    std::vector<std::string> pushes;
    // Returns an empty list when the read times out or fails, because an assertion cannot leave a
    // function that returns a value. The comparisons with expected titles or a count of one then
    // fail in its place.
    auto storedTitles = [] {
        std::vector<std::string> titles;
        auto read = AdminController::Instance()->GetNotificationsAsync(20, true);
        if (!ZentorTests::PumpUntil([&] { return read.IsCompleted(); }, 60)) return titles;
        auto result = read.GetResult();
        if (result.IsFailure()) return titles;
        for (const auto& notification : result.Value()) titles.push_back(notification->Title());
        return titles;
    };
    // A push leaves its trace as a log entry with this prefix, so the sink collects those and
    // ignores the rest.
    int sink = Platform::Engine::Log::AddSink([&](const Platform::Engine::LogEntry& entry) {
        if (entry.Message.starts_with("[SIMULATION] Push Notification Sent:")) pushes.push_back(entry.Message);
    });
    ShowPage();
    Row("Goal Rush")->TriggerClickEvent();
    auto* view = Preview();
    // Picking a ticket fills the notification form by itself, so the send below needs no input.
    EXPECT_EQ(view->notificationEditor->notificationTitle->text(), "🔥 Hot Picks!");
    QuietToasts();

    view->sendNotificationButton->TriggerClickEvent();
    WaitForWork();
    // Asserted, not just expected, because the first entry is read in the lines after it.
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(storedTitles(), std::vector<std::string> { "🔥 Hot Picks!" }) << "saved in the cloud";
    EXPECT_NE(pushes[0].find("IsCloudSaved: True"), std::string::npos) << pushes[0];
    EXPECT_NE(pushes[0].find("strategies/ticket-ads"), std::string::npos) << "the link opens the ticket";
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Push notification sent!");

    // Cloud saving off: pushed only, nothing more is stored.
    view->notificationEditor->cloudSaving->TriggerClickEvent();
    // Confirms that the click turned the box off; it was on for the first send, as the stored
    // notification showed.
    ASSERT_FALSE(view->notificationEditor->IsCloudSaved());
    view->sendNotificationButton->TriggerClickEvent();
    WaitForWork();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_NE(pushes[1].find("IsCloudSaved: False"), std::string::npos) << pushes[1];
    // The count stays at one, so the second push has left nothing behind in the cloud.
    EXPECT_EQ(storedTitles().size(), 1u);

    // Offline: neither stored nor pushed.
    view->notificationEditor->cloudSaving->TriggerClickEvent();
    Offline();
    view->sendNotificationButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No connection!");
    // The connection has to be back before the stored titles are read, as that read goes to the
    // cloud too. The toast was checked before this.
    Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
    EXPECT_EQ(pushes.size(), 2u);
    EXPECT_EQ(storedTitles().size(), 1u);
    // The sink writes into the local vector of this test, so it must not outlive it.
    Platform::Engine::Log::RemoveSink(sink);
}

// Follows the switch between the two sides by way of the new, close, edit and cancel buttons, and
// by leaving the page while the composer is open.
TEST_F(TicketsPageTest, NewAndEditOpenTheComposerSideAndCloseReturnsToAFreshList)
{
    ShowPage();
    List()->addTicketButton->TriggerClickEvent();
    EXPECT_FALSE(scene.tickets->ticketsPreview->activeSelf());
    EXPECT_TRUE(scene.tickets->ticketsEditor->activeSelf());
    Frame(2);
    // Clears the earlier download toast, so that the one seen after closing must come from the
    // list being shown again.
    QuietToasts();
    Editor()->closeButton->TriggerClickEvent();
    EXPECT_TRUE(scene.tickets->ticketsPreview->activeSelf());
    EXPECT_FALSE(scene.tickets->ticketsEditor->activeSelf());
    WaitForWork();
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Tickets downloaded!") << "the list downloads as it shows";
    EXPECT_EQ(Names().size(), 4u);

    Row("Safe Bets")->editButton->TriggerClickEvent();
    EXPECT_TRUE(scene.tickets->ticketsEditor->activeSelf());
    // Destroyed rows are gone only after frames have run, so the list is not read right after the
    // switch.
    Frame(2);
    EXPECT_TRUE(Names().empty()) << "the hidden list destroys its rows";
    // The page is left with the composer side open, which is the state that reopening has to
    // reset.
    scene.navigation->OpenPage(AdminPageName::Statistics);
    ShowPage();
    EXPECT_TRUE(scene.tickets->ticketsPreview->activeSelf()) << "the page opens on the list side";
    EXPECT_FALSE(scene.tickets->ticketsEditor->activeSelf());
    // Pressed while the composer is already hidden: the list side must simply stay.
    Editor()->cancelButton->TriggerClickEvent();
    EXPECT_TRUE(scene.tickets->ticketsPreview->activeSelf());
}

// Drives the page through the headless host as a script would. The pictures are for a person to
// look at; the code checks only that they were written and how large the preview shot is.
TEST_F(TicketsPageTest, TheScriptedLookAtThePageWritesAScreenshotWithAPreview)
{
    const fs::path folder(ZENTOR_ADMIN_TEST_OUTPUT);
    fs::create_directories(folder);
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface);
    // Parses and runs one piece of script. The host's output is attached to a failure, so a tap on
    // a path that does not exist can be understood from the test log.
    auto run = [&](const std::string& script) {
        auto parsed = Platform::Host::ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    };
    // Ends with a line break, so the command can be joined to others in one script.
    auto shot = [&](const char* name) { return "screenshot " + (folder / name).string() + "\n"; };

    run("tap Canvas/Main/Rail/Entries/Tickets\n");
    WaitForWork();
    run("wait 1\n" + shot("tickets_01_list.png"));
    Row("Weekend Special")->TriggerClickEvent();
    run("wait 4.5\n" + shot("tickets_02_preview.png"));
    // The filters are set through the page's own controls between two script runs, both of which
    // act on the same scene.
    Search("arsenal");
    List()->wonTicketsOnly->TriggerClickEvent();
    run("wait 0.5\n" + shot("tickets_03_filtered.png"));

    auto picture = Platform::Render::Image::LoadPng((folder / "tickets_02_preview.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1920);
    EXPECT_EQ(picture->Height(), 1080);
}

// The composer -----------------------------------------------------------------------------------------------------

namespace {

// Adds two published matches on the same day for the composer to choose from. Each has one free
// and one VIP prediction, so the free-only box has something to hide and something to keep.
class TicketComposerTest : public TicketsPageTest {
protected:
    void SetUp() override
    {
        // The page is already built when the matches are published. They still appear, because the
        // composer downloads them when it opens.
        TicketsPageTest::SetUp();
        using AdminApp::Controller::Dtos::MatchAdminDto;
        using AdminApp::Controller::Dtos::PredictionAdminDto;
        auto competition = std::make_shared<CompetitionAdminDto>(
            "39", "Premier League", std::string("England"), std::string("GB"), std::string("Europe"), nullptr);
        // The prediction ids come from the match id: "m-1" gets "m-1-a", which is free, and
        // "m-1-b", which is VIP. The tests name their ticks by these ids.
        auto publish = [&](const char* id, const char* home, const char* away, int hour) {
            std::vector<AdminApp::Controller::Dtos::PredictionAdminDtoRef> predictions {
                std::make_shared<PredictionAdminDto>(std::string(id) + "-a", "Home win", WinStatus::Undefined,
                    LockingType::Free),
                std::make_shared<PredictionAdminDto>(std::string(id) + "-b", "Over 2.5", WinStatus::Undefined,
                    LockingType::LockedWithVip) };
            auto match = std::make_shared<MatchAdminDto>(id, id, Local(2025, 3, 12, hour), competition,
                Common::Dtos::SportType::Football, std::make_shared<TeamAdminDto>("h", home, 0),
                std::make_shared<TeamAdminDto>("a", away, 0), std::move(predictions));
            auto task = AdminController::Instance()->AddOrUpdateClientMatchAsync(match);
            ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
            ASSERT_TRUE(task.GetResult().IsSuccess());
        };
        // Both matches share one competition, so the tree shows a single competition with two
        // rows.
        publish("m-1", "Arsenal", "Chelsea", 17);
        publish("m-2", "Leeds", "Derby", 20);
    }
    AdminTicketMatchesContainer* Composer() const { return Editor()->matchesContainer.Get(); }
    // Searches the composer's tree by match id, skipping empty entries, and gives null when the
    // match is not shown. The row must be looked up again after a download, which rebuilds the
    // tree.
    AdminApp::Display::Hierarchy::AdminHierarchyMatchDisplay* MatchRow(const std::string& id) const
    {
        for (auto* competition : Composer()->Competitions())
            for (auto& row : competition->Matches())
                if (row && row->OriginalData()->Id() == id) return row.Get();
        return nullptr;
    }
    // Lists the prediction ids in the order the ticket holds its matches, so the tests can check
    // the order as well as the choice. The matches must carry prediction objects; ids alone are
    // not enough here.
    std::vector<std::string> Selection() const
    {
        std::vector<std::string> picked;
        for (const auto& match : Composer()->Data()->Matches())
            for (const auto& prediction : *match->Predictions()) picked.push_back(prediction->Id());
        return picked;
    }
    // Opens the composer on a new ticket and waits for its matches, so rows can be ticked right
    // away.
    void OpenNew()
    {
        List()->addTicketButton->TriggerClickEvent();
        WaitForWork();
    }
};

} // namespace

// Checks the state of a fresh ticket first, then follows the selection through ticks on
// predictions and on whole matches to the clear button.
TEST_F(TicketComposerTest, TickingUntickingAndClearingFollowTheTicketAndItsCard)
{
    OpenNew();
    auto* composer = Composer();
    ASSERT_EQ(composer->Competitions().size(), 1u);
    EXPECT_FALSE(composer->inEditMode);
    EXPECT_EQ(composer->Data()->Id().size(), 36u);
    // The ticket and the tier control have to start on the same value, since either one alone
    // could be right.
    EXPECT_EQ(composer->Data()->LockingType(), LockingType::LockedWithVip);
    EXPECT_EQ(composer->lockingType->LockingType(), LockingType::LockedWithVip);
    EXPECT_EQ(composer->ticketName->text(), "");
    EXPECT_TRUE(composer->deepLinkNotificationEditor->gameObject()->activeSelf()) << "a new ticket carries one";
    EXPECT_FALSE(composer->addNotificationButton->gameObject()->activeSelf());
    EXPECT_EQ(composer->deepLinkNotificationEditor->notificationTitle->text(), "A new strategy was added 💡");
    EXPECT_EQ(composer->deepLinkNotificationEditor->notificationBody->text(), "Check the app for the latest selections!");
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Client matches downloaded!");

    // One prediction ticks its match in with that prediction alone; the card follows.
    MatchRow("m-2")->Predictions()[1]->TriggerClickEvent();
    EXPECT_EQ(Selection(), std::vector<std::string> { "m-2-b" });
    // Clicking the match itself ticks all its predictions, and the match joins behind the one
    // already chosen.
    MatchRow("m-1")->TriggerClickEvent();
    EXPECT_EQ(Selection(), (std::vector<std::string> { "m-2-b", "m-1-a", "m-1-b" }));
    // Ticking another prediction of m-2 moves it to the end with exactly its ticked predictions.
    MatchRow("m-2")->Predictions()[0]->TriggerClickEvent();
    EXPECT_EQ(Selection(), (std::vector<std::string> { "m-1-a", "m-1-b", "m-2-a", "m-2-b" }));
    // The card follows the ticket being composed, and its two matches share one block because they
    // have the same competition.
    EXPECT_EQ(composer->ticketDisplay->TicketId(), composer->Data()->Id());
    EXPECT_EQ(composer->ticketDisplay->TicketObjects().size(), 1u) << "one competition block";
    // Unticking the last prediction of a match drops the match.
    MatchRow("m-1")->Predictions()[0]->TriggerClickEvent();
    MatchRow("m-1")->Predictions()[1]->TriggerClickEvent();
    EXPECT_EQ(Selection(), (std::vector<std::string> { "m-2-a", "m-2-b" }));

    // Clear: every tick goes, the id stays.
    std::string id = composer->Data()->Id();
    composer->clearButton->TriggerClickEvent();
    EXPECT_TRUE(composer->Data()->Matches().empty());
    // Clearing empties the same ticket and does not begin another, so a later save still uses this
    // id.
    EXPECT_EQ(composer->Data()->Id(), id);
    EXPECT_FALSE(MatchRow("m-2")->IsChecked());
    EXPECT_TRUE(composer->ticketDisplay->TicketObjects().empty());
}

// Walks into each refusal in turn, mending one at a time: no matches, a blank name, no connection.
// The save that remains then goes through.
TEST_F(TicketComposerTest, SavingChecksMatchesThenANameThatIsNotBlankThenPublishesNotifiesAndReturns)
{
    OpenNew();
    auto* composer = Composer();
    // Going offline at the start makes the order of the checks visible: a connection check made
    // first would show its own warning instead of the two that are expected.
    Offline();
    composer->saveButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No matches added!") << "before any connectivity check";
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).description, "At least one match is required!");

    MatchRow("m-1")->TriggerClickEvent();
    composer->ticketName->SetText("   ");
    composer->saveButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "Ticket name is required") << "a name of blanks is no name";
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).description, "Please enter a valid ticket name.");

    composer->ticketName->SetText("  Derby Day  ");
    composer->saveButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No connection!");
    // After a refused save the composer stays open with its ticket, and the same save button is
    // pressed again below.
    EXPECT_TRUE(scene.tickets->ticketsEditor->activeSelf());

    Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
    QuietToasts();
    // Noted before the save, to compare with the id of the row that comes back from the cloud.
    std::string id = composer->Data()->Id();
    composer->saveButton->TriggerClickEvent();
    WaitForWork();
    EXPECT_FALSE(scene.tickets->ticketsEditor->activeSelf()) << "back to the list";
    EXPECT_TRUE(scene.tickets->ticketsPreview->activeSelf());
    // The first wait covers the saving; this one covers the list's own download, which starts when
    // its side is shown again.
    WaitForWork();
    auto* row = Row("Derby Day");
    ASSERT_NE(row, nullptr) << "stored with the name trimmed";
    EXPECT_EQ(row->Data()->Id(), id);
    EXPECT_EQ(row->Data()->LockingType(), LockingType::LockedWithVip);
    EXPECT_EQ(row->Data()->Matches().size(), 1u);
    auto notifications = AdminController::Instance()->GetNotificationsAsync(10, true);
    ASSERT_TRUE(Pump([&] { return notifications.IsCompleted(); }));
    auto read = notifications.GetResult();
    ASSERT_TRUE(read.IsSuccess());
    // Looks for the title among all the stored notifications, so their order does not matter.
    bool stored = false;
    for (const auto& notification : read.Value())
        stored = stored || notification->Title() == "A new strategy was added 💡";
    EXPECT_TRUE(stored) << "cloud saving is on by default";
}

// Opens an existing ticket and adds to it, then takes a picture of the result.
TEST_F(TicketComposerTest, EditingShowsTheTicketsTicksAndTheComposerWithASelectionLooksFinished)
{
    ShowPage();
    Row("Weekend Special")->editButton->TriggerClickEvent();
    WaitForWork();
    auto* composer = Composer();
    EXPECT_TRUE(composer->inEditMode);
    EXPECT_EQ(composer->ticketName->text(), "Weekend Special");
    EXPECT_FALSE(composer->deepLinkNotificationEditor->gameObject()->activeSelf()) << "hidden until added";
    EXPECT_TRUE(composer->addNotificationButton->gameObject()->activeSelf());
    // The ticket's own matches have ids such as "match-1", while the tree offers "m-1" and "m-2".
    // Equal team names do not link them, so Arsenal against Chelsea in the tree is a different
    // match.
    EXPECT_EQ(composer->Data()->Matches().size(), 2u) << "matches of the ticket stay though not in the tree";
    composer->addNotificationButton->TriggerClickEvent();
    EXPECT_TRUE(composer->deepLinkNotificationEditor->gameObject()->activeSelf());
    // A tick adds to what the ticket already holds: its two matches and "m-1" make three.
    MatchRow("m-1")->Predictions()[1]->TriggerClickEvent();
    EXPECT_EQ(composer->Data()->Matches().size(), 3u);

    const fs::path folder(ZENTOR_ADMIN_TEST_OUTPUT);
    fs::create_directories(folder);
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface);
    auto parsed = Platform::Host::ParseScript("wait 4.5\nscreenshot " + (folder / "tickets_04_composer.png").string() + "\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
    std::ostringstream out;
    ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
}

// The ticks belong to the ticket, not to the rows, so they must come back when the rows are built
// anew.
TEST_F(TicketComposerTest, ForceDownloadAsksWhileMatchesAreShownAndKeepsTheTicks)
{
    OpenNew();
    MatchRow("m-1")->Predictions()[0]->TriggerClickEvent();
    // Kept only to compare addresses after the download. The row behind it is replaced, so the
    // pointer must not be followed then.
    auto* before = MatchRow("m-1");
    Composer()->forceDownload->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->descriptionText->text(), "You will download all the matches again.");
    scene.popups->confirmButton->TriggerClickEvent();
    WaitForWork();
    // Gives the old rows time to go and the new ones time to settle before the tree is searched.
    Frame(2);
    ASSERT_NE(MatchRow("m-1"), nullptr);
    EXPECT_NE(MatchRow("m-1"), before) << "the tree was built again";
    EXPECT_TRUE(MatchRow("m-1")->Predictions()[0]->IsChecked()) << "the ticket's ticks survive the download";
    EXPECT_FALSE(MatchRow("m-1")->Predictions()[1]->IsChecked());
    // The ticket itself is checked too, since a right tick on screen could hide a selection that
    // was lost or doubled.
    EXPECT_EQ(Selection(), std::vector<std::string> { "m-1-a" });

    // A day without matches: the button downloads without asking.
    Composer()->datePicker->back.button->TriggerClickEvent();
    Run(0.5);
    WaitForWork();
    ASSERT_TRUE(Composer()->Competitions().empty());
    Composer()->forceDownload->TriggerClickEvent();
    EXPECT_FALSE(scene.popups->IsShowing());
    WaitForWork();
}

// Hiding is a matter of display: the predictions stay in the tree and come back when the box is
// cleared.
TEST_F(TicketComposerTest, FreeOnlyHidesTheLockedPredictionsUntilUnticked)
{
    OpenNew();
    // Gives one flag for each prediction in the order they were published, so { true, false }
    // means the free pick is shown and the VIP one hidden.
    auto visible = [&](const std::string& match) {
        std::vector<bool> shown;
        for (auto& prediction : MatchRow(match)->Predictions()) shown.push_back(prediction->IsVisible());
        return shown;
    };
    ASSERT_EQ(visible("m-1"), (std::vector<bool> { true, true }));
    Composer()->freePredictionsOnly->TriggerClickEvent();
    EXPECT_EQ(visible("m-1"), (std::vector<bool> { true, false })) << "the VIP pick is hidden";
    EXPECT_EQ(visible("m-2"), (std::vector<bool> { true, false }));
    // The box holds through a new download of the day.
    Platform::Tasks::Forget(Composer()->FetchClientMatches(false));
    // The download replaces the rows, so the box has to be applied to the new ones too; otherwise
    // the VIP picks would reappear here.
    WaitForWork();
    EXPECT_EQ(visible("m-1"), (std::vector<bool> { true, false }));
    Composer()->freePredictionsOnly->TriggerClickEvent();
    EXPECT_EQ(visible("m-2"), (std::vector<bool> { true, true }));
}
