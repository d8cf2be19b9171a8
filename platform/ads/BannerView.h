#pragma once

// A banner ad: a strip at a fixed position of the screen that shows ads of one unit. Make it, connect to its
// events, LoadAd; once loaded it is on screen unless hidden. Each LoadAd replaces the previous ad (a load
// still under way is dropped). Destroy (or the destructor) takes it off screen for good; a destroyed view
// ignores every call and raises no events.
//
// Events are raised on the main thread, from the frame loop; listeners keep the Connection.

#include "platform/ads/AdError.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"
#include "platform/engine/Event.h"

#include <memory>
#include <string>

namespace Platform::Ads {

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Loading and visibility -----------------------------------------------------------------------------
    void LoadAd(AdRequest request);
    void Show();
    void Hide();
    void Destroy();

    // State ----------------------------------------------------------------------------------------------
    // The banner's size on screen in pixels: the loaded ad's, or the requested size's before a load.
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;
    const std::string& GetAdUnitID() const;
    AdSize GetAdSize() const;
    AdPosition GetPosition() const;
    bool IsLoaded() const;
    bool IsDestroyed() const;
    // Loaded, not hidden and not destroyed: what the screen shows.
    bool IsOnScreen() const;

    // Events ---------------------------------------------------------------------------------------------
    Platform::Engine::Event<> OnBannerAdLoaded;
    Platform::Engine::Event<LoadAdError> OnBannerAdLoadFailed;
    Platform::Engine::Event<> OnAdImpressionRecorded;
    Platform::Engine::Event<> OnAdClicked;

    struct State;

private:
    std::shared_ptr<State> state;
};

} // namespace Platform::Ads
