/*
 * Assembles a client scene with recording pages in place of the real link targets, and gives test
 * cases helpers to start it, drive it and read back its rows, files and logged events. SetUp only
 * builds the scene, so a case can still prepare the store and the permission before it calls
 * StartServices, which pumps frames until each awaited service is ready. Navigation is checked
 * through the parameters the recording pages collect. The scene pointers are shared by the helpers
 * and the cases, and are null until BuildScene has run.
 */
#pragma once

// PushTest: a running client as far as push, links and the inbox reach, on the embedded store. The shell
// with its toasts and modals, the inbox page with its bell and badge, recording pages for the link targets
// (match, ticket, matches preview), the notification-request modal, and the real services: Firebase, the
// client repository, the deep-link intake and the notifications service. Cases seed the store, choose the
// stored notification permission, then Start.

#include "tests/client/repository/ClientTest.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/fullscreen/FullScreenOpenButton.h"
#include "client/fullscreen/custom/NotificationsOrchestrator.h"
#include "client/fullscreen/custom/NotificationsPage.h"
#include "client/modals/ModalsManager.h"
#include "client/repository/ClientRepository.h"
#include "client/services/deeplinking/DeepLinkingManager.h"
#include "client/services/notifications/NotificationsManager.h"
#include "client/shell/ClientShell.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "platform/engine/Log.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/UiSurface.h"
#include "platform/notifications/AndroidNotificationCenter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIObject.h"
#include "tests/support/PumpUntil.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace PushTesting {

using ClientApp::Parameters;
using ClientApp::FullScreenElements::Domain::FullScreen;
using ClientApp::ModalsElements::Domain::ModalName;

// A link target: records every set of parameters it was opened or refreshed with.
class TargetPage : public ClientApp::FullScreenElements::Local::FullScreenPage {
public:
    // Stores a copy, so an entry stays readable after the call. Entries are only ever appended
    // here: the first opening is received[0], and the size counts openings and refreshes together.
    void ProcessEntryParameters(const Parameters& parameters) override { received.push_back(parameters); }
    std::vector<Parameters> received;
};

class PlainModal : public ClientApp::ModalsElements::ModalPage { };

// One entry of the analytics event log. Only parameters with a string value are kept, see
// SentEvents.
struct SentEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

class PushTest : public ClientTest {
protected:
    using NotificationsOrchestrator = ClientApp::FullScreenElements::Custom::NotificationsOrchestrator;
    using NotificationsManager = BrimwoodFramework::Services::Notifications::NotificationsManager;
    using DeepLinkingManager = BrimwoodFramework::Services::Settings::DeepLinkingManager;
    using PermissionStatus = Platform::Notifications::Android::PermissionStatus;
    using AndroidNotificationCenter = Platform::Notifications::Android::AndroidNotificationCenter;

    // Shared by seeded matches and by the links that point at them, so both sides of a case agree
    // on the id.
    static constexpr const char* kMatchId = "7f1e1a2c-3b4d-4e5f-8a9b-0c1d2e3f4a5b";

    void SetUp() override
    {
        ClientTest::SetUp();
        Platform::Engine::Screen::SetSize(1080, 2340);
        // The clock is fixed before any scene object exists, so nothing built below starts from
        // the real time. Stored times in the cases are chosen relative to 09:00 UTC on this day.
        SetUtcNow(Utc(2026, 3, 20, 9, 0));
        BuildScene();
    }
    void TearDown() override
    {
        // The shell has to go before the base class tears down. Left to the unique_ptr, it would
        // live until the fixture object itself is destroyed, which is after TearDown.
        shell.reset();
        ClientTest::TearDown();
    }

    void BuildScene()
    {
        using namespace ClientApp;
        canvas = Platform::UI::CreateCanvas("Canvas");
        Platform::UI::CreateEventSystem();
        shell = std::make_unique<Shell::ClientShell>(canvas->gameObject());
        const char* titles[] = { "Sport events", "Tickets", "VIP events", "Settings" };
        // The tab objects are kept in index order because the bell below is placed in the header
        // of tabs[0].
        for (int i = 0; i < 4; ++i) tabs.push_back(shell->AddTabPage<Navigation::NavigationPage>(i, titles[i]).object);
        auto frame = shell->AddFullScreenPage<NotificationsOrchestrator>(
            FullScreen::Notifications, "Notifications", "Notifications");
        // Fills the frame with the content of the inbox page; the frame's page is then kept as
        // inbox, which the badge and the notifications service both receive further down.
        FullScreenElements::Custom::BuildNotificationsPage(frame);
        inbox = frame.page;
        // The recorders are registered under the real FullScreen values, so code that opens a page
        // by its value reaches them without knowing about the tests.
        match = shell->AddFullScreenPage<TargetPage>(FullScreen::MatchPredictions, "Match", "Match").page;
        ticket = shell->AddFullScreenPage<TargetPage>(FullScreen::TicketPreview, "Ticket", "Ticket").page;
        matches = shell->AddFullScreenPage<TargetPage>(FullScreen::MatchesPreview, "Matches", "Matches").page;
        permissionModal =
            shell->AddModal<PlainModal>(ModalName::RequestNotifications, "Permission", "Stay in the game").page;
        // Comes after the last tab, page and modal; add new ones above this line.
        shell->Finish();

        auto* bell = Shell::AddIconButton<FullScreenElements::FullScreenOpenButton>(
            tabs[0]->Find("Header/Actions"), "Inbox", "Bell");
        bell->openingPage = FullScreen::Notifications;
        // The badge is attached to the bell and is given the inbox, so both must exist by now.
        badge = FullScreenElements::Custom::AddNotificationsBadge(bell->gameObject(), inbox);
        // The loading screen and the bar are told that services are ready although none has been
        // started yet. Cases therefore begin past the loading stage and can start the services
        // when they choose.
        shell->LoadingScreen()->OnMandatoryServicesInitialised();
        shell->Bar()->OnServicesInitialised();

        repository = AddRepository();
        auto* services = Platform::Engine::GameObject::Create("Services");
        // The services are only created and wired here. None is initialised until StartServices,
        // which leaves room for a case to seed data first.
        firebase = Platform::Engine::GameObject::Create("FirebaseServices", services)
                       ->AddComponent<BrimwoodFramework::Services::FirebaseSDK::FirebaseServices>();
        links =
            Platform::Engine::GameObject::Create("DeepLinkingManager", services)->AddComponent<DeepLinkingManager>();
        notifications = Platform::Engine::GameObject::Create("NotificationsManager", services)
                            ->AddComponent<NotificationsManager>();
        // Must be set before the service is initialised, since initialising it fills this inbox.
        notifications->notificationsOrchestrator = inbox;
        notificationReports = std::make_shared<std::vector<bool>>();
        // The handler captures this shared pointer and not the fixture, so a report that arrives
        // late still writes to a live vector.
        auto reports = notificationReports;
        notificationsConnection = notifications->OnServiceInitialized().Connect(
            [reports](auto, bool success) { reports->push_back(success); });
    }

    // Starts the services in the order of the start scene: Firebase and the repository, then the
    // notifications service (which fills the inbox); the deep-link intake reports at once.
    void StartServices(bool startFirebase = true)
    {
        links->Initialize();
        // With startFirebase false the remaining services start without Firebase ever being
        // initialised, and the wait for it is skipped too.
        if (startFirebase) {
            firebase->Initialize();
            // A failed ASSERT leaves only StartServices. A case that calls it from its own body
            // runs on unless it checks for a fatal failure.
            ASSERT_TRUE(ZentorTests::PumpUntil(
                [] { return BrimwoodFramework::Services::FirebaseSDK::FirebaseServices::CanSendEvents(); }, 30));
        }
        repository->Initialize();
        // The notifications service is started only once the repository reports that it is
        // initialised.
        ASSERT_TRUE(ZentorTests::PumpUntil([&] { return repository->IsInitialized(); }, 30));
        notifications->Initialize();
        // Waits for any report, whether success or failure. The reported value stays in
        // notificationReports for a case that wants to check it.
        ASSERT_TRUE(ZentorTests::PumpUntil([&] { return !notificationReports->empty(); }, 30));
        // A few more frames let the client react to the reports before the case looks at the
        // screen.
        Run(0.2);
    }

    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds, kFrame); }
    static void Tap(const std::string& path)
    {
        // The path is the one GameObject::Path() returns. If the tap cannot be made, the driver's
        // own error text is shown with the failure.
        auto gesture = Platform::UI::UIDriver::Tap(path);
        ASSERT_TRUE(gesture.ok) << gesture.error;
    }
    // A real render of the screen into the test output folder "push/<name>.png".
    static void Screenshot(const std::string& name)
    {
        auto folder = std::filesystem::path(ZENTOR_CLIENT_TEST_OUTPUT) / "push";
        // Creates missing parent folders as well and accepts a folder that is already there, so
        // cases can share it.
        std::filesystem::create_directories(folder);
        Platform::Host::UiSurface surface;
        Platform::Host::HeadlessHost host(surface);
        // The picture is taken by a script of one command. ParseScript returns a variant, so the
        // alternative is asserted before std::get, which would throw on the other one.
        auto parsed = Platform::Host::ParseScript("screenshot " + (folder / (name + ".png")).string() + "\n");
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    }
    ClientApp::FullScreenElements::FullScreenManager* pages() const { return shell->FullScreens(); }
    bool BadgeShows() const { return badge->alertObject->activeSelf(); }

    // The texts are derived from the id: "n1" gives "Title n1" and "Message of n1", so a row can
    // be told apart by what it shows. An entry in urls may be empty, like a payload stored without
    // a value.
    static Common::Database::Domain::Notification StoredNotification(
        std::string id, const DateTime& utc, std::vector<std::optional<std::string>> urls = {})
    {
        return Common::Database::Domain::Notification(id, utc, std::string("Title ") + id,
            std::string("Message of ") + id, Common::Dtos::NotificationAudience::General, std::move(urls),
            std::nullopt);
    }
    // Every match made here shares competition "c1" and the same two teams and has no predictions;
    // only the ids and the time differ. The id "m1" also yields "p-m1" as the second argument.
    static Common::Database::Domain::Match StoredMatch(std::string id, const DateTime& utc)
    {
        auto competition = Common::Database::Domain::Competition(
            "c1", std::string("Premier League"), std::string("England"), std::string("GB"), std::string("Europe"));
        return Common::Database::Domain::Match(id, "p-" + id, utc, competition, std::string("Football"),
            Common::Database::Domain::Team("1", std::string("Arsenal"), 0, std::nullopt),
            Common::Database::Domain::Team("2", std::string("Chelsea"), 0, std::nullopt), true, {});
    }

    // The ids of the inbox's rows, in display order.
    std::vector<std::string> RowIds() const
    {
        std::vector<std::string> ids;
        for (auto* row : inbox->DisplayedNotifications()) ids.push_back(row->Data()->Id());
        return ids;
    }
    // The seen-notifications file as a list; empty when there is none.
    std::vector<std::string> SeenFile() const
    {
        std::ifstream file(LocalFile(ClientRepository::NOTIFICATIONS_FILE));
        if (!file) return {};
        // Parsing with exceptions switched off returns a discarded value for broken text. That is
        // not an array, so a damaged file reads as an empty list, just like a missing one.
        auto json = nlohmann::json::parse(file, nullptr, false);
        return json.is_array() ? json.get<std::vector<std::string>>() : std::vector<std::string> {};
    }
    static std::vector<SentEvent> SentEvents()
    {
        std::vector<SentEvent> events;
        std::ifstream file(Platform::Firebase::Analytics::FirebaseAnalytics::EventLogPath());
        // The log holds one JSON object per line. If there is no file the loop does not run and
        // the result is empty.
        for (std::string line; std::getline(file, line);) {
            auto json = nlohmann::json::parse(line, nullptr, false);
            // A line that is not valid JSON is passed over, so it does not hide the events after
            // it.
            if (json.is_discarded()) continue;
            SentEvent event { json.value("event", std::string()), {} };
            // Parameters without a "string" entry, such as numbers, are left out. If a name occurs
            // twice, the later value replaces the earlier one.
            for (const auto& parameter : json.value("parameters", nlohmann::json::array()))
                if (parameter.contains("string"))
                    event.parameters[parameter.value("name", "")] = parameter.value("string", "");
            events.push_back(std::move(event));
        }
        return events;
    }
    // Keeps the order of the log, so named[0] is the earliest event with this name.
    static std::vector<SentEvent> SentEvents(const std::string& name)
    {
        std::vector<SentEvent> named;
        for (auto& event : SentEvents())
            if (event.name == name) named.push_back(event);
        return named;
    }

    Platform::UI::Canvas* canvas { nullptr };
    // The only scene object the fixture owns through a smart pointer; the raw pointers below own
    // nothing.
    std::unique_ptr<ClientApp::Shell::ClientShell> shell;
    std::vector<Platform::Engine::GameObject*> tabs;
    NotificationsOrchestrator* inbox { nullptr };
    ClientApp::DisplayElements::Notifications::NotificationsBadge* badge { nullptr };
    TargetPage* match { nullptr };
    TargetPage* ticket { nullptr };
    TargetPage* matches { nullptr };
    PlainModal* permissionModal { nullptr };
    ClientRepository* repository { nullptr };
    BrimwoodFramework::Services::FirebaseSDK::FirebaseServices* firebase { nullptr };
    DeepLinkingManager* links { nullptr };
    NotificationsManager* notifications { nullptr };
    // One entry per report of the notifications service, true for success. StartServices takes the
    // first entry as the sign that the service has finished starting.
    std::shared_ptr<std::vector<bool>> notificationReports;
    Platform::Engine::Connection notificationsConnection;
};

} // namespace PushTesting
