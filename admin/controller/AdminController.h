#pragma once

// The admin app's data facade for its screens, reached as AdminController::Instance(). This part holds the
// pictures the records and screens show beside matches and competitions, set in the scene, the three lookups
// over them, and the statistics reads of the repository it owns.
//
// Sprite names are the scene's convention: a flag is named by the lower-case ISO 3166-1 alpha-2 code ("gb"),
// a region picture by the region's name ("NorthAmerica" or "North America"). The lookups give null (no
// picture) for an empty or missing name and when nothing matches.

#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "common/database/dtos/SportTypeIcon.h"
#include "common/database/utility/StatsFilterInfo.h"
#include "framework/utility/functional/Result.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AdminApp::Controller {

namespace Repository {
class IAdminRepository;
}
namespace Services {
class ICloudServices;
}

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

    // --- Statistics (the repository's reads, passed through unchanged) ---
    Platform::Tasks::Task<
        BrimwoodFramework::Utility::Functional::Result::Result<std::vector<Dtos::DailyStatsAdminDtoRef>>>
    GetMatchesStatsAsync(Common::Database::Utility::StatsFilterInfo filterInfo,
        Platform::Tasks::CancellationToken cancellationToken = {});
    Platform::Tasks::Task<
        BrimwoodFramework::Utility::Functional::Result::Result<std::vector<Dtos::TicketsStatsAdminDtoRef>>>
    GetTicketStatsAsync(Common::Database::Utility::StatsFilterInfo filterInfo,
        Platform::Tasks::CancellationToken cancellationToken = {});

    ~AdminController() override;

private:
    // The push-sending service and the repository, made at the first call that needs them and owned from
    // then on.
    Repository::IAdminRepository& AdminRepository();

    std::shared_ptr<Services::ICloudServices> m_cloudServices;
    std::shared_ptr<Repository::IAdminRepository> m_adminRepository;
};

} // namespace AdminApp::Controller
