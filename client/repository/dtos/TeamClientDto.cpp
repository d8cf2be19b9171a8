/*
 * Turns an optional stored team into a side that can be shown, so callers need no missing-team
 * case.
 */
#include "client/repository/dtos/TeamClientDto.h"

namespace ClientApp::Repository::Dtos {

TeamClientDto TeamClientDto::FromDb(const std::optional<Common::Database::Domain::Team>& team)
{
    if (!team) return TeamClientDto(std::string(UnknownTeamName), 0);
    return TeamClientDto(team->Name ? *team->Name : std::string(UnknownTeamName), team->Score);
}

} // namespace ClientApp::Repository::Dtos
