/*
 * Builds team records and carries id, name and score to and from the stored form. The icon travels
 * only through Clone, which hands on the same sprite reference; a team made by FromDb starts
 * without one until SetTeamIcon is called.
 */
#include "admin/controller/dtos/TeamAdminDto.h"

namespace AdminApp::Controller::Dtos {

TeamAdminDto::TeamAdminDto(std::string id, std::string name, std::int32_t score, SpriteRef teamIcon)
    : id(std::move(id))
    , name(std::move(name))
    , score(score)
    , teamIcon(std::move(teamIcon))
{
}

TeamAdminDtoRef TeamAdminDto::Clone() const { return std::make_shared<TeamAdminDto>(id, name, score, teamIcon); }

TeamAdminDtoRef TeamAdminDto::FromDb(const Common::Database::Domain::Team& team)
{
    return std::make_shared<TeamAdminDto>(team.Id.value_or(""), team.Name.value_or(""), team.Score);
}

Common::Database::Domain::Team TeamAdminDto::ToDb() const
{
    return Common::Database::Domain::Team(id, name, score, std::nullopt);
}

} // namespace AdminApp::Controller::Dtos
