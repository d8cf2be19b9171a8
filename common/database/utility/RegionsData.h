#pragma once

// The names a competition's Region can hold, and the placeholder that the admin selectors show for no
// region or no country.

#include <string>
#include <string_view>
#include <vector>

namespace Common::Database::Utility {

class RegionsData {
public:
    // Shown for an empty choice and turned into an absent value.
    static constexpr std::string_view NullName = "N/A";

    // A new list on every call, so callers may change theirs (the admin region selector puts NullName in
    // front): "Africa", "Antarctica", "Asia", "Australia", "Europe", "North America", "South America",
    // "World".
    static std::vector<std::string> Regions();
};

} // namespace Common::Database::Utility
