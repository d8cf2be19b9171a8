/*
 * Runs a rewarded ad on top of the shared full-screen base. Load makes the ad with a default
 * reward, Show keeps the reward callback, and OnShown starts the watch timer that ends in
 * GrantReward. Closing raises showGeneration: a timer started at 1 then finds 2 and grants
 * nothing.
 */
#include "platform/ads/RewardedAd.h"

#include "platform/ads/internal/LoadFullScreen.h"

namespace Platform::Ads {

RewardedAd::RewardedAd(std::string adUnitId, Reward reward)
    : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId))
    , reward(std::move(reward))
{
}

void RewardedAd::Load(std::string adUnitId, AdRequest, LoadCallback callback)
{
    Internal::LoadFullScreen<RewardedAd>(AdFormat::Rewarded, std::move(adUnitId), std::move(callback),
        [](const std::string& id) { return std::make_shared<RewardedAd>(id, Reward {}); });
}

void RewardedAd::Show(std::function<void(Reward)> userRewardEarnedCallback)
{
    // When CanShowAd is false, a callback stored earlier stays in place.
    if (CanShowAd()) rewardCallback = std::move(userRewardEarnedCallback);
    ShowInternal();
}

void RewardedAd::OnShown()
{
    int generation = ++showGeneration;
    double watch = Internal::State().showScripts[static_cast<std::size_t>(AdFormat::Rewarded)].RewardAfterSeconds;
    // Held weakly, so a pending timer does not keep a dropped ad alive.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    Internal::AfterRealtime(watch, [weak, generation] {
        auto self = std::static_pointer_cast<RewardedAd>(weak.lock());
        if (self && self->IsShowing() && !self->IsDestroyed() && self->showGeneration == generation)
            self->GrantReward();
    });
}

void RewardedAd::OnClosing()
{
    // Closing before the watch time is up earns nothing.
    ++showGeneration;
}

void RewardedAd::GrantReward()
{
    if (rewardGranted) return;
    rewardGranted = true;
    if (auto callback = std::move(rewardCallback)) callback(reward);
}

} // namespace Platform::Ads
