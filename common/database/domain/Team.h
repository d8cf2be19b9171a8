#pragma once

// One side of a match, stored as the TeamOne and TeamTwo maps of matches and ticket matches.

#include "common/database/domain/forward.h"

#include <cstdint>

namespace Common::Database::Domain {

struct Team {
    // The provider's team id, as text.
    OptionalText Id;
    OptionalText Name;
    // The side's score in the match.
    std::int32_t Score { 0 };
    // A team picture's address; the admin side writes it absent and no reader uses it.
    OptionalText ImageUrl;

    Team() = default;
    Team(OptionalText id, OptionalText name, std::int32_t score, OptionalText imageUrl)
        : Id(std::move(id))
        , Name(std::move(name))
        , Score(score)
        , ImageUrl(std::move(imageUrl))
    {
    }

    friend bool operator==(const Team&, const Team&) = default;
};

} // namespace Common::Database::Domain
