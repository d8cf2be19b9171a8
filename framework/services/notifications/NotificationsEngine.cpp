#include "framework/services/notifications/NotificationsEngine.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/native/NotificationPermission.h"

namespace BrimwoodFramework::Services::Notifications {

bool NotificationsEngine::IsNativeNotificationRequested()
{
    return Platform::Engine::PlayerPrefs::GetInt(NotificationPopupRequestedKey, 0) == 1;
}

bool NotificationsEngine::AreNotificationsAllowed()
{
    return Platform::Native::NotificationPermission::Status() ==
        Platform::Native::NotificationPermissionStatus::Allowed;
}

} // namespace BrimwoodFramework::Services::Notifications
