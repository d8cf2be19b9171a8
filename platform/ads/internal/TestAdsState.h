#pragma once

// The test ads' state, shared by the SDK classes of this folder. Main thread only.

#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/TestAds.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ads::Internal {

enum class Startup { NotStarted, Starting, Started };

struct AdsState {
    // Scripts.
    InitializeScript initializeScript;
    std::array<LoadScript, 3> formatScripts {};
    std::map<std::string, LoadScript> unitScripts;
    std::map<std::string, std::deque<LoadScript>> queuedScripts;
    std::array<ShowScript, 3> showScripts {};
    InspectorScript inspectorScript;
    float deviceScale { 0 };

    // Observations.
    std::vector<std::string> loadRequests;
    int initializeCalls { 0 };
    int inspectorOpens { 0 };

    // The SDK's own state.
    Startup startup { Startup::NotStarted };
    std::shared_ptr<const InitializationStatus> status;
    std::vector<MobileAds::InitializationCallback> waitingForStartup;
    bool iosPauseOnBackground { false };
    bool eventsOnMainThread { false };
    RequestConfiguration requestConfiguration;
    std::weak_ptr<FullScreenAd> showing;
    std::vector<std::weak_ptr<FullScreenAd>> fullScreenAds;
    std::vector<std::weak_ptr<BannerView::State>> banners;
};

AdsState& State();

// The script for the next load of a unit: its queued scripts first, then its own, then its format's.
LoadScript NextLoadScript(AdFormat format, const std::string& adUnitId);

// Runs `work` on the main thread once `seconds` of real time have passed, from the frame loop (never inside
// the caller). Work scheduled before an Engine::Reset never runs.
void AfterRealtime(double seconds, std::function<void()> work);

// Runs `work` on the main thread in the current or next frame, never inside the caller; dropped by a reset.
void Later(std::function<void()> work);

} // namespace Platform::Ads::Internal
