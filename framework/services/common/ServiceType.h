#pragma once

#include "framework/utility/EnumText.h"

#include <vector>

namespace BrimwoodFramework::Services::Common::Domain {

// The platform services the initializer starts; the initializer logs these names.
enum class ServiceType {
    Advertising,
    Firebase,
    Notifications,
    UmpConsent,
    DeepLinking,
    RemoteConfig,
    AppUpdater,
    ClientRepository
};

// Scene data: which service to start and which others must have reported first (none: no prerequisites).
struct ServiceData {
    ServiceType serviceType { ServiceType::Advertising };
    std::vector<ServiceType> dependencies;

    ServiceType GetServiceType() const { return serviceType; }
    const std::vector<ServiceType>& Dependencies() const { return dependencies; }
};

} // namespace BrimwoodFramework::Services::Common::Domain

template <>
struct BrimwoodFramework::Utility::EnumNames<BrimwoodFramework::Services::Common::Domain::ServiceType> {
    static constexpr std::array<std::string_view, 8> Names { "Advertising", "Firebase", "Notifications", "UmpConsent",
        "DeepLinking", "RemoteConfig", "AppUpdater", "ClientRepository" };
};
