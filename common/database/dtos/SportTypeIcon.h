#pragma once

// One entry of the sport-to-icon table that the scene data fills: a sport and its icon sprite. Code only
// reads the entries; the table itself (which picture each sport has) is configuration. By the sprites'
// naming convention a sport's icon is named after the SportType ("Football").

#include "common/database/dtos/Enumerations.h"
#include "platform/ui/Sprite.h"

#include <span>

namespace Common::Dtos {

class SportTypeIcon {
public:
    SportTypeIcon() = default;
    SportTypeIcon(Dtos::SportType sportType, Platform::UI::SpriteRef sprite)
        : sportType(sportType)
        , sprite(std::move(sprite))
    {
    }

    Dtos::SportType SportType() const { return sportType; }
    // Null when the entry has no picture.
    const Platform::UI::SpriteRef& Sprite() const { return sprite; }

    // The sprite of the first entry whose sport matches, or null when no entry does (the caller then shows
    // no picture).
    static Platform::UI::SpriteRef Find(std::span<const SportTypeIcon> icons, Dtos::SportType sportType);

private:
    Dtos::SportType sportType { Dtos::SportType::Football };
    Platform::UI::SpriteRef sprite;
};

} // namespace Common::Dtos
