/*
 * Forwards the notification operations to the admin controller and supplies that forwarder as the
 * default source. Callers pass their optional source through Or and get a reference they can use
 * without a null test.
 */
#include "admin/controller/AdminController.h"
#include "admin/screens/pages/notifications/IAdminNotificationsSource.h"

namespace AdminApp::Pages::Custom::Notifications {

using Controller::AdminController;

IAdminNotificationsSource& IAdminNotificationsSource::Or(IAdminNotificationsSource* source)
{
    // The reference is not owning: a source passed in must outlive the tasks started on it.
    return source ? *source : ControllerNotificationsSource::Shared();
}

Platform::Tasks::Task<Result<>> ControllerNotificationsSource::CleanNotificationsAsync()
{
    // The controller is looked up on each call, so this object holds no state of its own.
    return AdminController::Instance()->CleanNotificationsAsync();
}

Platform::Tasks::Task<Result<std::vector<NotificationAdminDtoRef>>> ControllerNotificationsSource::GetNotificationsAsync(
    std::int32_t count, bool forceUpdate)
{
    return AdminController::Instance()->GetNotificationsAsync(count, forceUpdate);
}

Platform::Tasks::Task<Result<>> ControllerNotificationsSource::DeleteNotificationAsync(std::string id)
{
    return AdminController::Instance()->DeleteNotificationAsync(std::move(id));
}

Platform::Tasks::Task<Result<>> ControllerNotificationsSource::AddOrUpdateNotificationAsync(
    NotificationAdminDtoRef notification)
{
    return AdminController::Instance()->AddOrUpdateNotificationAsync(std::move(notification));
}

Platform::Tasks::Task<Result<>> ControllerNotificationsSource::SendCloudPushNotification(
    NotificationAdminDtoRef notification, bool isCloudSaved,
    std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData)
{
    return AdminController::Instance()->SendCloudPushNotification(
        std::move(notification), isCloudSaved, std::move(deepLinkingData));
}

ControllerNotificationsSource& ControllerNotificationsSource::Shared()
{
    // Constructed on first use and kept until the program ends, so references returned by Or to
    // this default stay valid across waits.
    static ControllerNotificationsSource source;
    return source;
}

} // namespace AdminApp::Pages::Custom::Notifications
