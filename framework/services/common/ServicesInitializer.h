#pragma once

// The start scene's component that brings the platform services up in the order their prerequisites
// allow, raises onMandatoryServicesInitialised once the mandatory services have reported and
// onAllServicesInitialised once every collected service has, then removes its own object.
//
// Which services exist, their prerequisites and the mandatory list are scene data. A service counts once;
// a failed one counts as completed, so the services after it still start. A pending entry without a
// component in the scene is reported as a failed service (with a warning), and a service whose Initialize
// throws is reported as failed; both keep the start-up going.

#include "framework/services/common/IServiceManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <vector>

namespace BrimwoodFramework::Services::Common {

class ServicesInitializer : public Platform::Engine::Component {
public:
    // Scene data ---------------------------------------------------------------------------------------
    std::vector<Domain::ServiceData> pendingServices;
    std::vector<Domain::ServiceType> mandatoryServices;
    Platform::Engine::Event<> onMandatoryServicesInitialised;
    Platform::Engine::Event<> onAllServicesInitialised;

    // The report handler subscribed to every collected service.
    void OnServiceInitialized(Domain::ServiceType serviceType, bool success);
    // One pass that starts the services whose prerequisites have all reported.
    void InitialiseNextServices();

    const std::vector<Domain::ServiceType>& CompletedServices() const { return completedServices; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartService(const Domain::ServiceData& entry);
    bool AllReported() const;
    void Unsubscribe();

    // Where the start-up is: each event is raised at most once, the mandatory one never after the other.
    enum class StartUpState { Starting, MandatoryServicesInitialised, AllServicesInitialised };

    // A collected service and the component behind it, so a service destroyed while it waits is never called.
    struct SceneService {
        Abstractions::IServiceManager* service { nullptr };
        Platform::Engine::Ref<Platform::Engine::Component> component;
    };

    std::vector<SceneService> _sceneServices;
    // Every type that must report: the collected services' and the listed types without a component.
    std::vector<Domain::ServiceType> expectedServices;
    std::vector<Platform::Engine::Connection> subscriptions;
    StartUpState state { StartUpState::Starting };
    std::vector<Domain::ServiceType> completedServices;
};

} // namespace BrimwoodFramework::Services::Common
