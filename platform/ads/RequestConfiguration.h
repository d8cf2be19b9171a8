#pragma once

// Settings that apply to every later ad request of the process (MobileAds::SetRequestConfiguration).
// A device whose id is in TestDeviceIds is served test ads.

#include <string>
#include <vector>

namespace Platform::Ads {

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

} // namespace Platform::Ads
