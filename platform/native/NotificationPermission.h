#pragma once

// The system's permission for this app to post notifications, as a phone keeps it outside the app: the app
// reads it, a permission prompt or the app's page of the system settings changes it. Here it is one small
// file of the app's data folder, "<persistent data folder>/system/notification-permission.json"
// ({ "status": "Allowed" }), written whole, so it outlives a run as the real permission does. No file (or a
// damaged one) reads as NotRequested.
//
// Main thread only. Engine::Reset forgets what was read, so the next read goes to the file again.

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
