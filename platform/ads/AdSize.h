#pragma once

// The size of a banner in density-independent points (dp). Banner is the standard 320 x 50 strip; an
// anchored adaptive size takes a width (FullWidth: the screen's width) and picks the height that suits the
// device in its current orientation. Pixels = dp x the device scale (MobileAds::GetDeviceScale).

namespace Platform::Ads {

class AdSize {
public:
    enum class Type { Standard, AnchoredAdaptive };

    // Stands for the full width of the screen.
    static constexpr int FullWidth = -1;

    AdSize(int width, int height)
        : width(width)
        , height(height)
    {
    }

    static const AdSize Banner;

    // Anchored adaptive height for the given width in dp: 15.6 % of the width, at least 50 dp and at most
    // 90 dp, and never more than 15 % of the screen's height (but never under 50 dp).
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);

    int Width() const { return width; }
    int Height() const { return height; }
    Type AdType() const { return type; }

    friend bool operator==(const AdSize&, const AdSize&) = default;

private:
    int width { 0 };
    int height { 0 };
    Type type { Type::Standard };
};

} // namespace Platform::Ads
