#pragma once

// The ads SDK's process-wide calls: start-up, the settings that apply to every ad, and the ad inspector.
// Every completion is called on the main thread, from the frame loop, never inside the call that asked for
// it. The backend is the scripted test ads (TestAds): start-up takes its scripted time and succeeds or fails.

#include "platform/ads/AdError.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/RequestConfiguration.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform::Ads {

class MobileAds {
public:
    // Start-up -------------------------------------------------------------------------------------------
    // Called with the adapters' status once the SDK has started, or with null when start-up failed. A call
    // while a start-up is under way is answered with that start-up's outcome; a call after a successful
    // start-up is answered at once (in the next frame) with the same status.
    using InitializationCallback = std::function<void(std::shared_ptr<const InitializationStatus>)>;
    static void Initialize(InitializationCallback callback);
    static bool IsInitialized();

    // Settings -------------------------------------------------------------------------------------------
    // Whether the app pauses while a full-screen ad is shown on iOS. Recorded only: nothing pauses here.
    static void SetiOSAppPauseOnBackground(bool pause);
    static bool IsiOSAppPauseOnBackground();
    // Whether ad events are raised on the main thread. Recorded only: the test ads always raise them on the
    // main thread, from the frame loop.
    static void RaiseAdEventsOnMainThread(bool raise);
    static bool IsRaisingAdEventsOnMainThread();
    static void SetRequestConfiguration(RequestConfiguration configuration);
    static const RequestConfiguration& GetRequestConfiguration();

    // Pixels per dp of the screen.
    static float GetDeviceScale();

    // Developer tools ------------------------------------------------------------------------------------
    // Opens the ad inspector; the callback runs when it closes, with an error when it could not open.
    static void OpenAdInspector(std::function<void(std::optional<AdError>)> callback);
};

} // namespace Platform::Ads
