/*
 * Cuts the text at each dot and converts the pieces in turn, giving up on the whole text at the
 * first bad piece.
 */
#include "platform/native/VersionNumbers.h"

#include <charconv>
#include <climits>

namespace Platform::Native {

std::optional<std::vector<long>> ParseVersionNumbers(std::string_view text)
{
    std::vector<long> parts;
    while (true) {
        std::size_t dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        // from_chars alone would accept "-1". The empty piece in "1..2" or after the dot of "1."
        // fails here too.
        bool digitsOnly = !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
        long value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (!digitsOnly || error != std::errc() || end != part.data() + part.size() || value > INT_MAX)
            return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

} // namespace Platform::Native
