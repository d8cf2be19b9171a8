/*
 * Builds the fixed list of region names in alphabetical order, without the placeholder NullName.
 */
#include "common/database/utility/RegionsData.h"

namespace Common::Database::Utility {

std::vector<std::string> RegionsData::Regions()
{
    return { "Africa", "Antarctica", "Asia", "Australia", "Europe", "North America", "South America", "World" };
}

} // namespace Common::Database::Utility
