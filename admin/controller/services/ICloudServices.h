#pragma once

// The admin side's one operation for sending a push notification. The controller creates the service and
// hands it to the repository, which sends the automatic per-sport notifications through it; the screens
// reach it through the controller.

#include "admin/controller/dtos/forward.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <optional>

namespace AdminApp::Controller::Services {

class ICloudServices {
public:
    virtual ~ICloudServices() = default;

    // Sends `notification` to its audience; `isCloudSaved` says whether it was also stored, and
    // `deepLinkingData`, when given, is the link it opens. A cancelled `token` faults the task with
    // OperationCanceledException.
    virtual Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<>> SendCloudPushNotification(
        Dtos::NotificationAdminDtoRef notification, bool isCloudSaved,
        std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData,
        Platform::Tasks::CancellationToken token) = 0;
};

} // namespace AdminApp::Controller::Services
