#pragma once

// Base of the full-screen ad formats (rewarded and interstitial). An ad comes from a successful Load of its
// format, is shown at most once, and is ended with Destroy. Its events are raised on the main thread, from
// the frame loop; a destroyed ad raises none. Listeners connect and keep the Connection.
//
// Ownership: the app holds the ad through the shared pointer the load gave it; the SDK only looks at it
// weakly, so dropping the last pointer ends the ad as Destroy does (the overlay of a shown ad closes).

#include "platform/ads/AdError.h"
#include "platform/engine/Event.h"

#include <memory>
#include <string>

namespace Platform::Ads {

enum class AdFormat { Rewarded, Interstitial, Banner };

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // State ----------------------------------------------------------------------------------------------
    // True while the ad is loaded, not yet shown and not destroyed.
    bool CanShowAd() const;
    bool IsShowing() const { return showing; }
    bool IsDestroyed() const { return destroyed; }
    const std::string& GetAdUnitID() const { return adUnitId; }
    AdFormat Format() const { return format; }

    // Frees the ad; a shown ad's overlay closes without raising events. Calling it again does nothing.
    void Destroy();

    // Events ---------------------------------------------------------------------------------------------
    Platform::Engine::Event<> OnAdFullScreenContentOpened;
    Platform::Engine::Event<> OnAdImpressionRecorded;
    Platform::Engine::Event<> OnAdClicked;
    Platform::Engine::Event<> OnAdFullScreenContentClosed;
    Platform::Engine::Event<AdError> OnAdFullScreenContentFailed;

    // The user's close, from the overlay's close button or TestAds::CloseShowingAd.
    void CloseByUser();

protected:
    FullScreenAd(AdFormat format, std::string adUnitId);

    // Puts the ad on screen, or raises OnAdFullScreenContentFailed when it cannot be shown.
    void ShowInternal();
    // Hooks of the formats; the rewarded ad grants its reward from here.
    virtual void OnShown() { }
    virtual void OnClosing() { }

private:
    friend class TestAds;
    // Raises an event later from the frame loop, unless the ad is destroyed by then.
    template <class F>
    void RaiseLater(F raise);
    void EndShowing();

    AdFormat format;
    std::string adUnitId;
    bool shown { false };
    bool showing { false };
    bool destroyed { false };
};

} // namespace Platform::Ads
