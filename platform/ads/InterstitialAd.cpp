/*
 * Adds the interstitial format to FullScreenAd: Load gives the common loader a factory, and Show
 * goes straight to ShowInternal.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/internal/LoadFullScreen.h"

namespace Platform::Ads {

InterstitialAd::InterstitialAd(std::string adUnitId)
    : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId))
{
}

void InterstitialAd::Load(std::string adUnitId, AdRequest, LoadCallback callback)
{
    // Made with make_shared because ShowInternal depends on weak_from_this.
    Internal::LoadFullScreen<InterstitialAd>(AdFormat::Interstitial, std::move(adUnitId), std::move(callback),
        [](const std::string& id) { return std::make_shared<InterstitialAd>(id); });
}

void InterstitialAd::Show() { ShowInternal(); }

} // namespace Platform::Ads
