#pragma once

// An absolute URI split into its parts, the way links are read everywhere in the app: the deep-link parser,
// the payload rows of notifications and the guard in front of the desktop URL opener.
//
// What counts as absolute follows RFC 3986: a scheme (a letter, then letters, digits, "+", "-" or "."), a
// colon, and the rest. So "host:8080/path" reads as the scheme "host" with the path "8080/path"; callers that
// want a web address check the scheme. Text with white space or control characters anywhere is not a URI
// (nothing is escaped on the way in), and http and https need an authority ("//") with a non-empty host.
// Scheme and host are kept in lower case; path, query and fragment are kept exactly as written (percent
// escapes included, dot segments not removed).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Common::DeepLinkingUtils {

class Uri {
public:
    // The URI the text spells, or none when it is not an absolute URI.
    static std::optional<Uri> TryCreate(std::string_view text);

    // The text the URI was read from, unchanged.
    const std::string& OriginalString() const { return original; }
    // Lower case, without the colon ("https").
    const std::string& Scheme() const { return scheme; }
    // Whether the text had an authority ("//" after the scheme).
    bool HasAuthority() const { return hasAuthority; }
    // Lower case, without user information or port; IPv6 literals keep their brackets. Empty without an
    // authority.
    const std::string& Host() const { return host; }
    // The port as written; none when the authority gives none.
    std::optional<int> Port() const { return port; }
    // The path as written; "/" when an authority is followed by no path.
    const std::string& AbsolutePath() const { return path; }
    // The query with its leading "?", or the empty text when there is none.
    const std::string& Query() const { return query; }
    // The fragment with its leading "#", or the empty text when there is none.
    const std::string& Fragment() const { return fragment; }
    // AbsolutePath followed by Query.
    std::string PathAndQuery() const { return path + query; }
    // The pieces of the path between "/" characters, empty pieces dropped.
    std::vector<std::string> Segments() const;

private:
    Uri() = default;

    std::string original;
    std::string scheme;
    bool hasAuthority { false };
    std::string host;
    std::optional<int> port;
    std::string path;
    std::string query;
    std::string fragment;
};

// Decodes every "%XX" escape (two hex digits) into its byte; a "%" not followed by two hex digits stays as
// it is, and "+" stays "+".
std::string UnescapeDataString(std::string_view text);

// Whether the text is a GUID in one of its standard forms: 32 hex digits, the hyphenated 8-4-4-4-12 form,
// or the hyphenated form in braces or in parentheses. Hex digits may be in either case.
bool IsGuid(std::string_view text);

} // namespace Common::DeepLinkingUtils
