#pragma once

// What a consent update asks with. The debug settings let a test device pretend to be inside or outside
// the region where consent is asked for; they apply only when this device's identifier is listed.

#include <string>
#include <vector>

namespace Platform::Ads::Consent {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography DebugGeography { DebugGeography::Disabled };
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent { false };
    ConsentDebugSettings ConsentDebugSettings;
};

} // namespace Platform::Ads::Consent
