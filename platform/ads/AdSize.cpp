/*
 * Derives an adaptive banner's height from its width, working in dp by dividing the screen's
 * pixels by the device scale.
 */
#include "platform/ads/AdSize.h"

#include "platform/ads/MobileAds.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ads {

const AdSize AdSize::Banner { 320, 50 };

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width)
{
    float scale = MobileAds::GetDeviceScale();
    if (width == FullWidth || width <= 0) width = int(std::lround(float(Platform::Engine::Screen::width()) / scale));
    int screenHeight = int(std::lround(float(Platform::Engine::Screen::height()) / scale));
    int height = std::clamp(int(std::lround(width * 0.15625)), 50, 90);
    // Width 800 gives 125, clamped to 90; a screen 410 dp high then lowers it to 61.
    height = std::max(50, std::min(height, int(screenHeight * 0.15)));
    AdSize size(width, height);
    size.type = Type::AnchoredAdaptive;
    return size;
}

} // namespace Platform::Ads
