#pragma once

// Where the notifications page reads, stores, deletes and pushes notifications: the five notification
// operations of the admin controller, by the same names. ControllerNotificationsSource is the controller
// itself; a test may stand a recorder in front of it.

#include "admin/controller/dtos/NotificationAdminDto.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AdminApp::Pages::Custom::Notifications {

using BrimwoodFramework::Utility::Functional::Result::Result;
using Controller::Dtos::NotificationAdminDtoRef;

class IAdminNotificationsSource {
public:
    virtual ~IAdminNotificationsSource() = default;
    virtual Platform::Tasks::Task<Result<>> CleanNotificationsAsync() = 0;
    virtual Platform::Tasks::Task<Result<std::vector<NotificationAdminDtoRef>>> GetNotificationsAsync(
        std::int32_t count, bool forceUpdate) = 0;
    virtual Platform::Tasks::Task<Result<>> DeleteNotificationAsync(std::string id) = 0;
    virtual Platform::Tasks::Task<Result<>> AddOrUpdateNotificationAsync(NotificationAdminDtoRef notification) = 0;
    virtual Platform::Tasks::Task<Result<>> SendCloudPushNotification(NotificationAdminDtoRef notification,
        bool isCloudSaved, std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData) = 0;

    // The given source, or the controller's when none is given.
    static IAdminNotificationsSource& Or(IAdminNotificationsSource* source);
};

// AdminController::Instance()'s operations, called without a cancellation token.
class ControllerNotificationsSource : public IAdminNotificationsSource {
public:
    Platform::Tasks::Task<Result<>> CleanNotificationsAsync() override;
    Platform::Tasks::Task<Result<std::vector<NotificationAdminDtoRef>>> GetNotificationsAsync(
        std::int32_t count, bool forceUpdate) override;
    Platform::Tasks::Task<Result<>> DeleteNotificationAsync(std::string id) override;
    Platform::Tasks::Task<Result<>> AddOrUpdateNotificationAsync(NotificationAdminDtoRef notification) override;
    Platform::Tasks::Task<Result<>> SendCloudPushNotification(NotificationAdminDtoRef notification, bool isCloudSaved,
        std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData) override;

    static ControllerNotificationsSource& Shared();
};

} // namespace AdminApp::Pages::Custom::Notifications
