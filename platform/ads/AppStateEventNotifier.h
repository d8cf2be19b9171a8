#pragma once

// Tells the app when it goes to the background and comes back to the foreground, as the ads SDK's
// notifier does. The hosts drive it through the UI's app focus (the window host from its focus, the headless
// script from its `background SECONDS` command), which the notifier follows; Raise is the entry point for a
// host without the UI layer. Listeners connect to AppStateChanged() and keep the Connection.
//
// Only changes are delivered: raising the state the app is already in does nothing. The app starts in the
// state of the UI's focus (the foreground without the UI); Engine::Reset puts it back there. Raise may be
// called from any thread: off the main thread the change is posted to it.

#include "platform/engine/Event.h"

namespace Platform::Ads {

enum class AppState { Background, Foreground };

class AppStateEventNotifier {
public:
    static Platform::Engine::Event<AppState>& AppStateChanged();
    static AppState CurrentState();

    // Entry point of the hosts.
    static void Raise(AppState state);
};

} // namespace Platform::Ads
