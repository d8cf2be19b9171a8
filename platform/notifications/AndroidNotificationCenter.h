#pragma once

// The phone's notification service in its Android forms, local stand-in: the permission to post
// notifications with its system prompt, notification channels, and the tray of delivered notifications.
//
// Everything is kept in one JSON file in the app's data folder, "<app data>/notifications.json", read on
// every call and written whole on every change, so a script or a person can change it while the app runs:
//
//   { "permission": "NotRequested",      NotRequested, Allowed, Denied or DeniedDontAskAgain
//     "promptAnswer": "Allowed",         what the user answers when the system prompt shows (Allowed, Denied
//                                        or DeniedDontAskAgain)
//     "promptSeconds": 0.5,              how long the prompt stays up, in real time
//     "channels": [ { "id": "...", "name": "...", "description": "...", "importance": "High", ... } ],
//     "tray": [ { "id": 1, "title": "...", "text": "...", "channel": "..." } ] }
//
// Missing members take those defaults (no file: nothing requested, the prompt answers Allowed after 0.5 s,
// no channel, an empty tray). A file that cannot be read as such is reported once as a warning and treated
// as missing; the next change keeps it as "notifications.json.damaged" and writes a new one. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Notifications::Android {

enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending };

std::string_view PermissionStatusName(PermissionStatus status);
// The status a stored name stands for; RequestPending is never stored.
std::optional<PermissionStatus> ParsePermissionStatus(std::string_view name);

enum class Importance { None, Low, Default, High };

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct AndroidNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    Android::Importance Importance { Android::Importance::Default };
    bool CanShowBadge { true };
    bool EnableLights { false };
    bool EnableVibration { false };
    bool CanBypassDnd { false };
    std::string Group;
    std::vector<std::int64_t> VibrationPattern;
    Android::LockScreenVisibility LockScreenVisibility { Android::LockScreenVisibility::Public };
};

struct DeliveredNotification {
    int Id { 0 };
    std::string Title;
    std::string Text;
    std::string ChannelId;
};

// A system permission request, as the app starts one when the permission has not been answered yet. While
// the prompt shows, Status is RequestPending; then it is the answer, which is also stored. A request made
// while another one's prompt shows joins that prompt (one dialog, one answer). When the stored permission
// is Allowed or DeniedDontAskAgain no prompt shows and Status is that value at once.
class PermissionRequest {
public:
    PermissionRequest();
    PermissionStatus Status() const;

    struct Prompt;

private:
    std::shared_ptr<Prompt> prompt;
    PermissionStatus immediate { PermissionStatus::RequestPending };
};

class AndroidNotificationCenter {
public:
    // Permission ---------------------------------------------------------------------------------------------
    // The stored permission to post; RequestPending while a prompt shows.
    static PermissionStatus UserPermissionToPost();
    // What the system settings (or a test) set; RequestPending is refused with a warning.
    static void SetUserPermissionToPost(PermissionStatus status);
    // What the next prompts answer and how long they stay up (tests, demos).
    static void ScriptPromptAnswer(PermissionStatus answer, double seconds = 0.5);
    // Prompts shown since the engine's last reset.
    static int PromptCount();

    // Channels -----------------------------------------------------------------------------------------------
    // Registers a channel or updates the one with the same id; a channel without an id is refused.
    static void RegisterNotificationChannel(const AndroidNotificationChannel& channel);
    static std::vector<AndroidNotificationChannel> GetNotificationChannels();

    // Tray ---------------------------------------------------------------------------------------------------
    // Puts a notification in the tray (ids count up from 1) and returns its id.
    static int SendNotification(std::string title, std::string text, std::string channelId);
    static std::vector<DeliveredNotification> DeliveredNotifications();
    // Removes every notification of the app from the tray.
    static void CancelAllDisplayedNotifications();
    // The same; there are no scheduled notifications to cancel besides.
    static void CancelAll();

    static std::string StateFilePath();
};

} // namespace Platform::Notifications::Android
