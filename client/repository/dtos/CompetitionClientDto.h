#pragma once

// The competition of a client match or ticket match, with its flag looked up once, at conversion.

#include "common/database/domain/Competition.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <string>

namespace ClientApp::Repository::Dtos {

class CompetitionClientDto {
public:
    CompetitionClientDto(std::string id, std::string name, std::optional<std::string> country,
        std::optional<std::string> region, Platform::UI::SpriteRef flagSprite)
        : id(std::move(id))
        , name(std::move(name))
        , country(std::move(country))
        , region(std::move(region))
        , flagSprite(std::move(flagSprite))
    {
    }

    // --- Conversion ---
    // Id, name, country and region copied (absent texts give empty ones for id and name); the flag is the
    // country's (by its two-letter code), else the region's picture, else none.
    static CompetitionClientDto FromDb(const Common::Database::Domain::Competition& competition);

    // --- Fields ---
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::optional<std::string>& Country() const { return country; }
    const std::optional<std::string>& Region() const { return region; }
    // Null for none; displays then hide the picture.
    const Platform::UI::SpriteRef& FlagSprite() const { return flagSprite; }

    // A new record with the same values; the sprite is shared.
    CompetitionClientDto Clone() const { return *this; }

private:
    std::string id;
    std::string name;
    std::optional<std::string> country;
    std::optional<std::string> region;
    Platform::UI::SpriteRef flagSprite;
};

} // namespace ClientApp::Repository::Dtos
