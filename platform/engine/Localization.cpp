/*
 * Holds the language selection in one function-local state that the static methods share. A
 * request is only parked in `pending`; a system in the Tasks phase later moves it to `selected`
 * and raises the event. Replacing the list of languages can change the selection without that
 * wait.
 */
#include "platform/engine/Localization.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <optional>

namespace Platform::Engine {

namespace {

const Locale English { "en", "English" };

struct LocalizationState {
    std::vector<Locale> available { English };
    Locale selected { English };
    std::optional<Locale> pending;
    Event<const Locale&> changed;
};

void ApplyPending();

LocalizationState& L()
{
    static LocalizationState state;
    // Registered once, by whichever method reaches L() first.
    static const int hook = Engine::AddSystem(
        FramePhase::Tasks, [] { ApplyPending(); },
        [] {
            state.available = { English };
            state.selected = English;
            state.pending.reset();
        });
    (void)hook;
    return state;
}

void ApplyPending()
{
    auto& s = L();
    if (!s.pending) return;
    Locale next = *s.pending;
    // Cleared before the event is raised, so a handler that selects another language leaves a new
    // request instead of losing it.
    s.pending.reset();
    // With "en" selected, asking for "de" and then "en" within a frame ends here, because the
    // later request replaced the first.
    if (next == s.selected) return;
    s.selected = next;
    s.changed.Invoke(s.selected);
}

bool Contains(const std::vector<Locale>& list, const Locale& locale)
{
    return std::find(list.begin(), list.end(), locale) != list.end();
}

} // namespace

const std::vector<Locale>& LocalizationSettings::AvailableLocales() { return L().available; }

void LocalizationSettings::SetAvailableLocales(std::vector<Locale> locales)
{
    auto& s = L();
    s.available = std::move(locales);
    if (s.pending && !Contains(s.available, *s.pending)) s.pending.reset();
    // An empty list leaves the old selection in place, as there is no first language to fall back
    // on.
    if (!s.available.empty() && !Contains(s.available, s.selected)) {
        s.selected = s.available.front();
        s.changed.Invoke(s.selected);
    }
}

const Locale& LocalizationSettings::SelectedLocale() { return L().selected; }

void LocalizationSettings::SetSelectedLocale(const Locale& locale)
{
    auto& s = L();
    if (!Contains(s.available, locale)) {
        Log::Warning("Localization: the language '" + locale.Code + "' is not available.");
        return;
    }
    s.pending = locale;
}

bool LocalizationSettings::IsSelected(const Locale& locale) { return !L().pending && L().selected == locale; }

bool LocalizationSettings::IsSelectionPending() { return L().pending.has_value(); }

Event<const Locale&>& LocalizationSettings::SelectedLocaleChanged() { return L().changed; }

} // namespace Platform::Engine
