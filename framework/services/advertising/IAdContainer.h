#pragma once

// One full-screen ad unit: its tier, whether an ad is loaded and can be shown, its unit id, and the three
// operations the ads manager uses. Containers are made by AdsConfigurationUtils and held by shared pointer:
// the SDK's answers reach a container only while it lives.

#include "framework/services/advertising/AdEnums.h"

#include <functional>
#include <string>

namespace BrimwoodFramework::Services::Advertising {

class IAdContainer {
public:
    virtual ~IAdContainer() = default;

    virtual AdEcpm Ecpm() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool CanShowAd() const = 0;
    virtual std::string AdIdentifier() const = 0;
    // Destroys the loaded ad, if any, and forgets it.
    virtual void DestroyAd() = 0;
    // Destroys the current ad and asks the SDK for a new one.
    virtual void LoadAd() = 0;
    // Shows the ad; the callback runs 0.2 s (real time) after the ad did its job (rewarded: the reward was
    // earned; interstitial: it closed).
    virtual void ShowAd(std::function<void()> callback) = 0;

    // The container as the log names it: kind, unit id and tier.
    virtual std::string ToString() const = 0;
};

} // namespace BrimwoodFramework::Services::Advertising
