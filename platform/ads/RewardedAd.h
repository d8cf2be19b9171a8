#pragma once

// A rewarded ad: the user watches it to earn a reward. Show takes the reward callback, which runs once,
// when the user has watched long enough (the test ads' scripted watch time); closing earlier earns nothing.

#include "platform/ads/AdRequest.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/Reward.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform::Ads {

class RewardedAd final : public FullScreenAd {
public:
    // The callback gets the ad, or null with an error; null with no error means the SDK answered with
    // nothing. Called on the main thread, never inside Load.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
    static void Load(std::string adUnitId, AdRequest request, LoadCallback callback);

    void Show(std::function<void(Reward)> userRewardEarnedCallback);
    Reward GetRewardItem() const { return reward; }

    // Internal: made by the test ads.
    RewardedAd(std::string adUnitId, Reward reward);

private:
    void OnShown() override;
    void OnClosing() override;
    void GrantReward();

    Reward reward;
    std::function<void(Reward)> rewardCallback;
    bool rewardGranted { false };
    int showGeneration { 0 };
};

} // namespace Platform::Ads
