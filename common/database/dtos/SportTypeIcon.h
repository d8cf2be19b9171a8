#pragma once

// One entry of the sport-to-icon table that the scene data fills: a sport and the name of its icon sprite.
// Code only reads the entries; the table itself (which picture each sport has) is configuration.

#include "common/database/dtos/Enumerations.h"

#include <optional>
#include <span>
#include <string>

namespace Common::Dtos {

class SportTypeIcon {
public:
    SportTypeIcon() = default;
    SportTypeIcon(Dtos::SportType sportType, std::string sprite)
        : sportType(sportType)
        , sprite(std::move(sprite))
    {
    }

    Dtos::SportType SportType() const { return sportType; }
    // The sprite's name, as the sprite resources know it.
    const std::string& Sprite() const { return sprite; }

    // The sprite of the first entry whose sport matches, or nothing when no entry does (the caller then shows
    // no picture).
    static std::optional<std::string> Find(std::span<const SportTypeIcon> icons, Dtos::SportType sportType);

private:
    Dtos::SportType sportType { Dtos::SportType::Football };
    std::string sprite;
};

} // namespace Common::Dtos
