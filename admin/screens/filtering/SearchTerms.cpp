/*
 * Splits the search text into words in place, without copying, and stops at the first word that
 * none of the texts contains.
 */
#include "admin/screens/filtering/SearchTerms.h"

#include "framework/utility/TextCompare.h"

#include <algorithm>

namespace AdminApp::Filtering {

using BrimwoodFramework::Utility::AsciiLower;

bool ContainsIgnoringCase(std::string_view text, std::string_view term)
{
    // Needed when both are empty: the search would then return the end of the text, which reads as
    // not found.
    if (term.empty()) return true;
    auto found = std::search(text.begin(), text.end(), term.begin(), term.end(),
        [](char left, char right) { return AsciiLower(left) == AsciiLower(right); });
    return found != text.end();
}

bool MatchesEveryTerm(std::string_view searchText, std::span<const std::string_view> texts)
{
    std::size_t position = 0;
    while (position < searchText.size()) {
        std::size_t end = searchText.find(' ', position);
        if (end == std::string_view::npos) end = searchText.size();
        std::string_view term = searchText.substr(position, end - position);
        // May step one past the end, which the loop test allows. "red  cup" with two spaces gives
        // "red", an empty word that is skipped, and "cup", leaving position 9 for a size of 8.
        position = end + 1;
        if (term.empty()) continue;
        bool found = std::any_of(
            texts.begin(), texts.end(), [term](std::string_view text) { return ContainsIgnoringCase(text, term); });
        if (!found) return false;
    }
    return true;
}

} // namespace AdminApp::Filtering
