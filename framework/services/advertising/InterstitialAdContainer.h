#pragma once

// One interstitial ad unit. The callback given to ShowAd runs 0.2 s (real time) after the ad closed, even if
// the unit is reloaded or destroyed meanwhile, and the closed ad is destroyed then unless a newer load has
// already replaced it; an ad that fails to open is destroyed and its callback dropped. Loading and
// destroying are FullScreenAdContainer's.

#include "framework/services/advertising/FullScreenAdContainer.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/InterstitialAd.h"

#include <functional>
#include <memory>
#include <string>

namespace BrimwoodFramework::Services::Advertising {

class InterstitialAdContainer final
    : public FullScreenAdContainer<InterstitialAdContainer, ::Platform::Ads::InterstitialAd> {
public:
    InterstitialAdContainer(AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest);

    // Remembers the callback and shows the ad (callers test CanShowAd first).
    void ShowAd(std::function<void()> callback) override;

private:
    friend class FullScreenAdContainer<InterstitialAdContainer, ::Platform::Ads::InterstitialAd>;
    static constexpr const char* kAdKind = "InterstitialAd";
    static constexpr const char* kContainerName = "InterstitialAdContainer";

    void OnAdClosed();
    // The callback goes with the ad: an ad destroyed before it closed completes nothing (once closed, the
    // callback has moved to the delayed completion).
    void OnAdDestroyed() { callback = nullptr; }

    std::function<void()> callback;
};

} // namespace BrimwoodFramework::Services::Advertising
