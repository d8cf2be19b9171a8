#pragma once

// What the client records' conversions share: the device-local form of a stored time, texts with their
// defaults, and the picture lookups of the client repository (none when the scene has no repository).

#include "common/database/domain/forward.h"
#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <string>
#include <string_view>

namespace ClientApp::Repository::Dtos::Conversions {

using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

// A stored UTC time in the device's time zone.
inline DateTime ToLocal(const DateTime& utc) { return utc.ToLocalTime(); }

inline std::string TextOrEmpty(const std::optional<std::string>& text) { return text.value_or(std::string {}); }

Platform::UI::SpriteRef SportIcon(Common::Dtos::SportType type);
Platform::UI::SpriteRef CountryFlag(std::string_view code);
Platform::UI::SpriteRef RegionPicture(std::string_view region);

} // namespace ClientApp::Repository::Dtos::Conversions
