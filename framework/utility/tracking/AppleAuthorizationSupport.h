#pragma once

// The entry point for the iOS app-tracking permission. The app asks for no tracking permission, so the
// request only hands control back: the callback runs at once.

#include <functional>

namespace BrimwoodFramework::Utility::Tracking {

class AppleAuthorizationSupport {
public:
    // Calls `callback` at once when one is given; no permission request is made.
    static void RequestAuthorizationTracking(const std::function<void()>& callback);
};

} // namespace BrimwoodFramework::Utility::Tracking
