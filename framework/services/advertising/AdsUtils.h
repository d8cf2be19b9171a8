#pragma once

// The SDK's published test units and this device's test id.

#include <string>

namespace BrimwoodFramework::Services::Advertising {

class AdsUtils {
public:
    // This device's unique identifier in upper case.
    static std::string GetTestDeviceId();
    static std::string GetTestRewardedId() { return "ca-app-pub-3940256099942544/5224354917"; }
    static std::string GetTestInterstitialId() { return "ca-app-pub-3940256099942544/1033173712"; }
    static std::string GetTestBannerId() { return "ca-app-pub-3940256099942544/6300978111"; }
};

} // namespace BrimwoodFramework::Services::Advertising
