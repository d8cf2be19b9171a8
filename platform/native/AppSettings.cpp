/*
 * Simulates a trip to the system settings by counting the call and posting a focus loss, the
 * scripted change and the focus's return to the engine's queue.
 */
#include "platform/native/AppSettings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Input.h"

namespace Platform::Native {

using Platform::Engine::Engine;

namespace {

struct State {
    int visits { 0 };
    SettingsVisit script;
};

State& state()
{
    static State instance;
    static const int resetHook =
        Engine::AddSystem(Platform::Engine::FramePhase::Input, {}, [] { instance = State {}; });
    (void)resetHook;
    return instance;
}

} // namespace

void AppSettings::OpenAppSettings()
{
    ++state().visits;
    Platform::Engine::Log::Info("Native: opened the app's page of the system settings.");
    // Copied now, so a script set or reset before the queue runs does not alter this visit.
    SettingsVisit visit = state().script;
    Engine::Post([visit] {
        bool wasFocused = Platform::UI::Input::applicationFocused();
        Platform::UI::Input::SetApplicationFocus(false);
        if (visit.notificationPermission) NotificationPermission::SetStatus(*visit.notificationPermission);
        // Restores the earlier state instead of forcing focus, so an unfocused app stays
        // unfocused.
        Platform::UI::Input::SetApplicationFocus(wasFocused);
    });
}

int AppSettings::Visits() { return state().visits; }

void AppSettings::ScriptSettingsVisit(SettingsVisit visit) { state().script = visit; }

} // namespace Platform::Native
