#pragma once

// The scripted backend of the ads SDK: what start-up, loads, shows and the ad inspector do, and what tests
// and demos can observe. Every outcome arrives on the virtual clock (real time, independent of the time
// scale), on the main thread. Engine::Reset puts every script back to its default and forgets every ad.
//
// Defaults: start-up succeeds after 0.25 s; every load succeeds after 0.5 s; a shown ad opens, a rewarded
// ad grants its reward after 5 s of watching, and only the user closes an ad (its overlay's close button or
// CloseShowingAd); banners are as high as their size times the device scale.

#include "platform/ads/AdError.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/engine/forward.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ads {

class BannerView;

enum class LoadOutcome { Success, Failure, NoAd };

struct LoadScript {
    double DelaySeconds { 0.5 };
    LoadOutcome Outcome { LoadOutcome::Success };
    // Failure: the error handed to the load callback or the banner's load-failed event.
    std::string ErrorMessage { "No fill." };
    int ErrorCode { AdErrorCode::NoFill };
    // Banners: the loaded banner's height in pixels; unset, the size's height times the device scale.
    std::optional<float> BannerHeightPixels;
};

struct ShowScript {
    bool FailToOpen { false };
    std::string ErrorMessage { "The ad could not be shown." };
    // Rewarded: seconds of watching before the reward is granted.
    double RewardAfterSeconds { 5 };
    // Seconds after which the ad closes by itself; negative: only the user closes it.
    double AutoCloseAfterSeconds { -1 };
};

struct InitializeScript {
    double DelaySeconds { 0.25 };
    bool Succeed { true };
};

struct InspectorScript {
    // Seconds the inspector stays open before its callback runs.
    double DelaySeconds { 0.5 };
    std::optional<std::string> ErrorMessage;
};

class TestAds {
public:
    // Scripts --------------------------------------------------------------------------------------------
    static void SetInitializeScript(InitializeScript script);
    // The script of every load of a format, unless a unit has its own.
    static void SetLoadScript(AdFormat format, LoadScript script);
    // The script of every load of one unit.
    static void SetLoadScript(const std::string& adUnitId, LoadScript script);
    // Scripts for the next loads of one unit, used once each in order, before the unit's or format's script.
    static void QueueLoadScripts(const std::string& adUnitId, std::vector<LoadScript> scripts);
    static void SetShowScript(AdFormat format, ShowScript script);
    static void SetInspectorScript(InspectorScript script);
    // Pixels per dp; 0 (the default) derives it from the screen: its width in pixels / 360.
    static void SetDeviceScale(float scale);

    // Observation ----------------------------------------------------------------------------------------
    // Load requests made, by unit id, in call order.
    static const std::vector<std::string>& LoadRequests();
    static int LoadRequestCount(std::string_view adUnitId);
    static int InitializeCalls();
    static int InspectorOpenCount();
    // The full-screen ad on screen, or null.
    static std::shared_ptr<FullScreenAd> ShowingAd();
    // Closes the ad on screen as its close button does; false when none is showing.
    static bool CloseShowingAd();
    // Every banner view not yet destroyed, in creation order.
    static std::vector<BannerView*> Banners();
    // Full-screen ads alive (loaded and not destroyed), for leak checks.
    static int LiveFullScreenAds();
    // Whether the object belongs to the SDK's own overlays (ads, inspector, consent form) rather than to the
    // app's UI: on a phone these are native views, not canvases of the app.
    static bool IsSdkOverlay(const Platform::Engine::GameObject* object);

    // Back to the defaults (Engine::Reset does this too).
    static void Reset();
};

} // namespace Platform::Ads
