#pragma once

// The competition of a match, stored as a map inside matches and ticket matches.

#include "common/database/domain/forward.h"

namespace Common::Database::Domain {

struct Competition {
    // The sports-data provider's id of the competition, as text.
    OptionalText Id;
    OptionalText Name;
    // Absent when the competition has no country.
    OptionalText Country;
    // Two-letter ISO 3166-1 code; absent when none.
    OptionalText CountryCode;
    // One of the names of RegionsData::Regions() ("Europe", "World"); absent when none.
    OptionalText Region;

    Competition() = default;
    Competition(OptionalText id, OptionalText name, OptionalText country, OptionalText countryCode, OptionalText region)
        : Id(std::move(id))
        , Name(std::move(name))
        , Country(std::move(country))
        , CountryCode(std::move(countryCode))
        , Region(std::move(region))
    {
    }

    friend bool operator==(const Competition&, const Competition&) = default;
};

} // namespace Common::Database::Domain
