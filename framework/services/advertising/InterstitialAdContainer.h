#pragma once

// One interstitial ad unit. The callback given to ShowAd runs 0.2 s (real time) after the ad closed, and the
// ad is destroyed then; an ad that fails to open is destroyed and its callback dropped.

#include "framework/services/advertising/IAdContainer.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/engine/Event.h"

#include <memory>
#include <optional>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class InterstitialAdContainer final : public IAdContainer, public std::enable_shared_from_this<InterstitialAdContainer> {
public:
    InterstitialAdContainer(AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest);
    ~InterstitialAdContainer() override;

    AdEcpm Ecpm() const override { return ecpm; }
    bool IsLoaded() const override { return isLoaded; }
    bool CanShowAd() const override;
    std::string AdIdentifier() const override { return adId; }
    void DestroyAd() override;
    void LoadAd() override;
    // Remembers the callback and shows the ad (callers test CanShowAd first).
    void ShowAd(std::function<void()> callback) override;
    std::string ToString() const override;

private:
    void OnAdLoaded(std::shared_ptr<::Platform::Ads::InterstitialAd> ad, std::optional<::Platform::Ads::LoadAdError> error);
    void ListenToAdEvents();
    void OnAdClosed();

    AdEcpm ecpm;
    bool isLoaded { false };
    std::string adId;
    std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest;
    std::shared_ptr<::Platform::Ads::InterstitialAd> interstitialAd;
    std::function<void()> callback;
    std::vector<::Platform::Engine::Connection> adEvents;
    int loadGeneration { 0 };
};

} // namespace BrimwoodFramework::Services::Advertising
