#pragma once

// The remote-config record of app updates, under the key "AppUpdaterRemoteConfig": per store platform,
// the lowest version that may keep running without updating.
//
//   { "Versions": [ { "PlatformName": "GooglePlay", "CriticalVersion": "1.4.0" },
//                   { "PlatformName": "AppStore", "CriticalVersion": "1.3.2" } ] }

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrimwoodFramework::Services::AutomaticUpdates::Domain {

struct AppVersion {
    // A store platform's name (GooglePlay, AppStore), matched ignoring letter case.
    std::string PlatformName;
    // Dotted numbers, for example 1.4.0.
    std::string CriticalVersion;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("PlatformName", PlatformName);
        fields("CriticalVersion", CriticalVersion);
    }
};

struct AppUpdaterRemoteConfig {
    static constexpr std::string_view RemoteConfigKey = "AppUpdaterRemoteConfig";

    // Null when the JSON has no list (or says null).
    std::optional<std::vector<AppVersion>> Versions;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Versions", Versions);
    }
};

} // namespace BrimwoodFramework::Services::AutomaticUpdates::Domain
