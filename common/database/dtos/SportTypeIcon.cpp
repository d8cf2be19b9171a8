#include "common/database/dtos/SportTypeIcon.h"

namespace Common::Dtos {

std::optional<std::string> SportTypeIcon::Find(std::span<const SportTypeIcon> icons, Dtos::SportType sportType)
{
    for (const auto& icon : icons)
        if (icon.SportType() == sportType) return icon.Sprite();
    return std::nullopt;
}

} // namespace Common::Dtos
