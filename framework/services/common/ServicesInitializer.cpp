/*
 * Starts the listed services in dependency order and announces when the mandatory ones, and then
 * all of them, have reported. Start gathers the services and runs the first pass; each new report
 * enters OnServiceInitialized, which runs another pass until the completed types match the
 * expected ones. A failure counts as completed just as a success does, so one broken service does
 * not block the rest. When all have reported, the object destroys itself.
 */
#include "framework/services/common/ServicesInitializer.h"

#include "framework/services/settings/DynamicFPSManager.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <exception>

namespace BrimwoodFramework::Services::Common {

using Abstractions::IServiceManager;
using Domain::ServiceData;
using Domain::ServiceType;
using Platform::Engine::Log;

namespace {

bool contains(const std::vector<ServiceType>& list, ServiceType type)
{
    return std::find(list.begin(), list.end(), type) != list.end();
}

} // namespace

void ServicesInitializer::Start()
{
    Settings::DynamicFPSManager::MaxDynamicFPS();
    Platform::Tweening::Tween::Init();

    for (auto* service : Platform::Engine::FindObjectsOfType<IServiceManager>(true)) {
        ServiceType type = service->GetServiceType();
        bool listed = std::any_of(pendingServices.begin(), pendingServices.end(),
            [type](const ServiceData& entry) { return entry.serviceType == type; });
        // A service in the scene that is not listed is neither started nor waited for.
        if (!listed) continue;
        _sceneServices.push_back({ service, dynamic_cast<Platform::Engine::Component*>(service) });
        expectedServices.push_back(type);
    }
    // Listed types without a component are expected too: each is reported as failed when its turn comes, so
    // the start-up cannot finish before they have been counted.
    for (const auto& entry : pendingServices)
        if (!contains(expectedServices, entry.serviceType)) expectedServices.push_back(entry.serviceType);
    // Subscribing comes before the first pass because a service may report from inside its own
    // Initialize, and that report would otherwise be missed.
    for (const auto& scene : _sceneServices)
        subscriptions.push_back(scene.service->OnServiceInitialized().Connect(
            [this](ServiceType type, bool success) { OnServiceInitialized(type, success); }));

    InitialiseNextServices();
}

// Picks the entries whose prerequisites have all reported; an entry with none is ready at once. If
// B depends on A, the first pass starts A alone, and A's report, good or bad, triggers the pass
// that starts B.
void ServicesInitializer::InitialiseNextServices()
{
    std::vector<ServiceData> ready;
    for (const auto& entry : pendingServices) {
        bool prerequisitesDone = std::all_of(entry.dependencies.begin(), entry.dependencies.end(),
            [this](ServiceType type) { return contains(completedServices, type); });
        if (prerequisitesDone) ready.push_back(entry);
    }
    // Out of the pending list before any starts, so a nested pass cannot start one again.
    std::erase_if(pendingServices, [&ready](const ServiceData& entry) {
        return std::any_of(ready.begin(), ready.end(), [&entry](const ServiceData& r) {
            return r.serviceType == entry.serviceType && r.dependencies == entry.dependencies;
        });
    });
    // Iterates over a local copy, since a service that reports at once causes a nested pass that
    // changes pendingServices during this loop.
    for (const auto& entry : ready) StartService(entry);
}

void ServicesInitializer::StartService(const ServiceData& entry)
{
    IServiceManager* service = nullptr;
    for (const auto& scene : _sceneServices) {
        if (scene.component && scene.service->GetServiceType() == entry.serviceType) {
            service = scene.service;
            break;
        }
    }
    std::string name = Utility::EnumToString(entry.serviceType);
    if (!service) {
        Log::Warning(name + " has no service component in the scene; it counts as failed.");
        OnServiceInitialized(entry.serviceType, false);
        return;
    }
    // An exception is turned into a failed report, so the services after this one still get their
    // turn.
    try {
        service->Initialize();
    } catch (const std::exception& e) {
        Log::Error(name + " threw while initializing: " + e.what());
        OnServiceInitialized(entry.serviceType, false);
    } catch (...) {
        Log::Error(name + " threw while initializing.");
        OnServiceInitialized(entry.serviceType, false);
    }
}

void ServicesInitializer::OnServiceInitialized(ServiceType serviceType, bool success)
{
    // The first result stands. A service that reports success and then throws arrives here twice,
    // and the second call is ignored.
    if (contains(completedServices, serviceType)) return;

    std::string name = Utility::EnumToString(serviceType);
    if (success)
        Log::Info(Utility::Messages::MessagesUtils::SetColor(name) + " initialised.");
    else
        Log::Error(name + " failed to initialize.");

    // Recorded before the checks below, because they and the next pass all read this list.
    completedServices.push_back(serviceType);

    // The state test makes this event fire once. With two mandatory services it fires on the
    // second one's report, even if either failed; with an empty list it fires on the first report
    // of any service.
    if (state == StartUpState::Starting &&
        std::all_of(mandatoryServices.begin(), mandatoryServices.end(),
            [this](ServiceType type) { return contains(completedServices, type); })) {
        state = StartUpState::MandatoryServicesInitialised;
        onMandatoryServicesInitialised.Invoke();
    }

    if (!AllReported()) {
        InitialiseNextServices();
        return;
    }
    // A listener of the mandatory event may itself bring about the last report. The nested call
    // then finishes the start-up, and this test keeps the outer call from doing so again.
    if (state == StartUpState::AllServicesInitialised) return;
    state = StartUpState::AllServicesInitialised;

    onAllServicesInitialised.Invoke();
    Unsubscribe();
    Platform::Engine::Object::Destroy(gameObject());
}

bool ServicesInitializer::AllReported() const
{
    // Order is ignored because services report in whatever order they end.
    return Utility::Extensions::ListExtensions::AreEqualUnordered(completedServices, expectedServices);
}

void ServicesInitializer::Unsubscribe() { subscriptions.clear(); }

// Covers an object destroyed before the start-up ends; the subscribed lambdas hold a bare this and
// must not outlive it.
void ServicesInitializer::OnDestroy() { Unsubscribe(); }

} // namespace BrimwoodFramework::Services::Common
