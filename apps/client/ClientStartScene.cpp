#include "apps/client/ClientStartScene.h"

#include "client/repository/ClientRepository.h"
#include "client/repository/pictures/ClientPictures.h"
#include "client/services/deeplinking/DeepLinkingManager.h"
#include "client/services/notifications/NotificationsManager.h"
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

namespace ClientApp {

using namespace BrimwoodFramework::Services::Common;
using Domain::ServiceType;
using Platform::Engine::GameObject;
using Platform::Engine::Log;

void BuildStartScene(Platform::Engine::Scene&)
{
    GameObject::Create("DynamicFPSManager")->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();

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
    repository->iconsBySportType = ClientApp::Repository::Pictures::ClientPictures::SportIcons();
    repository->countryImages = ClientApp::Repository::Pictures::ClientPictures::CountryImages();
    repository->regionImages = ClientApp::Repository::Pictures::ClientPictures::RegionImages();

    GameObject::Create("DeepLinkingManager", services)
        ->AddComponent<BrimwoodFramework::Services::Settings::DeepLinkingManager>()
        ->SetServiceType(ServiceType::DeepLinking);
    auto* notifications = GameObject::Create("NotificationsManager", services)
                              ->AddComponent<BrimwoodFramework::Services::Notifications::NotificationsManager>();
    notifications->SetServiceType(ServiceType::Notifications);

    auto* initializer = GameObject::Create("ServicesInitializer")->AddComponent<ServicesInitializer>();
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
    initializer->mandatoryServices = { ServiceType::Firebase, ServiceType::RemoteConfig,
        ServiceType::ClientRepository };

    // Scene-bound handlers that log the two steps of the start-up (the screens bind theirs in ClientScene).
    static Platform::Engine::Connection mandatory;
    static Platform::Engine::Connection all;
    mandatory = initializer->onMandatoryServicesInitialised.Connect(
        [] { Log::Info("Start scene: mandatory services are ready."); });
    all = initializer->onAllServicesInitialised.Connect([initializer] {
        std::string order;
        for (auto type : initializer->CompletedServices())
            order += (order.empty() ? "" : ", ") + BrimwoodFramework::Utility::EnumToString(type);
        Log::Info("Start scene: every service has reported, in this order: " + order + ".");
    });
}

} // namespace ClientApp
