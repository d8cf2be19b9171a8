#pragma once

// An interstitial ad: shown full screen until the user closes it.

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAd.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform::Ads {

class InterstitialAd final : public FullScreenAd {
public:
    // As RewardedAd::Load.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
    static void Load(std::string adUnitId, AdRequest request, LoadCallback callback);

    void Show();

    // Internal: made by the test ads.
    explicit InterstitialAd(std::string adUnitId);
};

} // namespace Platform::Ads
