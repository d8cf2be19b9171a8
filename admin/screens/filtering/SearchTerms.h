#pragma once

// The search rule of the admin lists and pickers: a row is kept when every word of the search text (the text
// split at spaces, empty words dropped) occurs in at least one of the row's texts, compared ordinally and
// ignoring letter case. An empty text, or one of spaces only, keeps every row.

#include <initializer_list>
#include <span>
#include <string_view>

namespace AdminApp::Filtering {

bool MatchesEveryTerm(std::string_view searchText, std::span<const std::string_view> texts);
inline bool MatchesEveryTerm(std::string_view searchText, std::initializer_list<std::string_view> texts)
{
    return MatchesEveryTerm(searchText, std::span<const std::string_view>(texts.begin(), texts.size()));
}

// Whether `term` occurs in `text`, ASCII letters compared without case; the empty term occurs everywhere.
bool ContainsIgnoringCase(std::string_view text, std::string_view term);

} // namespace AdminApp::Filtering
