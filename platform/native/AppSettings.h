#pragma once

// Opening this app's page of the system settings, as the native kit does on a phone: the app leaves for the
// settings and comes back when the user returns. A desktop has no such page, so the visit is recorded
// (Visits), logged, and played out on the main thread's queue, never inside the call: the app loses its focus
// (the background event), what a test or a script said the user does there happens (ScriptSettingsVisit: for
// example the notification permission becomes Allowed), and the app gets its focus back (the foreground
// event), all within one drain of the queue. Nothing is started; no shell is involved.
//
// Main thread only; Engine::Reset clears the records and the script.

#include "platform/native/NotificationPermission.h"

#include <optional>

namespace Platform::Native {

// What the user changes while the settings page is open; an empty member changes nothing.
struct SettingsVisit {
    std::optional<NotificationPermissionStatus> notificationPermission;
};

class AppSettings {
public:
    // Opens the app's page of the system settings (see the file comment).
    static void OpenAppSettings();

    // Records and scripting (tests, demos) -------------------------------------------------------------------
    // How many times the settings page was opened since the engine's last reset.
    static int Visits();
    // What every later visit does, until the next call or reset.
    static void ScriptSettingsVisit(SettingsVisit visit);
};

} // namespace Platform::Native
