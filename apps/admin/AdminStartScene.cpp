#include "apps/admin/AdminStartScene.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/utils/AdminCountriesData.h"
#include "admin/providers/setup/SportsApis.h"
#include "admin/screens/shell/AdminShell.h"
#include "common/database/utility/RegionsData.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace AdminApp {

using Platform::UI::Sprite;
using Platform::UI::Sprites;

namespace {

// The installed flags (data/sprites/flags/<code>.svg), named by the lower-case code; a missing flag leaves the
// country without a picture.
std::vector<Platform::UI::SpriteRef> CountryFlags()
{
    std::vector<Platform::UI::SpriteRef> flags;
    const std::string folder = Sprites::Folder() + "/flags/";
    for (const auto& row : Controller::Utils::AdminCountriesData::CountryCodeToName()) {
        std::string code(row.Code);
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (auto svg = Platform::Engine::ReadFile(folder + code + ".svg")) flags.push_back(Sprite::FromSvg(code, *svg));
    }
    return flags;
}

} // namespace

void BuildAdminStartScene(Platform::Engine::Scene&)
{
    auto* controller =
        Platform::Engine::GameObject::Create("AdminController")->AddComponent<Controller::AdminController>();
    for (auto sport : BrimwoodFramework::Utility::EnumValues<Common::Dtos::SportType>())
        controller->iconsBySportType.emplace_back(sport, Sprites::Get(BrimwoodFramework::Utility::EnumToString(sport)));
    for (const auto& region : Common::Database::Utility::RegionsData::Regions())
        if (Sprites::Has(region)) controller->regionImages.push_back(Sprites::Get(region));
    controller->countryImages = CountryFlags();
    // The providers come from the admin's settings file and environment; without them downloads fail with the
    // settings' error.
    controller->SetSportsApis(Controller::ExternalApis::DefaultSportsApis());

    Shell::BuildAdminScene();
}

} // namespace AdminApp
