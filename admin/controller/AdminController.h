#pragma once

// The admin app's one data facade for its screens, reached as AdminController::Instance(). When its scene
// object is created it builds, and from then on owns, the push-sending service, the admin repository over it
// (with the team-logo loader of the local images) and the ordered list of sports-data providers.
//
// Most operations pass straight through to the repository or the push service and return their result
// unchanged. The controller decides three things itself: which provider answers a sport and how its fixtures
// are merged with the matches already published (GetLiveMatchesAsync), the once-a-day clean-ups of old data
// (CleanMatchesAsync, CleanNotificationsAsync, CleanTicketsAsync), and the sprite lookups for sports,
// countries and regions that records and screens use.
//
// Providers. The controller names no concrete provider: whoever builds the scene installs the list with
// SetSportsApis (the admin app installs the sports-statistics provider, then the betting-events provider, so
// a sport both answer goes to the first). Until then every sport is "not supported".
//
// Clean-ups. Each kind stores the local date of its last successful run, as "yyyy-MM-dd", in the engine's
// key-value settings under its key; a run on a day already done only logs "Cleanup already performed today.".
// A failed run stores nothing, so the next page start tries again.
//
// Sprite names are the scene's convention: a flag is named by the lower-case ISO 3166-1 alpha-2 code ("gb"),
// a region picture by the region's name ("NorthAmerica" or "North America"). The lookups give null (no
// picture) for an empty or missing name and when nothing matches.
//
// Main thread only. An operation's task keeps what it works on (the provider, the repository) alive by
// itself, so it may outlive the scene object; the controller keeps no state per request.

#include "admin/controller/abstractions/ISportsApi.h"
#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "common/database/dtos/SportTypeIcon.h"
#include "common/database/utility/StatsFilterInfo.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/functional/Result.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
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
    template <class T = void>
    using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;
    template <class T>
    using Task = Platform::Tasks::Task<T>;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using SportType = Common::Dtos::SportType;
    using SportsApiRef = std::shared_ptr<ExternalApis::Abstractions::ISportsApi>;

    // Settings keys of the three clean-ups.
    static constexpr std::string_view MatchesLastCleanupDateKey = "MatchesLastCleanupDate";
    static constexpr std::string_view NotificationsLastCleanupDateKey = "NotificationsLastCleanupDate";
    static constexpr std::string_view TicketsLastCleanupDateKey = "TicketsLastCleanupDate";
    // Provider fixtures are given their team logos this many matches at a time.
    static constexpr std::size_t ImageBatchSize = 100;

    // Scene data ---------------------------------------------------------------------------------------------
    // Retention period of the clean-ups, in days: what is older goes.
    int cleanupDays { 35 };
    // One icon per sport; the first entry of a sport wins.
    std::vector<Common::Dtos::SportTypeIcon> iconsBySportType;
    // Flags, each named by a two-letter country code.
    std::vector<Platform::UI::SpriteRef> countryImages;
    // Region pictures, each named by a region name.
    std::vector<Platform::UI::SpriteRef> regionImages;

    ~AdminController() override;

    // --- Providers ---
    // Replaces the providers, in the order they are asked.
    void SetSportsApis(std::vector<SportsApiRef> sportsApis);
    const std::vector<SportsApiRef>& SportsApis() const { return m_sportsApi; }

    // --- Notifications (passed through) ---
    // The newest `count` notifications of every audience.
    Task<Result<std::vector<Dtos::NotificationAdminDtoRef>>> GetNotificationsAsync(
        std::int32_t count, bool forceUpdate, CancellationToken cancellationToken = {});
    Task<Result<>> AddOrUpdateNotificationAsync(
        Dtos::NotificationAdminDtoRef notificationDto, CancellationToken cancellationToken = {});
    Task<Result<>> DeleteNotificationAsync(std::string id, CancellationToken cancellationToken = {});
    Task<Result<>> SendCloudPushNotification(Dtos::NotificationAdminDtoRef notification, bool isCloudSaved,
        std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData, CancellationToken token = {});

    // --- Matches (passed through) ---
    Task<Result<>> DeleteMatchAsync(std::string id, CancellationToken cancellationToken = {});
    Task<Result<>> AddOrUpdateClientMatchAsync(
        Dtos::MatchAdminDtoRef clientMatch, CancellationToken cancellationToken = {});
    Task<Result<std::vector<Dtos::MatchAdminDtoRef>>> GetMatchesByDateAsync(
        DateTime localDate, bool forceUpdate, CancellationToken cancellationToken = {});

    // --- Tickets (passed through) ---
    Task<Result<>> DeleteTicketAsync(std::string id, CancellationToken cancellationToken = {});
    Task<Result<>> AddOrUpdateTicketAsync(Dtos::TicketAdminDtoRef ticket, CancellationToken cancellationToken = {});
    Task<Result<std::vector<Dtos::TicketAdminDtoRef>>> GetTicketsByDateAsync(
        DateTime localDate, CancellationToken cancellationToken = {});

    // --- Fixtures from the providers ---
    // The fixtures of `sportType` on the local day of `localDate` from the first provider that answers the
    // sport (failing with "{0} is not supported!", sport name in place, when none does), in the provider's
    // order. With `overrideClientMatches`, a published match of that sport and day whose MatchId, sport and
    // start (to the tick) equal a fixture's takes the fixture's place; published matches without a fixture
    // are not added. When two fixtures share that key the first one is matched and the later ones are
    // kept as they are, with a warning. Team logos are loaded (not forced) on every returned match, 100 at a
    // time. A provider or repository failure is returned unchanged; an exception becomes
    // "GetLiveMatchesAsync failed with exception!" with its message.
    Task<Result<std::vector<Dtos::MatchAdminDtoRef>>> GetLiveMatchesAsync(SportType sportType, DateTime localDate,
        bool forceUpdate, bool overrideClientMatches, CancellationToken cancellationToken = {});

    // --- Statistics (passed through) ---
    Task<Result<std::vector<Dtos::DailyStatsAdminDtoRef>>> GetMatchesStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo, CancellationToken cancellationToken = {});
    Task<Result<std::vector<Dtos::TicketsStatsAdminDtoRef>>> GetTicketStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo, CancellationToken cancellationToken = {});

    // --- Daily clean-ups ---
    // Once a day: the providers' day cache files dated before today minus cleanupDays (files whose name is
    // not a date stay, logged), then the stored matches older than cleanupDays.
    Task<Result<>> CleanMatchesAsync(CancellationToken cancellationToken = {});
    // Once a day: the stored notifications older than cleanupDays.
    Task<Result<>> CleanNotificationsAsync(CancellationToken cancellationToken = {});
    // Once a day: the stored tickets older than cleanupDays.
    Task<Result<>> CleanTicketsAsync(CancellationToken cancellationToken = {});

    // --- Sprite lookups ---
    // The icon of the first entry of iconsBySportType with that sport.
    Platform::UI::SpriteRef SpriteBySportType(Common::Dtos::SportType type) const;
    // The first flag whose name, trimmed and lower-cased, equals the code trimmed and lower-cased.
    Platform::UI::SpriteRef SpriteByCountryCode(const std::optional<std::string>& countryCodeIso2Letters) const;
    // The first region picture whose name, lower-cased and without any blank, equals the region treated the
    // same way, so "North America" finds "northamerica" and "NorthAmerica".
    Platform::UI::SpriteRef SpriteByRegion(const std::optional<std::string>& region) const;

protected:
    // The singleton's own step first; then the push service, the repository over it and an empty provider
    // list (see SetSportsApis).
    void Awake() override;

private:
    // The repository (and the push service under it), made here when the scene object has not been awoken
    // yet, so a call never finds them missing.
    Repository::IAdminRepository& AdminRepository();
    std::shared_ptr<Repository::IAdminRepository> RepositoryRef();
    std::shared_ptr<Services::ICloudServices> CloudServicesRef();

    std::vector<SportsApiRef> m_sportsApi;
    std::shared_ptr<Repository::IAdminRepository> m_adminRepository;
    std::shared_ptr<Services::ICloudServices> m_cloudServices;
    std::string _matchesLastCleanupDateKey { MatchesLastCleanupDateKey };
    std::string _notificationsLastCleanupDateKey { NotificationsLastCleanupDateKey };
    std::string _ticketsLastCleanupDateKey { TicketsLastCleanupDateKey };
};

} // namespace AdminApp::Controller
