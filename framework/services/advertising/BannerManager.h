#pragma once

// Owns the banner units of the advertising service: made by the ads manager on its own object when banners
// are configured. It converts each banner's pixel height into layout units of the app's main canvas and
// publishes the top and bottom heights so pages can make room, and shows, hides and destroys all banners
// together.
//
// Initialise waits two frames for the scene's layout, measures the canvas, then loads every banner with the
// ads manager's current wish to show banners. Show requests before that are not applied here; the ads
// manager keeps the wish and the loads apply it.

#include "framework/release_platform/Platform.h"
#include "framework/services/advertising/AdDataConfig.h"
#include "framework/services/advertising/BannerAdContainer.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class BannerManager : public ::Platform::Engine::Component {
public:
    // Raised each time a banner has loaded, with its height in layout units and its position.
    inline static ::Platform::Engine::Event<int, ::Platform::Ads::AdPosition> OnBannerHeightChanged;
    // Raised once by Destroy, when every banner is gone.
    inline static ::Platform::Engine::Event<> OnBannerAdsDestroyed;

    // Heights in layout units of the last loaded top and bottom banners (0 until one has loaded).
    int TopBannerHeight() const { return topHeightUnits; }
    int BottomBannerHeight() const { return bottomHeightUnits; }

    ::Platform::Tasks::Task<void> Initialise(std::vector<BannerAdDataConfig> configs, bool forceTestAds,
        ReleasePlatform::Domain::Platform platform, std::shared_ptr<const ::Platform::Ads::AdRequest> request);

    // Does nothing before Initialise has finished.
    void ShowBannerAd();
    // Works at any time.
    void HideBannerAd();
    // Destroys every banner (views and pending reloads), raises OnBannerAdsDestroyed and removes this
    // component.
    void Destroy();

    // The height callback of every banner unit: stores the height of a top or bottom banner in layout units
    // and raises OnBannerHeightChanged for every position.
    void OnBannerHeightUpdated(float heightPixels, ::Platform::Ads::AdPosition position);

    // State ----------------------------------------------------------------------------------------------
    bool IsInitialized() const { return _isInitialized; }
    float PixelsToUnitsHeightMultiplier() const { return pixelsToUnitsHeightMultiplier; }
    const std::vector<std::shared_ptr<BannerAdContainer>>& BannerAds() const { return _bannerAds; }

protected:
    void OnDestroy() override;

private:
    // Layout units per screen pixel of the first active canvas not named "Loading"; stays 1 (logged) when
    // there is no such canvas or it has no layout rectangle.
    void MeasureCanvas();

    bool _isInitialized { false };
    std::vector<std::shared_ptr<BannerAdContainer>> _bannerAds;
    float pixelsToUnitsHeightMultiplier { 1 };
    int topHeightUnits { 0 };
    int bottomHeightUnits { 0 };
    ::Platform::Tasks::CancellationTokenSource lifetime;
};

} // namespace BrimwoodFramework::Services::Advertising
