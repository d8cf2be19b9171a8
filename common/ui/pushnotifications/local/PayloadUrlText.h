#pragma once

// The two text operations of a notification's payload link row: completing a URL written without a scheme,
// and the short label the row shows for it. Kept apart from the row so both apps and the tests can use them
// without a scene.

#include <string>
#include <string_view>

namespace Common::PushNotifications::Local {

// The text unchanged when it is an absolute URI with a scheme; otherwise "https://" followed by the text
// without its leading "/" characters ("www.site.com/a" and "//site.com" both get https). An absolute URI is
// read as the URI helper reads it, so "host:8080/path" counts as having the scheme "host".
std::string EnsureUrlHasScheme(std::string_view text);

// The row's label: for an app link, its path word, "/" and identifier ("strategies/{id}"), or for a filter
// link its path and query from the path word on ("events/filters?date=..."); for any other URL (or for
// text that becomes one with "https://" in front) its host without a leading "www."; for anything else the
// text unchanged. A URL without a host (mailto:) shows unchanged as well, rather than as an empty label.
std::string GetDisplayUrl(std::string_view url);

} // namespace Common::PushNotifications::Local
