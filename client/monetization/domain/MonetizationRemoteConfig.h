#pragma once

// The pacing thresholds as the remote-config key "MonetizationRemoteConfig" holds them (JSON, member names
// matched ignoring case):
//
//   { "MinSecondsBetweenAds": 40, "MinItemsForInterstitial": 2, "MinSecondsInBackgroundToShowAppOpenAds": 17,
//     "RateUsModalsDisplayedBeforeNativeRate": 2, "MinDaysFromFirstSessionToShowRateUs": 2,
//     "MinItemsToShowNotificationsModal": 3 }
//
// A member the JSON lacks reads as 0: a record always replaces all six thresholds.

#include <string_view>

namespace ClientApp::Monetization::Domain {

struct MonetizationRemoteConfig {
    static constexpr std::string_view RemoteConfigKey = "MonetizationRemoteConfig";

    float MinSecondsBetweenAds { 0 };
    int MinItemsForInterstitial { 0 };
    float MinSecondsInBackgroundToShowAppOpenAds { 0 };
    int RateUsModalsDisplayedBeforeNativeRate { 0 };
    int MinDaysFromFirstSessionToShowRateUs { 0 };
    int MinItemsToShowNotificationsModal { 0 };

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("MinSecondsBetweenAds", MinSecondsBetweenAds);
        fields("MinItemsForInterstitial", MinItemsForInterstitial);
        fields("MinSecondsInBackgroundToShowAppOpenAds", MinSecondsInBackgroundToShowAppOpenAds);
        fields("RateUsModalsDisplayedBeforeNativeRate", RateUsModalsDisplayedBeforeNativeRate);
        fields("MinDaysFromFirstSessionToShowRateUs", MinDaysFromFirstSessionToShowRateUs);
        fields("MinItemsToShowNotificationsModal", MinItemsToShowNotificationsModal);
    }
};

} // namespace ClientApp::Monetization::Domain
