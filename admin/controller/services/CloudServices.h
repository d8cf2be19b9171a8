#pragma once

// The push sending service of this system. No delivery channel is attached: a send records the notification
// in the engine log, as one information entry starting "[SIMULATION] Push Notification Sent:", and reports
// success. A real channel (a cloud function or a messaging endpoint) replaces this class behind
// ICloudServices without touching its callers.

#include "admin/controller/services/ICloudServices.h"

#include <string>

namespace AdminApp::Controller::Services {

class CloudServices : public ICloudServices {
public:
    // Waits one millisecond on the engine's update step (observing `token`), logs, and succeeds. A null
    // notification faults the task with std::invalid_argument.
    Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<>> SendCloudPushNotification(
        Dtos::NotificationAdminDtoRef notification, bool isCloudSaved,
        std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData,
        Platform::Tasks::CancellationToken token) override;

    // The log entry of one send.
    static std::string SimulationLogText(const Dtos::NotificationAdminDto& notification, bool isCloudSaved,
        const std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData>& deepLinkingData);
};

} // namespace AdminApp::Controller::Services
