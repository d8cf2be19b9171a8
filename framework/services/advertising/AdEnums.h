#pragma once

// The advertising service's enumerations. AdEcpm is a unit's price floor: a higher value is preferred when
// an ad is shown. The placements say where an ad is shown; they are only sent with the analytics events.

#include "framework/utility/EnumText.h"
#include "platform/ads/AdPosition.h"

namespace BrimwoodFramework::Services::Advertising {

enum class AdEcpm { AllPrices = 0, MediumFloor = 1, HighFloor = 2 };
enum class InterstitialAdPlacement { PredictionsOpening, AppOpen };
enum class RewardedAdPlacement { Prediction, Ticket };

} // namespace BrimwoodFramework::Services::Advertising

template <>
struct BrimwoodFramework::Utility::EnumNames<BrimwoodFramework::Services::Advertising::AdEcpm> {
    static constexpr std::array<std::string_view, 3> Names { "AllPrices", "MediumFloor", "HighFloor" };
};
template <>
struct BrimwoodFramework::Utility::EnumNames<BrimwoodFramework::Services::Advertising::InterstitialAdPlacement> {
    static constexpr std::array<std::string_view, 2> Names { "PredictionsOpening", "AppOpen" };
};
template <>
struct BrimwoodFramework::Utility::EnumNames<BrimwoodFramework::Services::Advertising::RewardedAdPlacement> {
    static constexpr std::array<std::string_view, 2> Names { "Prediction", "Ticket" };
};
template <>
struct BrimwoodFramework::Utility::EnumNames<Platform::Ads::AdPosition> {
    static constexpr std::array<std::string_view, 7> Names { "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft",
        "BottomRight", "Center" };
};
