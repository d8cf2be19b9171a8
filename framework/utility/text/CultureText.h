#pragma once

// Text rules of the current culture, through ICU: the ordering of names (a collator of the culture's
// language) and the case-insensitive matching of search words (Unicode case folding, so "Straße" matches
// "STRASSE" and "Ölçek" matches "ölçek").
//
// The culture is the process's locale (LANG / LC_ALL as ICU reads it; the neutral root order when none is
// set) unless a test or the settings choose one. Main thread only; the collator is made once per culture.

#include <string>
#include <string_view>

namespace BrimwoodFramework::Utility::Text {

class CultureText {
public:
    // --- Culture ---
    // A BCP 47 or ICU locale name ("en-US", "de_DE", "sv"); an empty name goes back to the process's locale.
    static void SetCurrentCulture(std::string localeName);
    static std::string CurrentCulture();

    // --- Ordering ---
    // Negative, zero or positive as `left` sorts before, with or after `right` in the current culture.
    static int Compare(std::string_view left, std::string_view right);

    // --- Case-insensitive matching ---
    // The text with Unicode full case folding applied (UTF-8 in and out).
    static std::string FoldCase(std::string_view text);
    // Whether `word` occurs in `text`, ignoring case; the empty word occurs in every text.
    static bool ContainsIgnoringCase(std::string_view text, std::string_view word);
    static bool EqualsIgnoringCase(std::string_view left, std::string_view right);
};

} // namespace BrimwoodFramework::Utility::Text
