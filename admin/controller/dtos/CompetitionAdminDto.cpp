#include "admin/controller/dtos/CompetitionAdminDto.h"

#include "admin/controller/AdminController.h"

namespace AdminApp::Controller::Dtos {

CompetitionAdminDto::CompetitionAdminDto(std::string id, std::string name, OptionalText country,
    OptionalText countryCode, OptionalText region, SpriteRef flagSprite)
    : id(std::move(id))
    , name(std::move(name))
    , country(std::move(country))
    , countryCode(std::move(countryCode))
    , region(std::move(region))
    , flagSprite(std::move(flagSprite))
{
}

CompetitionAdminDtoRef CompetitionAdminDto::Clone() const
{
    return std::make_shared<CompetitionAdminDto>(id, name, country, countryCode, region, flagSprite);
}

CompetitionAdminDtoRef CompetitionAdminDto::FromDb(const Common::Database::Domain::Competition& competition)
{
    const AdminController* controller = AdminController::Instance();
    SpriteRef flag = controller->SpriteByCountryCode(competition.CountryCode);
    if (!flag) flag = controller->SpriteByRegion(competition.Region);
    return std::make_shared<CompetitionAdminDto>(competition.Id.value_or(""), competition.Name.value_or(""),
        competition.Country, competition.CountryCode, competition.Region, std::move(flag));
}

Common::Database::Domain::Competition CompetitionAdminDto::ToDb() const
{
    return Common::Database::Domain::Competition(id, name, country, countryCode, region);
}

} // namespace AdminApp::Controller::Dtos
