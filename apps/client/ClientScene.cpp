/*
 * Puts the complete client scene together on top of the start scene and tells when its first tab
 * is ready. BuildClientScene runs the start scene first, because the later steps look up its
 * notifications service and its initializer; it then builds the screens and hands three of them to
 * Bind for the initializer's events. FirstPageShown and FirstPageSummaryAsync stand apart from the
 * building: they look up the bar, the events page and the repository afresh on each call, so this
 * code keeps no pointer between building and asking.
 */
#include "apps/client/ClientScene.h"

#include "apps/client/ClientStartScene.h"
#include "client/repository/ClientRepository.h"
#include "client/services/notifications/NotificationsManager.h"
#include "client/fullscreen/FullScreenOpenButton.h"
#include "client/fullscreen/custom/MatchPredictionsScene.h"
#include "client/fullscreen/custom/MatchesPreviewScene.h"
#include "client/fullscreen/custom/NotificationsPage.h"
#include "client/fullscreen/custom/SearchingScene.h"
#include "client/fullscreen/custom/TicketPreviewScene.h"
#include "client/modals/custom/PromptModalsView.h"
#include "client/modals/custom/SportFilterModalView.h"
#include "client/monetization/MonetizationManager.h"
#include "client/navigation/custom/DayTabsScene.h"
#include "client/navigation/custom/SettingsPageView.h"
#include "client/navigation/custom/VipPageScene.h"
#include "client/shell/ClientShell.h"
#include "framework/services/common/ServicesInitializer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIObject.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace ClientApp {

using BrimwoodFramework::Services::Common::ServicesInitializer;
using FullScreenElements::Domain::FullScreen;
using Platform::Engine::GameObject;

namespace {

// Keeps the scene's bindings to the initializer's events for as long as the scene lives.
class SceneBindings : public Platform::Engine::Component {
public:
    // Bind adds one entry for each of the two initializer events; the vector is destroyed together
    // with this component.
    std::vector<Platform::Engine::Connection> connections;
};

// The inbox bell at the right of a tab's header, with the unseen dot.
void AddInboxBell(const Shell::TabPageFrame& tab, FullScreenElements::Custom::NotificationsOrchestrator* inbox)
{
    auto* bell = Shell::AddIconButton<FullScreenElements::FullScreenOpenButton>(tab.headerActions, "Inbox", "Bell");
    // This must be the id under which BuildScreens adds the inbox page, or the bell would ask for
    // another page.
    bell->openingPage = FullScreen::Notifications;
    FullScreenElements::Custom::AddNotificationsBadge(bell->gameObject(), inbox);
}

// Pointers without ownership, carried from BuildScreens to Bind, which turns them into Refs before
// a handler captures them.
struct Screens {
    Loading::LoadingScreen* loading { nullptr };
    Navigation::NavigationBar* bar { nullptr };
    Monetization::MonetizationManager* pacing { nullptr };
};

// Adds tabs, full-screen pages and modals to a shell that lives only for this call, so whatever is
// needed later leaves as a returned pointer or is wired here. The notifications service must
// already exist, since it is looked up and not created.
Screens BuildScreens()
{
    auto* canvas = Platform::UI::CreateCanvas("Canvas");
    Platform::UI::CreateEventSystem();
    Shell::ClientShell shell(canvas->gameObject());

    // The frame of tab 0 is kept because its header takes the bell further down; the indices 0 to
    // 3 follow the tab order of the title constants.
    auto events = Navigation::Custom::DayTabsScene::AddSportTypeEventsPage(shell, 0, SportEventsTitle);
    Navigation::Custom::DayTabsScene::AddTicketsPage(shell, 1, TicketsTitle);
    Navigation::Custom::VipPageScene::AddVipPage(shell, 2, VipEventsTitle);
    Navigation::Custom::AddSettingsPage(shell, 3, SettingsTitle);

    FullScreenElements::Custom::AddMatchesPreviewPage(shell);
    FullScreenElements::Custom::AddSearchingPage(shell);
    FullScreenElements::Custom::AddMatchPredictionsPage(shell);
    FullScreenElements::Custom::TicketPreviewScene::AddTicketPreviewPage(shell);
    auto inbox = shell.AddFullScreenPage<FullScreenElements::Custom::NotificationsOrchestrator>(
        FullScreen::Notifications, "Notifications", "Notifications");
    FullScreenElements::Custom::BuildNotificationsPage(inbox);

    ModalsElements::Custom::AddSportTypeFilteringModal(shell);
    ModalsElements::Custom::AddRateUsModal(shell);
    auto* requestNotifications = ModalsElements::Custom::AddRequestNotificationsModal(shell);
    // The pages and modals are all added before this call; a new one belongs above it.
    shell.Finish();
    AddInboxBell(events, inbox.page);

    // The notifications service fills the inbox and runs the system prompt the request modal leads to.
    using BrimwoodFramework::Services::Notifications::NotificationsManager;
    // Without a notifications service this block is skipped: the inbox is then not handed to it
    // and the modal's request callback stays as it was.
    if (auto* notifications = Platform::Engine::FindObjectOfType<NotificationsManager>(true)) {
        notifications->notificationsOrchestrator = inbox.page;
        Platform::Engine::Ref<NotificationsManager> service = notifications;
        // The callback runs long after this function has returned, so it captures a Ref by value
        // and tests it before the call.
        requestNotifications->showNotificationRequest = [service] {
            if (service) service->ShowNotificationRequest();
        };
    }

    // The pacing counts the pages that show one item: a match and a ticket.
    auto* pacing = GameObject::Create("MonetizationManager")->AddComponent<Monetization::MonetizationManager>();
    pacing->detectionPages = { FullScreen::MatchPredictions, FullScreen::TicketPreview };
    return { shell.LoadingScreen(), shell.Bar(), pacing };
}

// Connects the screens to the initializer's events and stores the connections in a component of
// the scene, since the local variables end with this call. Each handler captures Refs and tests
// them, so a screen that is missing is skipped while the others are still told.
void Bind(ServicesInitializer& initializer, const Screens& screens)
{
    auto* bindings = GameObject::Create("SceneBindings")->AddComponent<SceneBindings>();
    Platform::Engine::Ref<Loading::LoadingScreen> loading = screens.loading;
    Platform::Engine::Ref<Navigation::NavigationBar> bar = screens.bar;
    Platform::Engine::Ref<Monetization::MonetizationManager> pacing = screens.pacing;
    // One handler serves both screens, which fixes their order: the loading screen is told first,
    // then the navigation bar.
    bindings->connections.push_back(initializer.onMandatoryServicesInitialised.Connect([loading, bar] {
        if (loading) loading->OnMandatoryServicesInitialised();
        if (bar) bar->OnServicesInitialised();
    }));
    bindings->connections.push_back(initializer.onAllServicesInitialised.Connect([pacing] {
        if (pacing) pacing->OnServicesInitialised();
    }));
}

} // namespace

// The order matters: BuildScreens searches for the notifications service and the lookup below for
// the initializer, and both come from the start scene. If no initializer is found, the screens
// stay unbound.
void BuildClientScene(Platform::Engine::Scene& scene)
{
    BuildStartScene(scene);
    auto screens = BuildScreens();
    if (auto* initializer = Platform::Engine::FindObjectOfType<ServicesInitializer>(true))
        Bind(*initializer, screens);
}

// Answers for the moment of the call by ruling out the unfinished states one after another: no
// initialised bar, a loading screen still present, a loading panel still active, a result panel
// still fading in.
bool FirstPageShown()
{
    // Instance is asked for only after HasInstance, so a call before the scene is built gives
    // false.
    auto* bar = Navigation::NavigationBar::HasInstance() ? Navigation::NavigationBar::Instance() : nullptr;
    if (!bar || !bar->IsInitialised() || Platform::Engine::FindObjectOfType<Loading::LoadingScreen>(true)) return false;
    // The sport events tab has left its loading panel for one of the others (data, no data, failure).
    auto* events = Platform::Engine::FindObjectOfType<Navigation::Custom::SportTypeEventsPage>(true);
    // With no events page there is nothing further to wait for, so the bar and the absent loading
    // screen decide.
    if (!events) return true;
    auto panels = events->Panels();
    if (panels[0] && panels[0]->gameObject()->activeSelf()) return false;
    // An active panel counts once its fade is complete: at alpha 0.4 the answer is still false, at
    // 1 it is true.
    for (std::size_t i = 1; i < panels.size(); ++i)
        if (panels[i] && panels[i]->gameObject()->activeSelf() && panels[i]->alpha() >= 1) return true;
    // Reached between two panels, when the loading panel is off and no other one is fully visible
    // yet.
    return false;
}

namespace {

// Gives the display name, which can differ from the enumerator: Box reads "Boxing" and TableTennis
// is written as two words.
const char* SportName(Common::Dtos::SportType sport)
{
    using Common::Dtos::SportType;
    // There is no default case, so compilers that check enum switches can report a sport added
    // later; until it has a case it reads "Other".
    switch (sport) {
    case SportType::Football:
        return "Football";
    case SportType::TableTennis:
        return "Table tennis";
    case SportType::Tennis:
        return "Tennis";
    case SportType::Basketball:
        return "Basketball";
    case SportType::Volleyball:
        return "Volleyball";
    case SportType::Baseball:
        return "Baseball";
    case SportType::Hockey:
        return "Hockey";
    case SportType::Handball:
        return "Handball";
    case SportType::Box:
        return "Boxing";
    case SportType::NFL:
        return "NFL";
    }
    return "Other";
}

} // namespace

Platform::Tasks::Task<std::string> FirstPageSummaryAsync()
{
    using BrimwoodFramework::Utility::TimeUtils::DateTime;
    // Taken once, so the heading and the query mean the same day even if midnight passes during
    // the read.
    const DateTime today = DateTime::Today();
    const std::string day = "Sport events on " + today.ToString("dddd, d MMMM yyyy") + ": ";
    if (!Repository::ClientRepository::HasInstance()) co_return day + "the client repository is not running.";
    auto read = co_await Repository::ClientRepository::Instance()->GetMatchesAsync(
        Common::Database::Utility::MatchesFilterInfo(today, false, std::nullopt), {});
    // The failure has to be handled before Value is used below; the day stays in front, so each
    // outcome reads as one sentence.
    if (read.IsFailure()) co_return day + "the matches could not be read (" + read.FirstError().TitleText() + ").";

    // Keyed by sport, so the entries come out in the order of the enum values; a sport seen for
    // the first time starts at 0.
    std::map<Common::Dtos::SportType, int> counts;
    for (const auto& match : read.Value()) ++counts[match.SportType()];
    // Leaves early, as the last line would otherwise end in an empty pair of brackets.
    if (counts.empty()) co_return day + "no events.";
    // A map cannot be reordered by its counts, so the pairs are copied into a vector.
    std::vector<std::pair<Common::Dtos::SportType, int>> sports(counts.begin(), counts.end());
    // Largest count first; the stable sort keeps equal counts in enum order, so the same matches
    // give the same line each time.
    std::stable_sort(sports.begin(), sports.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string list;
    for (const auto& [sport, count] : sports)
        list += (list.empty() ? "" : ", ") + std::string(SportName(sport)) + " " + std::to_string(count);
    // The number of matches read equals the sum of the counts: Football 2 and Tennis 1 give "3
    // events (Football 2, Tennis 1).", a single tennis match "1 event (Tennis 1).".
    const auto total = read.Value().size();
    co_return day + std::to_string(total) + (total == 1 ? " event (" : " events (") + list + ").";
}

} // namespace ClientApp
