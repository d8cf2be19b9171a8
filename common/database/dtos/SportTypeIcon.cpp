#include "common/database/dtos/SportTypeIcon.h"

namespace Common::Dtos {

Platform::UI::SpriteRef SportTypeIcon::Find(std::span<const SportTypeIcon> icons, Dtos::SportType sportType)
{
    // A matching entry without a picture also ends the search, so later duplicates aren't tried.
    for (const auto& icon : icons)
        if (icon.SportType() == sportType) return icon.Sprite();
    return nullptr;
}

} // namespace Common::Dtos
