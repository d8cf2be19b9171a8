#pragma once

// The load of a full-screen format through the test ads: record the request, wait the scripted time, then
// hand the callback an ad, an error, or neither.

#include "platform/ads/internal/TestAdsState.h"

#include <algorithm>
#include <cctype>

namespace Platform::Ads::Internal {

inline bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

template <class Ad, class Callback, class Make>
void LoadFullScreen(AdFormat format, std::string adUnitId, Callback callback, Make make)
{
    State().loadRequests.push_back(adUnitId);
    LoadScript script = NextLoadScript(format, adUnitId);
    // A blank unit id can never be served, whatever the script says.
    if (IsBlank(adUnitId)) {
        script.Outcome = LoadOutcome::Failure;
        script.ErrorCode = AdErrorCode::InvalidRequest;
        script.ErrorMessage = "Invalid ad unit id.";
    }
    AfterRealtime(script.DelaySeconds, [script, adUnitId = std::move(adUnitId), callback = std::move(callback), make] {
        switch (script.Outcome) {
        case LoadOutcome::Success: {
            std::shared_ptr<Ad> ad = make(adUnitId);
            State().fullScreenAds.push_back(ad);
            if (callback) callback(ad, std::nullopt);
            return;
        }
        case LoadOutcome::Failure:
            if (callback) callback(nullptr, LoadAdError(script.ErrorCode, script.ErrorMessage));
            return;
        case LoadOutcome::NoAd:
            if (callback) callback(nullptr, std::nullopt);
            return;
        }
    });
}

} // namespace Platform::Ads::Internal
