/*
 * Builds the client's competition record from a stored one, settling its flag during the
 * conversion.
 */
#include "client/repository/dtos/CompetitionClientDto.h"

#include "client/repository/dtos/Conversions.h"

namespace ClientApp::Repository::Dtos {

CompetitionClientDto CompetitionClientDto::FromDb(const Common::Database::Domain::Competition& competition)
{
    Platform::UI::SpriteRef flag = Conversions::CountryFlag(competition.CountryCode.value_or(""));
    // A missing country code becomes empty text, which finds no flag, so the region's picture is
    // tried next.
    if (!flag) flag = Conversions::RegionPicture(competition.Region.value_or(""));
    return CompetitionClientDto(Conversions::TextOrEmpty(competition.Id), Conversions::TextOrEmpty(competition.Name),
        competition.Country, competition.Region, std::move(flag));
}

} // namespace ClientApp::Repository::Dtos
