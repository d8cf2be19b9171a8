#pragma once

// The seven regional Cloud Firestore databases of the project; Europe is the default database. Stored on
// the device by name ("SouthAsia").

#include "framework/utility/EnumText.h"

#include <array>
#include <string_view>

namespace Common::Database::Utility {

enum class DatabaseRegion { Europe, Africa, NorthAmerica, SouthAmerica, Australia, SouthAsia, NorthEastAsia };

} // namespace Common::Database::Utility

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::Database::Utility::DatabaseRegion> {
    static constexpr std::array<std::string_view, 7> Names { "Europe", "Africa", "NorthAmerica", "SouthAmerica",
        "Australia", "SouthAsia", "NorthEastAsia" };
};
