#pragma once

// The localisation system's language selection: the languages the app ships (locales) and the one selected.
// Selecting a language is asynchronous, as on the engine: SetSelectedLocale asks for it, and the selection
// takes effect in the task phase of the next frame, when SelectedLocale changes and SelectedLocaleChanged is
// raised. Code that must wait for it checks IsSelected (or SelectedLocale) in a routine or task. Selecting the
// language already selected changes nothing and raises nothing. Main thread only.
//
// A fresh process (and Engine::Reset) ships one language, English ("en"), selected.

#include "platform/engine/Event.h"

#include <string>
#include <vector>

namespace Platform::Engine {

struct Locale {
    // The language code ("en", "de", "pt-BR").
    std::string Code;
    // The language's own name, for lists ("English").
    std::string Name;

    friend bool operator==(const Locale&, const Locale&) = default;
};

class LocalizationSettings {
public:
    // The languages the app ships, in order. Replacing the list keeps the selection when it is still in the
    // list, else selects its first language at once.
    static const std::vector<Locale>& AvailableLocales();
    static void SetAvailableLocales(std::vector<Locale> locales);

    // The language in use.
    static const Locale& SelectedLocale();
    // Asks for `locale` (see the header comment); a language that is not available is ignored with a warning.
    static void SetSelectedLocale(const Locale& locale);
    // Whether `locale` is the language in use and no other selection is waiting to take effect.
    static bool IsSelected(const Locale& locale);
    // Whether a requested selection has not taken effect yet.
    static bool IsSelectionPending();

    // Raised with the new language when a selection takes effect.
    static Event<const Locale&>& SelectedLocaleChanged();
};

} // namespace Platform::Engine
