#pragma once

// Text rules of the current culture, through ICU: the ordering of names (a collator of the culture's
// language) and the case-insensitive matching of search words (Unicode case folding, so "Straße" matches
// "STRASSE" and "Ölçek" matches "ölçek").
//
// The culture is the process's locale (LANG / LC_ALL as ICU reads it; the neutral root order when none is
// set) unless a test or the settings choose one. Main thread only; the collator is made once per culture.

#include <initializer_list>
#include <string>
#include <span>
#include <string_view>
#include <vector>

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

    // --- Search fields ---
    // The words of a search text: its parts between spaces, empty parts dropped.
    static std::vector<std::string_view> SearchWords(std::string_view text);
    // Whether every word of `text` occurs, ignoring case, in at least one of `fields` (different words may be
    // found in different fields); a text without words (empty, or only spaces) matches anything.
    static bool MatchesEveryWord(std::string_view text, std::span<const std::string_view> fields);
    static bool MatchesEveryWord(std::string_view text, std::initializer_list<std::string_view> fields)
    {
        return MatchesEveryWord(text, std::span<const std::string_view>(fields.begin(), fields.size()));
    }
};

} // namespace BrimwoodFramework::Utility::Text
