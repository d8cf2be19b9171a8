#pragma once

// One rewarded ad unit. Loaded by the loader; shown by the ads manager; every shown ad is destroyed
// afterwards (closed or failed to open), so the loader fetches a fresh one. Loading and destroying are
// FullScreenAdContainer's.

#include "framework/services/advertising/FullScreenAdContainer.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/RewardedAd.h"

#include <functional>
#include <memory>
#include <string>

namespace BrimwoodFramework::Services::Advertising {

class RewardedAdContainer final : public FullScreenAdContainer<RewardedAdContainer, ::Platform::Ads::RewardedAd> {
public:
    RewardedAdContainer(AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest);

    // Shows the ad when it exists and can be shown. The callback runs only once the reward is earned.
    void ShowAd(std::function<void()> callback) override;

private:
    friend class FullScreenAdContainer<RewardedAdContainer, ::Platform::Ads::RewardedAd>;
    static constexpr const char* kAdKind = "RewardedAd";
    static constexpr const char* kContainerName = "RewardedAdContainer";

    void OnAdClosed() { DestroyAd(); }
};

} // namespace BrimwoodFramework::Services::Advertising
