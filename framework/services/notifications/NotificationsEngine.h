#pragma once

// The platform side of the notifications service that the client's screens read: whether the system
// permission prompt was requested once (the stored setting "NotificationPopupRequested" is 1) and whether
// the system allows this app to post notifications (the native permission state). The permission request
// itself belongs to the notifications service.

#include <string_view>

namespace BrimwoodFramework::Services::Notifications {

class NotificationsEngine {
public:
    // 1 once the system permission prompt has been requested; absent reads as 0.
    static constexpr std::string_view NotificationPopupRequestedKey = "NotificationPopupRequested";

    static bool IsNativeNotificationRequested();
    static bool AreNotificationsAllowed();
};

} // namespace BrimwoodFramework::Services::Notifications
