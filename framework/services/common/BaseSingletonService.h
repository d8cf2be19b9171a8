#pragma once

// Base of the platform services: a scene singleton with a ServiceType setting and the one
// OnServiceInitialized report. A service sets isInitialized when its start-up succeeded and calls
// ServiceInitialized once when it has ended, either way.

#include "framework/services/common/IServiceManager.h"
#include "framework/utility/singleton/Singleton.h"

namespace BrimwoodFramework::Services::Common::Local {

template <class T>
class BaseSingletonService : public Utility::Singleton::Singleton<T>, public Abstractions::IServiceManager {
public:
    Domain::ServiceType GetServiceType() const override { return serviceType; }
    // Scene data: set when the scene is built, never changed at run time.
    void SetServiceType(Domain::ServiceType type) { serviceType = type; }
    InitializedEvent& OnServiceInitialized() override { return serviceInitialized; }
    void Initialize() override = 0;

    bool IsInitialized() const { return isInitialized; }

protected:
    // Raises OnServiceInitialized with the type and isInitialized, when anyone subscribed. Overrides call
    // the base first.
    virtual void ServiceInitialized()
    {
        if (serviceInitialized.HasListeners()) serviceInitialized.Invoke(serviceType, isInitialized);
    }

    bool isInitialized { false };

private:
    Domain::ServiceType serviceType { Domain::ServiceType::Advertising };
    InitializedEvent serviceInitialized;
};

} // namespace BrimwoodFramework::Services::Common::Local
