#include "admin/controller/services/CloudServices.h"

#include "admin/controller/dtos/NotificationAdminDto.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace AdminApp::Controller::Services {

using BrimwoodFramework::Utility::Functional::Result::Result;

namespace {

// The device culture's default date-and-time form; the admin machines run the invariant culture, whose
// default is month/day/year with a 24-hour time.
constexpr std::string_view DefaultDateTimeForm = "MM/dd/yyyy HH:mm:ss";

} // namespace

std::string CloudServices::SimulationLogText(const Dtos::NotificationAdminDto& notification, bool isCloudSaved,
    const std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData>& deepLinkingData)
{
    std::string text = "[SIMULATION] Push Notification Sent:\n  Id: " + notification.Id() +
        "\n  Title: " + notification.Title() + "\n  Message: " + notification.Message() + "\n";
    text += "  Audience: " + Common::Dtos::EnumName(notification.Audience()) + "\n";
    text += "  LocalDateTime: " + notification.LocalDateTime().ToString(DefaultDateTimeForm) + "\n";
    text += std::string("  IsCloudSaved: ") + (isCloudSaved ? "True" : "False") + "\n";
    text += "  UrlPayloads: " +
        nlohmann::json(notification.UrlPayloads()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += "\n  DeepLinkUrl: " + (deepLinkingData ? deepLinkingData->Url() : std::string("null"));
    return text;
}

Platform::Tasks::Task<Result<>> CloudServices::SendCloudPushNotification(Dtos::NotificationAdminDtoRef notification,
    bool isCloudSaved, std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData,
    Platform::Tasks::CancellationToken token)
{
    co_await Platform::Tasks::Delay(0.001, token);
    if (!notification) throw std::invalid_argument("CloudServices: no notification to send.");
    Platform::Engine::Log::Info(SimulationLogText(*notification, isCloudSaved, deepLinkingData));
    co_return Result<>::Success();
}

} // namespace AdminApp::Controller::Services
