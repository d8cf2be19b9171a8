/*
 * Wraps the Android notification centre: answers whether notifications may be posted, asks the
 * user for permission and registers the channel. RequestPermission extends the caller's callback
 * with the follow-up work and passes it to the Android request, which runs it at once when the
 * answer is known, or later when the user has answered.
 */
#include "framework/services/notifications/NotificationsEngine.h"

#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/notifications/AndroidNotificationCenter.h"

#include <memory>

namespace BrimwoodFramework::Services::Notifications {

using namespace Platform::Notifications::Android;
using Platform::Engine::PlayerPrefs;

bool NotificationsEngine::IsNativeNotificationRequested()
{
    // A key that was never stored reads as 0, so this stays false until a permission request has
    // been completed.
    return PlayerPrefs::GetInt(std::string(NotificationPopupRequestedKey), 0) == 1;
}

bool NotificationsEngine::AreNotificationsAllowed() { return AreAndroidNotificationsAllowed(); }

bool NotificationsEngine::IsRegisteredToPushNotifications() { return IsAndroidRegisteredToPushNotifications(); }

void NotificationsEngine::RequestPermission(PermissionCallback callback, AndroidChannel channel)
{
    // Everything is captured by value, because this may run long after RequestPermission has
    // returned.
    auto chain = [callback = std::move(callback), channel](const std::string& text, bool granted) {
        // The caller's callback may be empty and is tested here; the chain itself never is, so
        // RequestAndroidPermission calls it untested. The callback runs before the flag is stored,
        // and the flag and channel follow for a refusal as well.
        if (callback) callback(text, granted);
        PlayerPrefs::SetInt(std::string(NotificationPopupRequestedKey), 1);
        RegisterAndroidNotificationChannel(channel.Id, channel.Name, channel.Description);
    };
    RequestAndroidPermission(std::move(chain));
}

void NotificationsEngine::CancelAllNotifications() { CancelAllAndroidNotifications(); }

bool NotificationsEngine::AreAndroidNotificationsAllowed()
{
    return AndroidNotificationCenter::UserPermissionToPost() == PermissionStatus::Allowed;
}

bool NotificationsEngine::IsAndroidRegisteredToPushNotifications() { return AreAndroidNotificationsAllowed(); }

void NotificationsEngine::RequestAndroidPermission(PermissionCallback callback)
{
    PermissionStatus status = AndroidNotificationCenter::UserPermissionToPost();
    // Once the user has been asked, the callback runs before this method returns, with no new
    // request.
    if (status != PermissionStatus::NotRequested) {
        callback({}, status == PermissionStatus::Allowed);
        return;
    }
    // Both lambdas share the request, which keeps it alive until the wait is over. Any final
    // status other than Allowed is passed on as a refusal.
    auto request = std::make_shared<PermissionRequest>();
    Utility::ActionUtils::DelayedActions::DelayUntilFalseRealtime(
        [request, callback = std::move(callback)] { callback({}, request->Status() == PermissionStatus::Allowed); },
        [request] { return request->Status() == PermissionStatus::RequestPending; });
}

void NotificationsEngine::CancelAllAndroidNotifications()
{
    AndroidNotificationCenter::CancelAllDisplayedNotifications();
}

void NotificationsEngine::RegisterAndroidNotificationChannel(
    std::string_view id, std::string_view name, std::string_view description)
{
    // One empty field is enough to skip the registration: an id and a name with an empty
    // description create no channel.
    if (id.empty() || name.empty() || description.empty()) return;
    AndroidNotificationChannel channel;
    channel.Id = std::string(id);
    channel.Name = std::string(name);
    channel.Description = std::string(description);
    channel.Importance = Importance::High;
    channel.CanShowBadge = true;
    channel.EnableLights = true;
    channel.EnableVibration = true;
    channel.CanBypassDnd = false;
    channel.LockScreenVisibility = LockScreenVisibility::Private;
    AndroidNotificationCenter::RegisterNotificationChannel(channel);
}

} // namespace BrimwoodFramework::Services::Notifications
