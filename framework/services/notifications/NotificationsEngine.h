#pragma once

// The notifications service's platform layer: the stored flag that the system permission prompt was
// requested, the permission status, the permission request with its polling, the app's notification
// channel and the clearing of the tray. This build holds the Android forms (AndroidNotificationCenter);
// each public member is the platform-neutral name and delegates to its Android form. Static; the only state
// is the stored setting "NotificationPopupRequested" (1 once a request was answered). The app's channel
// (its id, name and description are the push names of the shared UI layer) is handed to each request.

#include <functional>
#include <string>
#include <string_view>

namespace BrimwoodFramework::Services::Notifications {

class NotificationsEngine {
public:
    // The request's outcome: a text (empty on Android) and whether posting is allowed.
    using PermissionCallback = std::function<void(const std::string& text, bool granted)>;

    // The notification channel the app registers once a request is answered.
    struct AndroidChannel {
        std::string_view Id;
        std::string_view Name;
        std::string_view Description;
    };

    static constexpr std::string_view NotificationPopupRequestedKey = "NotificationPopupRequested";
    // How often a pending system request is looked at, in real seconds.
    static constexpr float PermissionPollSeconds = 0.02f;

    // Whether the system prompt was requested once (the stored setting is 1).
    static bool IsNativeNotificationRequested();
    // Whether the system allows the app to post notifications.
    static bool AreNotificationsAllowed();
    // On Android, the same test as AreNotificationsAllowed.
    static bool IsRegisteredToPushNotifications();

    // Asks for permission. The callback is called once, on the main thread, with the answer; then the
    // setting is stored as 1 and `channel` is registered, in that order. A system prompt shows only while
    // nothing was asked yet; any other status answers at once.
    static void RequestPermission(PermissionCallback callback, AndroidChannel channel);
    // Removes every notification of the app from the system tray.
    static void CancelAllNotifications();

    // Android forms -------------------------------------------------------------------------------------
    static bool AreAndroidNotificationsAllowed();
    static bool IsAndroidRegisteredToPushNotifications();
    static void RequestAndroidPermission(PermissionCallback callback);
    static void CancelAllAndroidNotifications();
    // Registers (or updates) one channel: importance High, badge, lights and vibration on, no do-not-disturb
    // bypass, no group, no vibration pattern, private on the lock screen. Does nothing when any text is empty.
    static void RegisterAndroidNotificationChannel(
        std::string_view id, std::string_view name, std::string_view description);
};

} // namespace BrimwoodFramework::Services::Notifications
