#pragma once

// The editor-made description of the ad units: per price tier, the unit id of each store platform.
//
// A unit id counts only when it is not blank: IsConfigValid and GetAdId look at the same placement (the
// first of the platform whose id has more than white space), so an entry that passes IsConfigValid always
// yields a non-empty id.

#include "framework/release_platform/Platform.h"
#include "framework/services/advertising/AdEnums.h"
#include "platform/ads/AdPosition.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

struct AdDataPlacement {
    ReleasePlatform::Domain::Platform platform { ReleasePlatform::Domain::Platform::GooglePlay };
    std::string adId;

    friend bool operator==(const AdDataPlacement&, const AdDataPlacement&) = default;
};

class AdDataConfig {
public:
    AdEcpm ecpm { AdEcpm::AllPrices };
    std::vector<AdDataPlacement> adPlacements;

    // True when a placement of the platform has a unit id that is not blank.
    bool IsConfigValid(ReleasePlatform::Domain::Platform platform) const;
    // That placement's unit id without surrounding white space; empty when IsConfigValid is false.
    std::string GetAdId(ReleasePlatform::Domain::Platform platform) const;

    // Reads "ecpm" (tier name) and "adPlacements" ([{ "platform", "adId" }]); absent fields keep defaults.
    void ReadJson(const nlohmann::json& json);

private:
    const AdDataPlacement* FindPlacement(ReleasePlatform::Domain::Platform platform) const;
};

class BannerAdDataConfig : public AdDataConfig {
public:
    bool adaptive { false };
    ::Platform::Ads::AdPosition adPosition { ::Platform::Ads::AdPosition::Bottom };

    bool IsAdaptive() const { return adaptive; }
    ::Platform::Ads::AdPosition AdPosition() const { return adPosition; }

    // As AdDataConfig::ReadJson, plus "adaptive" and "adPosition" (position name).
    void ReadJson(const nlohmann::json& json);
};

} // namespace BrimwoodFramework::Services::Advertising
