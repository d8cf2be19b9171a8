#include "apps/client/ClientStartScene.h"

#include "framework/services/common/ScriptedService.h"
#include "framework/services/common/ServicesInitializer.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ClientApp {

using namespace BrimwoodFramework::Services::Common;
using Domain::ServiceType;
using Local::AddScriptedService;
using Local::Behaviour;
using Platform::Engine::GameObject;
using Platform::Engine::Log;

void BuildStartScene(Platform::Engine::Scene&)
{
    GameObject::Create("DynamicFPSManager")->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();

    // Until the real services exist, scripted ones stand in for them with every kind of start-up: at once,
    // after a delay, failing, throwing, and one (ClientRepository) without a component.
    GameObject* services = GameObject::Create("Services");
    AddScriptedService<1>(ServiceType::Firebase, Behaviour::SucceedLater, services)->delay = 0.3;
    AddScriptedService<2>(ServiceType::RemoteConfig, Behaviour::SucceedLater, services)->delay = 0.2;
    AddScriptedService<3>(ServiceType::AppUpdater, Behaviour::Throw, services);
    AddScriptedService<4>(ServiceType::DeepLinking, Behaviour::Succeed, services);
    AddScriptedService<5>(ServiceType::UmpConsent, Behaviour::FailLater, services)->delay = 0.1;
    AddScriptedService<6>(ServiceType::Advertising, Behaviour::Succeed, services);
    AddScriptedService<7>(ServiceType::Notifications, Behaviour::Succeed, services);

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
    initializer->mandatoryServices = { ServiceType::Firebase, ServiceType::RemoteConfig, ServiceType::ClientRepository };

    // Scene-bound handlers; the loading screen and the navigation bar will take these places.
    static Platform::Engine::Connection mandatory;
    static Platform::Engine::Connection all;
    mandatory = initializer->onMandatoryServicesInitialised.Connect([] { Log::Info("Start scene: mandatory services are ready."); });
    all = initializer->onAllServicesInitialised.Connect([] { Log::Info("Start scene: every service has reported."); });
}

} // namespace ClientApp
