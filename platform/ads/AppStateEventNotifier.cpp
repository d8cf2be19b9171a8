/*
 * Keeps one process-wide app state, built on first use, and feeds it from the UI's focus through
 * Raise. Raise moves to the main thread first. It then drops repeats, stores the new state and
 * notifies the listeners.
 */
#include "platform/ads/AppStateEventNotifier.h"

#include "platform/ads/internal/Overlays.h"
#include "platform/engine/Engine.h"

namespace Platform::Ads {

namespace {

struct NotifierState {
    Platform::Engine::Event<AppState> changed;
    AppState current { AppState::Foreground };
};

AppState FocusedState() { return Internal::ApplicationFocused() ? AppState::Foreground : AppState::Background; }

NotifierState& State()
{
    static NotifierState state { {}, FocusedState() };
    // A reset rereads the focus without raising an event, so listeners are not told of it.
    static const int resetHook = Platform::Engine::Engine::OnReset([] { state.current = FocusedState(); });
    (void)resetHook;
    // The UI's focus is the hosts' single switch; the notifier follows it rather than keeping its own.
    static const Platform::Engine::Connection focus = Internal::ConnectApplicationFocus(
        [](bool focused) { AppStateEventNotifier::Raise(focused ? AppState::Foreground : AppState::Background); });
    return state;
}

} // namespace

Platform::Engine::Event<AppState>& AppStateEventNotifier::AppStateChanged() { return State().changed; }

AppState AppStateEventNotifier::CurrentState() { return State().current; }

void AppStateEventNotifier::Raise(AppState state)
{
    if (!Platform::Engine::Engine::IsMainThread()) {
        Platform::Engine::Engine::Post([state] { Raise(state); });
        return;
    }
    auto& s = State();
    if (s.current == state) return;
    // Stored before the event, so a listener that calls CurrentState or raises the same state
    // again sees the new value.
    s.current = state;
    s.changed.Invoke(state);
}

} // namespace Platform::Ads
