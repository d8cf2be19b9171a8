// The shell as a person sees it: a headless script through the host opens and closes tab pages, full-screen
// pages and a modal, presses the back key and shows each toast type, with a screenshot after every step.
// Between script parts the test does what the app's services and deep links would (the services reporting,
// a sport tile opening its page, the ads service and the push handler showing toasts).

#include "tests/client/shell/ShellTestSupport.h"

#include "client/alerts/ClientAlertsManager.h"
#include "client/fullscreen/FullScreenOpenButton.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"

#include <filesystem>
#include <sstream>

using namespace ShellTesting;
using ClientApp::Alerts::Domain::ClientAlertType;
namespace Theme = ClientApp::Theme;

namespace {

// Adds a scripted host to the shell fixture. A test alternates RunScript, which taps, waits and
// takes pictures, with direct calls on the shell, and both act on the same engine.
class ShellScriptTest : public ShellTest {
protected:
    // The first screenshot needs the loading screen, so the test sends it away itself.
    bool KeepLoadingScreen() const override { return true; }

    void SetUp() override
    {
        // The base must run first, since Decorate works on the shell, pages and modal that it
        // builds. Creating the folder is no error when it already exists.
        ShellTest::SetUp();
        folder = std::filesystem::path(ZENTOR_CLIENT_TEST_OUTPUT);
        std::filesystem::create_directories(folder);
        Decorate();
    }

    // What the later screens will fill: here each page shows its designed empty state.
    void Decorate()
    {
        using ClientApp::Shell::AddStatePanel;
        auto* bar = shell->Bar();
        (void)bar;
        // The titles the fixture gives to AddTabPage are also the object names in these paths, so
        // a title changed there must be changed here and in the script.
        auto page = [](const char* name) {
            return Platform::UI::UIDriver::Find(std::string("Canvas/Main/Pages/") + name);
        };
        auto* events = page("Sport events");
        auto* bell = ClientApp::Shell::AddIconButton<ClientApp::FullScreenElements::FullScreenOpenButton>(
            events->Find("Header/Actions"), "Inbox", "Bell");
        // Makes the bell open the inbox page. The script relies on this when it taps
        // Header/Actions/Inbox.
        bell->openingPage = FullScreen::Notifications;
        AddStatePanel(events->Find("Content"), "Empty", "TabEventsEmpty", "No events scheduled for this day");
        AddStatePanel(
            page("Tickets")->Find("Content"), "Failure", "TabTicketsEmpty", "Tickets could not be loaded", "Try again");
        AddStatePanel(
            page("VIP events")->Find("Content"), "Empty", "TabVipEmpty", "VIP picks appear here before kick-off");
        AddStatePanel(page("Settings")->Find("Content"), "Empty", "TabSettingsEmpty", "Settings");

        AddStatePanel(Page(FullScreen::Notifications)->gameObject()->Find("SafeArea/Content"), "Empty", "Inbox",
            "You are all caught up");
        auto* matches = Page(FullScreen::MatchPredictions);
        matches->gameObject()->Find("SafeArea/TopBar/Title")->GetComponent<Platform::UI::Text>()->SetText("Football");
        AddStatePanel(
            matches->gameObject()->Find("SafeArea/Content"), "Empty", "TabEventsEmpty", "No football matches today");

        auto* body = modal->gameObject()->Find("Container/Sheet/Body");
        auto* text = Theme::AddText(body, "Text", "Your rating helps other fans find the best tips. It takes a second.",
            Theme::TypeRole::Body, Theme::ColorToken::TextMuted, Platform::UI::TextAlignment::TopLeft, true);
        auto* textRect = Platform::UI::RectTransform::Of(text->gameObject());
        // Stretches the text across the top edge of the body. With the anchors a full width apart,
        // a size delta of 0 in x means as wide as the parent, while 200 in y is the height itself.
        textRect->SetAnchors({ 0, 1 }, { 1, 1 });
        textRect->SetPivot({ 0.5f, 1 });
        textRect->SetSizeDelta({ 0, 200 });
        // 1080 - 2 * 48 = 984: the screen width less a margin of 48 on both sides.
        auto* rate = ClientApp::Shell::AddPrimaryButton(body, "Rate", "Rate Zentor", 1080 - 2 * 48);
        auto* rateRect = Platform::UI::RectTransform::Of(rate->gameObject());
        // Anchor and pivot are both at the bottom centre, so position 0, 0 rests the button's
        // lower edge on that of the body.
        rateRect->SetAnchors({ 0.5f, 0 }, { 0.5f, 0 });
        rateRect->SetPivot({ 0.5f, 0 });
        rateRect->SetAnchoredPosition({ 0, 0 });
    }

    // Gives one whole script line with its line break, so that calls can be joined with other
    // commands.
    std::string Shot(const std::string& name) { return "screenshot " + (folder / (name + ".png")).string() + "\n"; }

    // Parses and runs one part of the script on the shared host. The text is added to `output`
    // before the result is checked, so a failed run leaves its output too. A fatal check here ends
    // this helper, not the test that called it.
    void RunScript(const std::string& script)
    {
        auto parsed = Platform::Host::ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        bool ok = host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out);
        output += out.str();
        ASSERT_TRUE(ok) << out.str();
    }

    // Must stay above `host`, which is built with a reference to it: members are constructed in
    // the order of declaration and destroyed in reverse.
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host { surface };
    std::filesystem::path folder;
    // Collects the text of all script parts, so the checks at the end can search the whole run.
    std::string output;
};

} // namespace

TEST_F(ShellScriptTest, OpensAndClosesEveryKindOfScreenWithAScreenshotAfterEachStep)
{
    RunScript("wait 0.4\n" + Shot("01_loading"));
    // The bar starts before the loading screen is told to go, so the start page is ready when it
    // clears.
    shell->Bar()->OnServicesInitialised();
    shell->LoadingScreen()->OnMandatoryServicesInitialised();
    // The script returns to the Sports tab before it taps the bell, because the bell sits in the
    // header of that page.
    RunScript("wait 0.5\n" + Shot("02_sport_events") + "tap Canvas/Main/NavigationBar/Tabs/Tickets\nwait 0.5\n" +
        Shot("03_tickets") + "tap Canvas/Main/NavigationBar/Tabs/Sports\nwait 0.5\n" +
        "tap Canvas/Main/Pages/Sport events/Header/Actions/Inbox\nwait 0.4\n" + Shot("04_inbox"));
    EXPECT_EQ(manager()->CurrentOpenedPage(), FullScreen::Notifications);

    // Opened over the inbox. The first Escape takes this page away and the second the inbox, after
    // which no page is open.
    manager()->ShowFullScreen(FullScreen::MatchPredictions);
    RunScript("wait 0.4\n" + Shot("05_page_over_page") + "key Escape\nwait 0.5\n" + Shot("06_back_key") +
        "key Escape\nwait 0.5\n");
    EXPECT_FALSE(manager()->CurrentOpenedPage().has_value());

    modals()->ShowModal(ModalName::RequestReview);
    RunScript("wait 0.4\n" + Shot("07_modal") + "tap Canvas/Modals/RateUs/Container/Sheet/Close\nwait 0.5\n");
    EXPECT_FALSE(modal->gameObject()->activeSelf());

    auto* alerts = shell->Alerts();
    // The toasts follow one another after 0.3 s with nothing here to dismiss the earlier one, so a
    // new toast has to show while another may still be up.
    alerts->ShowAlert(ClientAlertType::Warning, "Ads are loading!", "Please try again!", {});
    RunScript("wait 0.3\n" + Shot("08_toast_warning"));
    alerts->ShowAlert(ClientAlertType::Success, "Prediction unlocked", "", {});
    RunScript("wait 0.3\n" + Shot("09_toast_success"));
    alerts->ShowAlert(ClientAlertType::Notification, "Kick-off in 15 minutes",
        "Real Madrid vs Barcelona: three predictions are waiting for you.", [] {});
    RunScript("wait 0.3\n" + Shot("10_toast_notification") + "dump\n");

    EXPECT_NE(output.find("NotificationAlert ["), std::string::npos) << output;
    EXPECT_NE(output.find("text=\"Kick-off in 15 minutes\""), std::string::npos);
    // A missing or unreadable picture ends the test before it is dereferenced. The expected size
    // is the screen size the fixture sets.
    auto picture = Platform::Render::Image::LoadPng((folder / "02_sport_events.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1080);
    EXPECT_EQ(picture->Height(), 2340);
    std::cout << output;
}
