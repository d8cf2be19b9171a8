/*
 * Creates the client's services as components, a first set of screens, and the initializer that is
 * told which service depends on which. Each service component gets a service type, and the
 * initializer's tables refer to the services by these types, so both places must agree. The
 * notifications service is created before the screens and receives their inbox afterwards.
 * Handlers on the initializer's two events then pass the progress on to the loading screen, the
 * navigation bar and the log.
 */
#include "apps/client/ClientStartScene.h"

#include "client/fullscreen/FullScreenOpenButton.h"
#include "client/fullscreen/custom/NotificationsPage.h"
#include "client/repository/ClientRepository.h"
#include "client/repository/pictures/ClientPictures.h"
#include "client/services/deeplinking/DeepLinkingManager.h"
#include "client/services/notifications/NotificationsManager.h"
#include "client/shell/ClientShell.h"
#include "framework/release_platform/PlatformDataSo.h"
#include "framework/services/advertising/AdsManager.h"
#include "framework/services/advertising/ConsentManager.h"
#include "framework/services/common/ServicesInitializer.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/services/firebase/RemoteConfigManager.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "framework/services/updates/AppUpdaterManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIObject.h"

#include <utility>
#include <vector>

namespace ClientApp {

using namespace BrimwoodFramework::Services::Common;
using Domain::ServiceType;
using Platform::Engine::GameObject;
using Platform::Engine::Log;

namespace {

// What BuildStartScene needs from the screens once the shell object is gone. The members are Refs
// because the event handlers copy them and test them when the event arrives, after this struct has
// ended.
struct Screens {
    Platform::Engine::Ref<Loading::LoadingScreen> loading;
    Platform::Engine::Ref<Navigation::NavigationBar> bar;
    Platform::Engine::Ref<FullScreenElements::Custom::NotificationsOrchestrator> inbox;
};

// The client's screens as far as they are built: the shell (tabs, toasts, loading screen) with the inbox
// behind the bell of the first tab.
Screens BuildScreens()
{
    // The shell is built on the canvas object, so the canvas has to come first.
    auto* canvas = Platform::UI::CreateCanvas("Canvas");
    Platform::UI::CreateEventSystem();
    Shell::ClientShell shell(canvas->gameObject());
    std::vector<Platform::Engine::GameObject*> tabs;
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // other braces then convert to it. The index is the tab's position, and the objects are
    // collected in the same order, which makes tabs[0] the sport events page.
    for (const auto& [index, title] :
        { std::pair { 0, "Sport events" }, { 1, "Tickets" }, { 2, "VIP events" }, { 3, "Settings" } })
        tabs.push_back(shell.AddTabPage<Navigation::NavigationPage>(index, title).object);
    auto inbox = shell.AddFullScreenPage<FullScreenElements::Custom::NotificationsOrchestrator>(
        FullScreenElements::Domain::FullScreen::Notifications, "Notifications", "Notifications");
    // Fills the page that was just added; the badge on the bell further down is given the same
    // page object.
    FullScreenElements::Custom::BuildNotificationsPage(inbox);
    shell.Finish();
    // The bell goes into the header of the first tab, found by its object path; renaming "Header"
    // or "Actions" in the shell means changing this path too.
    auto* bell = Shell::AddIconButton<FullScreenElements::FullScreenOpenButton>(
        tabs[0]->Find("Header/Actions"), "Inbox", "Bell");
    // The same id as in AddFullScreenPage above, which ties the bell to the inbox.
    bell->openingPage = FullScreenElements::Domain::FullScreen::Notifications;
    FullScreenElements::Custom::AddNotificationsBadge(bell->gameObject(), inbox.page);
    // The order follows the members of Screens: loading screen, bar, inbox.
    return { shell.LoadingScreen(), shell.Bar(), inbox.page };
}

} // namespace

// Works from the services to the screens to the initializer, because each later step uses objects
// of the earlier ones. The scene argument is not used; the objects come from GameObject::Create. A
// new service needs three things here: its component, its service type and an entry in
// pendingServices.
void BuildStartScene(Platform::Engine::Scene&)
{
    // Stands outside the "Services" object and has no service type, so the initializer's tables do
    // not mention it.
    GameObject::Create("DynamicFPSManager")->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();

    // Parent of the service objects below, which groups them under one name in the scene.
    GameObject* services = GameObject::Create("Services");
    GameObject::Create("FirebaseServices", services)
        ->AddComponent<BrimwoodFramework::Services::FirebaseSDK::FirebaseServices>()
        ->SetServiceType(ServiceType::Firebase);
    GameObject::Create("RemoteConfigManager", services)
        ->AddComponent<BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager>()
        ->SetServiceType(ServiceType::RemoteConfig);
    auto* updater = GameObject::Create("AppUpdaterManager", services)
                        ->AddComponent<BrimwoodFramework::Services::AutomaticUpdates::AppUpdaterManager>();
    updater->SetServiceType(ServiceType::AppUpdater);
    // The updater gets its platform data here, before the initializer exists.
    updater->platformData = BrimwoodFramework::ReleasePlatform::DataSo::PlatformDataSo::Instance();

    GameObject::Create("ConsentManager", services)
        ->AddComponent<BrimwoodFramework::Services::Advertising::ConsentManager>()
        ->SetServiceType(ServiceType::UmpConsent);
    // The client runs with ads removed: the service starts, but shows no ad and no banner.
    auto* ads = GameObject::Create("AdsManager", services)
                    ->AddComponent<BrimwoodFramework::Services::Advertising::AdsManager>();
    ads->SetServiceType(ServiceType::Advertising);
    ads->removeAds = true;

    auto* repository =
        GameObject::Create("ClientRepository", services)->AddComponent<ClientApp::Repository::ClientRepository>();
    repository->SetServiceType(ServiceType::ClientRepository);
    // The three picture sets are assigned while the scene is being built, ahead of the initializer
    // and its events.
    repository->iconsBySportType = ClientApp::Repository::Pictures::ClientPictures::SportIcons();
    repository->countryImages = ClientApp::Repository::Pictures::ClientPictures::CountryImages();
    repository->regionImages = ClientApp::Repository::Pictures::ClientPictures::RegionImages();

    GameObject::Create("DeepLinkingManager", services)
        ->AddComponent<BrimwoodFramework::Services::Settings::DeepLinkingManager>()
        ->SetServiceType(ServiceType::DeepLinking);
    auto* notifications = GameObject::Create("NotificationsManager", services)
                              ->AddComponent<BrimwoodFramework::Services::Notifications::NotificationsManager>();
    notifications->SetServiceType(ServiceType::Notifications);
    auto screens = BuildScreens();
    // The service exists before the inbox does, so the link is made once the screens have been
    // built.
    notifications->notificationsOrchestrator = screens.inbox;

    auto* initializer = GameObject::Create("ServicesInitializer")->AddComponent<ServicesInitializer>();
    // Each entry pairs a service type with the types it depends on; an empty list means none. The
    // chains can be followed by hand: AppUpdater depends on RemoteConfig, which depends on
    // Firebase, and Notifications depends on ClientRepository, which also depends on Firebase.
    // Keep the entries free of circles, since services that depend on each other have no valid
    // order.
    initializer->pendingServices = {
        { ServiceType::Firebase, {} },
        { ServiceType::RemoteConfig, { ServiceType::Firebase } },
        { ServiceType::AppUpdater, { ServiceType::RemoteConfig } },
        { ServiceType::DeepLinking, {} },
        { ServiceType::UmpConsent, {} },
        { ServiceType::Advertising, { ServiceType::UmpConsent } },
        { ServiceType::ClientRepository, { ServiceType::Firebase } },
        { ServiceType::Notifications, { ServiceType::ClientRepository } },
    };
    // Whatever a mandatory service depends on is mandatory as well: RemoteConfig and
    // ClientRepository both need Firebase, which is listed. Keep it so when adding one; AppUpdater
    // would fit, as RemoteConfig is here, while Advertising would bring UmpConsent along.
    initializer->mandatoryServices = { ServiceType::Firebase, ServiceType::RemoteConfig,
        ServiceType::ClientRepository };

    // Scene-bound handlers: the loading screen and the navigation bar, and the two steps of the start-up in
    // the log.
    static Platform::Engine::Connection mandatory;
    // Static, so the connections outlast this function. Each handler has a variable of its own,
    // because assigning a second connection to the same one would replace the first; building the
    // scene again assigns new connections to all three.
    static Platform::Engine::Connection all;
    static Platform::Engine::Connection bar;
    mandatory = initializer->onMandatoryServicesInitialised.Connect([loading = screens.loading] {
        Log::Info("Start scene: mandatory services are ready.");
        if (loading) loading->OnMandatoryServicesInitialised();
    });
    // A second handler on the same event, separate from the one that logs and informs the loading
    // screen.
    bar = initializer->onMandatoryServicesInitialised.Connect([navigation = screens.bar] {
        if (navigation) navigation->OnServicesInitialised();
    });
    // The pointer is captured as it is, since the handler runs from an event that belongs to this
    // very initializer.
    all = initializer->onAllServicesInitialised.Connect([initializer] {
        // Joins the names in the order CompletedServices returns them; the separator is put before
        // each name except the first, so a single service gives no comma and two give one.
        std::string order;
        for (auto type : initializer->CompletedServices())
            order += (order.empty() ? "" : ", ") + BrimwoodFramework::Utility::EnumToString(type);
        Log::Info("Start scene: every service has reported, in this order: " + order + ".");
    });
}

} // namespace ClientApp
