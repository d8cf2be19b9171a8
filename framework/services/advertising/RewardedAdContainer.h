#pragma once

// One rewarded ad unit. Loaded by the loader; shown by the ads manager; every shown ad is destroyed
// afterwards (closed or failed to open), so the loader fetches a fresh one.

#include "framework/services/advertising/IAdContainer.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/RewardedAd.h"
#include "platform/engine/Event.h"

#include <memory>
#include <optional>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class RewardedAdContainer final : public IAdContainer, public std::enable_shared_from_this<RewardedAdContainer> {
public:
    RewardedAdContainer(AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest);
    // Destroys the SDK ad it holds.
    ~RewardedAdContainer() override;

    AdEcpm Ecpm() const override { return ecpm; }
    bool IsLoaded() const override { return isLoaded; }
    bool CanShowAd() const override;
    std::string AdIdentifier() const override { return adId; }
    void DestroyAd() override;
    void LoadAd() override;
    // Shows the ad when it exists and can be shown. The callback runs only once the reward is earned.
    void ShowAd(std::function<void()> callback) override;
    std::string ToString() const override;

private:
    void OnAdLoaded(std::shared_ptr<::Platform::Ads::RewardedAd> ad, std::optional<::Platform::Ads::LoadAdError> error);
    void ListenToAdEvents();

    AdEcpm ecpm;
    bool isLoaded { false };
    std::string adId;
    std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest;
    std::shared_ptr<::Platform::Ads::RewardedAd> rewardedAd;
    std::vector<::Platform::Engine::Connection> adEvents;
    // Bumped by every load and destroy, so an answer to a superseded load is not taken.
    int loadGeneration { 0 };
};

} // namespace BrimwoodFramework::Services::Advertising
