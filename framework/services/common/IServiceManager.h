#pragma once

#include "framework/services/common/ServiceType.h"
#include "platform/engine/Event.h"

namespace BrimwoodFramework::Services::Common::Abstractions {

// What the services initializer knows of a service: its type, its start, and its one report.
class IServiceManager {
public:
    using InitializedEvent = Platform::Engine::Event<Domain::ServiceType, bool>;

    virtual ~IServiceManager() = default;
    virtual Domain::ServiceType GetServiceType() const = 0;
    // Starts the service; called once, by the initializer. Ends, on every path, in one report.
    virtual void Initialize() = 0;
    // Raised once with the service's type and whether its start-up succeeded. Subscribing returns the
    // connection; dropping or disconnecting it unsubscribes.
    virtual InitializedEvent& OnServiceInitialized() = 0;
};

} // namespace BrimwoodFramework::Services::Common::Abstractions
