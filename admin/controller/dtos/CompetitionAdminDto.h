#pragma once

// The competition (league, tournament) of a match as the admin app holds it. Every field is fixed at
// creation; the flag is never stored.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/Competition.h"

namespace AdminApp::Controller::Dtos {

class CompetitionAdminDto {
public:
    CompetitionAdminDto(std::string id, std::string name, OptionalText country, OptionalText countryCode,
        OptionalText region, SpriteRef flagSprite);

    // The provider's league id as text, or one typed by the editor.
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const OptionalText& Country() const { return country; }
    // Two-letter ISO 3166-1 code.
    const OptionalText& CountryCode() const { return countryCode; }
    // A name of the shared regions list.
    const OptionalText& Region() const { return region; }
    // Null for no picture.
    const SpriteRef& FlagSprite() const { return flagSprite; }

    // A new competition with the same values; the flag object is shared.
    CompetitionAdminDtoRef Clone() const;

    // The five texts copied; the flag is the controller's flag of the country code or, when it has none, its
    // picture of the region.
    static CompetitionAdminDtoRef FromDb(const Common::Database::Domain::Competition& competition);
    // The five texts; the flag is dropped.
    Common::Database::Domain::Competition ToDb() const;

private:
    std::string id;
    std::string name;
    OptionalText country;
    OptionalText countryCode;
    OptionalText region;
    SpriteRef flagSprite;
};

} // namespace AdminApp::Controller::Dtos
