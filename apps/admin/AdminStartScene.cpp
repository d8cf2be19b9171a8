#include "apps/admin/AdminStartScene.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/utils/AdminCountriesData.h"
#include "admin/providers/replay/ProviderReplay.h"
#include "admin/providers/replay/ReplayRedating.h"
#include "admin/providers/setup/SportsApis.h"
#include "admin/screens/shell/AdminShell.h"
#include "common/database/utility/RegionsData.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/Time.h"
#include "platform/engine/Log.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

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

// The replay of recorded answers, when it stands in for the providers; it lives as long as the program.
std::unique_ptr<Controller::ExternalApis::ProviderReplay> replay;

// The providers of the settings file and environment; with neither provider configured there, the recorded
// answers re-dated around today, served on loopback (the embedded default). Settings that are present but
// malformed stay in charge: downloads then fail with their error, which names the setting to fix.
std::vector<std::shared_ptr<Controller::ExternalApis::Abstractions::ISportsApi>> SportsApis()
{
    using namespace Controller::ExternalApis;
    auto settings = ProviderSettings::Load();
    // A failure goes to the providers, which answer every download with it.
    if (settings.IsFailure()) return DefaultSportsApis();
    if (settings.Value().HasSportsProvider() || settings.Value().HasBetsProvider())
        return DefaultSportsApis(settings.Value());
    auto today = BrimwoodFramework::Utility::TimeUtils::DateTime::Today();
    date::year_month_day day { date::year { today.Year() }, date::month { unsigned(today.Month()) },
        date::day { unsigned(today.Day()) } };
    auto copy = RedatedReplayCopy(
        ProviderReplay::DefaultRoot(), Platform::Engine::Application::persistentDataPath() + "/replay", day);
    if (copy.IsFailure()) {
        Platform::Engine::Log::Warning("No sports-data provider is configured and the recorded answers cannot be "
                                       "prepared: " + copy.FirstError().MessageText());
        return DefaultSportsApis(settings.Value());
    }
    replay = std::make_unique<ProviderReplay>(copy.Value());
    if (!replay->IsRunning()) {
        Platform::Engine::Log::Warning("No sports-data provider is configured and the replay server did not start.");
        return DefaultSportsApis(settings.Value());
    }
    Platform::Engine::Log::Info("No sports-data provider is configured (" + ProviderSettings::FilePath() +
        "): the providers' recorded answers are served around today from " + copy.Value() + ".");
    return DefaultSportsApis(replay->Settings());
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
    controller->SetSportsApis(SportsApis());

    Shell::BuildAdminScene();
}

} // namespace AdminApp
