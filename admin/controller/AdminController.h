#pragma once

// The admin app's data facade for its screens, reached as AdminController::Instance(). This part holds the
// pictures the records and screens show beside matches and competitions, set in the scene, and the three
// lookups over them.
//
// Sprite names are the scene's convention: a flag is named by the lower-case ISO 3166-1 alpha-2 code ("gb"),
// a region picture by the region's name ("NorthAmerica" or "North America"). The lookups give null (no
// picture) for an empty or missing name and when nothing matches.

#include "common/database/dtos/SportTypeIcon.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AdminApp::Controller {

class AdminController : public BrimwoodFramework::Utility::Singleton::Singleton<AdminController> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    // One icon per sport; the first entry of a sport wins.
    std::vector<Common::Dtos::SportTypeIcon> iconsBySportType;
    // Flags, each named by a two-letter country code.
    std::vector<Platform::UI::SpriteRef> countryImages;
    // Region pictures, each named by a region name.
    std::vector<Platform::UI::SpriteRef> regionImages;

    // --- Sprite lookups ---
    // The icon of the first entry of iconsBySportType with that sport.
    Platform::UI::SpriteRef SpriteBySportType(Common::Dtos::SportType type) const;
    // The first flag whose name, trimmed and lower-cased, equals the code trimmed and lower-cased.
    Platform::UI::SpriteRef SpriteByCountryCode(const std::optional<std::string>& countryCodeIso2Letters) const;
    // The first region picture whose name, lower-cased and without any blank, equals the region treated the
    // same way, so "North America" finds "northamerica" and "NorthAmerica".
    Platform::UI::SpriteRef SpriteByRegion(const std::optional<std::string>& region) const;
};

} // namespace AdminApp::Controller
