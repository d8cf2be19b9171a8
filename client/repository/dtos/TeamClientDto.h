#pragma once

// One side of a client match: its name and score, with fixed defaults for a missing stored team.

#include "common/database/domain/Team.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ClientApp::Repository::Dtos {

class TeamClientDto {
public:
    static constexpr std::string_view UnknownTeamName = "Unknown Team";

    TeamClientDto(std::string name, std::int32_t score)
        : name(std::move(name))
        , score(score)
    {
    }

    // --- Conversion ---
    // A missing team gives "Unknown Team" with score 0; a team without a name gives "Unknown Team" with its
    // score.
    static TeamClientDto FromDb(const std::optional<Common::Database::Domain::Team>& team);

    const std::string& Name() const { return name; }
    std::int32_t Score() const { return score; }

    TeamClientDto Clone() const { return *this; }

private:
    std::string name;
    std::int32_t score { 0 };
};

} // namespace ClientApp::Repository::Dtos
