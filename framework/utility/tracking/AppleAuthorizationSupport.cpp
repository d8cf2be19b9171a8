/*
 * Runs the callback synchronously, before returning, and treats an empty std::function as nothing
 * to do.
 */
#include "framework/utility/tracking/AppleAuthorizationSupport.h"

namespace BrimwoodFramework::Utility::Tracking {

void AppleAuthorizationSupport::RequestAuthorizationTracking(const std::function<void()>& callback)
{
    if (callback) callback();
}

} // namespace BrimwoodFramework::Utility::Tracking
