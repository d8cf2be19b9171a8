#pragma once

// The system's permission for this app to post notifications, as the native kit's settings page sees it:
// the app reads it, a permission prompt or the app's page of the system settings changes it. The permission
// itself is kept by the notifications stand-in (Android::AndroidNotificationCenter, in
// "<persistent data folder>/notifications.json"), so the prompt, the settings page and a script all change
// the one state. Here Denied stands for both refusals (also "don't ask again"), and NotRequested also for a
// prompt that is still up. No file (or a damaged one) reads as NotRequested.
//
// Main thread only.

#include <string>
#include <string_view>

namespace Platform::Native {

enum class NotificationPermissionStatus {
    // The app has never asked and the user has not decided in the settings.
    NotRequested,
    Allowed,
    Denied,
};

std::string_view NotificationPermissionStatusName(NotificationPermissionStatus status);

class NotificationPermission {
public:
    static NotificationPermissionStatus Status();
    // Stores the new status; a failure to write is logged and the status still holds for this run.
    static void SetStatus(NotificationPermissionStatus status);
    static std::string FilePath();
};

} // namespace Platform::Native
