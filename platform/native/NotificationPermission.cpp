#include "platform/native/NotificationPermission.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

namespace Platform::Native {

namespace {

constexpr std::array<std::string_view, 3> Names { "NotRequested", "Allowed", "Denied" };

std::optional<NotificationPermissionStatus>& cached()
{
    static std::optional<NotificationPermissionStatus> status;
    static const int resetHook =
        Platform::Engine::Engine::AddSystem(Platform::Engine::FramePhase::Input, {}, [] { status.reset(); });
    (void)resetHook;
    return status;
}

NotificationPermissionStatus readFile()
{
    auto text = Platform::Engine::ReadFile(NotificationPermission::FilePath());
    if (!text) return NotificationPermissionStatus::NotRequested;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object()) {
        auto status = json.find("status");
        if (status != json.end() && status->is_string())
            for (std::size_t i = 0; i < Names.size(); ++i)
                if (Names[i] == status->get<std::string>()) return NotificationPermissionStatus(i);
    }
    Platform::Engine::Log::Warning("Notification permission: " + NotificationPermission::FilePath() +
        " is not a permission record; reading it as NotRequested.");
    return NotificationPermissionStatus::NotRequested;
}

} // namespace

std::string_view NotificationPermissionStatusName(NotificationPermissionStatus status)
{
    auto index = std::size_t(status);
    return index < Names.size() ? Names[index] : "NotRequested";
}

std::string NotificationPermission::FilePath()
{
    return Platform::Engine::Application::persistentDataPath() + "/system/notification-permission.json";
}

NotificationPermissionStatus NotificationPermission::Status()
{
    auto& status = cached();
    if (!status) status = readFile();
    return *status;
}

void NotificationPermission::SetStatus(NotificationPermissionStatus status)
{
    cached() = status;
    nlohmann::json record { { "status", std::string(NotificationPermissionStatusName(status)) } };
    if (auto error = Platform::Engine::WriteFileAtomic(FilePath(), record.dump(2) + "\n"))
        Platform::Engine::Log::Error("Notification permission: could not store the status: " + *error);
}

} // namespace Platform::Native
