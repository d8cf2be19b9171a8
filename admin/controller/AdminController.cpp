// The admin controller. Sections:
//   Creation - Pass-through operations - Fixtures from the providers - Daily clean-ups - Sprite lookups

#include "admin/controller/AdminController.h"

#include "admin/controller/localmemory/ImagesUtility.h"
#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/controller/repository/AdminRepository.h"
#include "admin/controller/repository/RepositorySupport.h"
#include "admin/controller/services/CloudServices.h"
#include "admin/controller/utils/TextUtils.h"
#include "common/database/utility/NotificationsFilterInfo.h"
#include "framework/utility/Iso8601.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

namespace AdminApp::Controller {

using Dtos::MatchAdminDtoRef;
using Platform::UI::SpriteRef;
using Repository::Detail::CaughtException;
using Error = BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

namespace {

constexpr std::string_view kDayPattern = "yyyy-MM-dd";

// --- Clean-up dates ---

// The stored text of a last clean-up as a date, read the ways a date is written here: "2026-03-07", or an
// ISO 8601 date and time. Nothing for anything else, which lets the clean-up run again.
std::optional<DateTime> ReadStoredDay(std::string_view text)
{
    const std::string trimmed(Utils::Trim(text));
    if (trimmed.empty()) return std::nullopt;
    if (auto day = DateTime::TryParseExact(trimmed, kDayPattern, DateTimeKind::Local)) return day->Date();
    if (auto time = BrimwoodFramework::Utility::TimeUtils::Iso8601::TryParse(trimmed)) {
        try {
            return time->ToLocalWhenZoned().Date();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Whether the clean-up under `key` already ran today (or on a later day).
bool AlreadyCleanedToday(const std::string& key)
{
    auto stored = ReadStoredDay(Platform::Engine::PlayerPrefs::GetString(key));
    if (!stored || *stored < DateTime::Today()) return false;
    Platform::Engine::Log::Info("Cleanup already performed today.");
    return true;
}

void StoreCleanedToday(const std::string& key)
{
    Platform::Engine::PlayerPrefs::SetString(key, DateTime::Today().ToString(kDayPattern));
    Platform::Engine::PlayerPrefs::Save();
}

constexpr Common::Dtos::SportType kSportsInOrder[] = { Common::Dtos::SportType::Football,
    Common::Dtos::SportType::TableTennis, Common::Dtos::SportType::Tennis, Common::Dtos::SportType::Basketball,
    Common::Dtos::SportType::Volleyball, Common::Dtos::SportType::Baseball, Common::Dtos::SportType::Hockey,
    Common::Dtos::SportType::Handball, Common::Dtos::SportType::Box, Common::Dtos::SportType::NFL };

// Deletes the sport's day cache files dated before `limit`; a name that is not a date, or a file that cannot
// be examined or deleted, is logged and left. Gives the number deleted, or nothing when the folder is missing
// or empty (the sport is then skipped without a log line).
std::optional<int> DeleteOldDayFiles(Common::Dtos::SportType sport, const DateTime& limit)
{
    namespace fs = std::filesystem;
    const fs::path folder = LocalMemory::LocalMemoryUtils::LiveMatchesDownloadFolder(sport);
    std::error_code error;
    if (!fs::is_directory(folder, error)) return std::nullopt;

    std::vector<fs::path> files;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    if (files.empty()) return std::nullopt;

    int deleted = 0;
    for (const auto& file : files) {
        try {
            auto day = DateTime::TryParseExact(file.stem().string(), kDayPattern, DateTimeKind::Local);
            if (!day) {
                Platform::Engine::Log::Error("Invalid file name format: " + file.string());
                continue;
            }
            if (*day < limit) {
                fs::remove(file);
                ++deleted;
            }
        } catch (const std::exception& exception) {
            Platform::Engine::Log::Error("Failed to delete file " + file.string() + ": " + exception.what());
        }
    }
    return deleted;
}

// --- Merging fixtures with published matches ---

// A fixture's identity across the provider and the store: its provider id, sport and start to the tick.
using MatchKey = std::tuple<std::string, Common::Dtos::SportType, DateTime>;

MatchKey KeyOf(const Dtos::MatchAdminDto& match)
{
    return { match.MatchId(), match.SportType(), match.LocalDateTime() };
}

// Puts each published match in place of the fixture with its key. A key held by several fixtures matches
// the first of them; the later ones stay as the provider sent them, with a warning each.
void ReplaceByPublished(std::vector<MatchAdminDtoRef>& working, const std::vector<MatchAdminDtoRef>& published)
{
    std::map<MatchKey, std::size_t> positions;
    for (std::size_t i = 0; i < working.size(); ++i) {
        if (!working[i]) continue;
        auto [at, added] = positions.emplace(KeyOf(*working[i]), i);
        if (!added)
            Platform::Engine::Log::Warning("Duplicate live match " + working[i]->MatchId() + " of " +
                Common::Dtos::EnumName(working[i]->SportType()) + " at " +
                working[i]->LocalDateTime().ToString("yyyy-MM-dd HH:mm:ss") + "; only the first one is matched.");
    }
    for (const auto& match : published) {
        if (!match) continue;
        auto found = positions.find(KeyOf(*match));
        if (found != positions.end()) working[found->second] = match;
    }
}

} // namespace

// --- Creation ------------------------------------------------------------------------------------------------

AdminController::~AdminController() = default;

void AdminController::Awake()
{
    Singleton::Awake();
    // A second controller has just destroyed its own object; it builds nothing.
    if (Instance() != this) return;
    m_cloudServices = std::make_shared<Services::CloudServices>();
    m_adminRepository = std::make_shared<Repository::AdminRepository>(
        m_cloudServices, &LocalMemory::ImagesUtility::LoadMatchImagesAsync);
    m_sportsApi.clear();
}

void AdminController::SetSportsApis(std::vector<SportsApiRef> sportsApis) { m_sportsApi = std::move(sportsApis); }

std::shared_ptr<Services::ICloudServices> AdminController::CloudServicesRef()
{
    if (!m_cloudServices) m_cloudServices = std::make_shared<Services::CloudServices>();
    return m_cloudServices;
}

std::shared_ptr<Repository::IAdminRepository> AdminController::RepositoryRef()
{
    if (!m_adminRepository)
        m_adminRepository = std::make_shared<Repository::AdminRepository>(
            CloudServicesRef(), &LocalMemory::ImagesUtility::LoadMatchImagesAsync);
    return m_adminRepository;
}

Repository::IAdminRepository& AdminController::AdminRepository() { return *RepositoryRef(); }

// --- Pass-through operations ---------------------------------------------------------------------------------
// Each hands back the task of the operation below as it is: its result and any exception reach the caller
// unchanged.

AdminController::Task<AdminController::Result<std::vector<Dtos::NotificationAdminDtoRef>>>
AdminController::GetNotificationsAsync(std::int32_t count, bool forceUpdate, CancellationToken cancellationToken)
{
    return AdminRepository().GetNotificationsAsync(
        Common::Database::Utility::NotificationsFilterInfo(count, std::nullopt), forceUpdate,
        std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<>> AdminController::AddOrUpdateNotificationAsync(
    Dtos::NotificationAdminDtoRef notificationDto, CancellationToken cancellationToken)
{
    return AdminRepository().AddOrUpdateNotificationAsync(std::move(notificationDto), std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<>> AdminController::DeleteNotificationAsync(
    std::string id, CancellationToken cancellationToken)
{
    return AdminRepository().DeleteNotificationAsync(std::move(id), std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<>> AdminController::SendCloudPushNotification(
    Dtos::NotificationAdminDtoRef notification, bool isCloudSaved,
    std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData, CancellationToken token)
{
    return CloudServicesRef()->SendCloudPushNotification(
        std::move(notification), isCloudSaved, std::move(deepLinkingData), std::move(token));
}

AdminController::Task<AdminController::Result<>> AdminController::DeleteMatchAsync(
    std::string id, CancellationToken cancellationToken)
{
    return AdminRepository().DeleteMatchAsync(std::move(id), std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<>> AdminController::AddOrUpdateClientMatchAsync(
    Dtos::MatchAdminDtoRef clientMatch, CancellationToken cancellationToken)
{
    return AdminRepository().AddOrUpdateClientMatchAsync(std::move(clientMatch), std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<std::vector<Dtos::MatchAdminDtoRef>>>
AdminController::GetMatchesByDateAsync(DateTime localDate, bool forceUpdate, CancellationToken cancellationToken)
{
    return AdminRepository().GetMatchesByDateAsync(localDate, forceUpdate, std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<>> AdminController::DeleteTicketAsync(
    std::string id, CancellationToken cancellationToken)
{
    return AdminRepository().DeleteTicketAsync(std::move(id), std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<>> AdminController::AddOrUpdateTicketAsync(
    Dtos::TicketAdminDtoRef ticket, CancellationToken cancellationToken)
{
    return AdminRepository().AddOrUpdateTicketAsync(std::move(ticket), std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<std::vector<Dtos::TicketAdminDtoRef>>>
AdminController::GetTicketsByDateAsync(DateTime localDate, CancellationToken cancellationToken)
{
    return AdminRepository().GetTicketsByDateAsync(localDate, std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<std::vector<Dtos::DailyStatsAdminDtoRef>>>
AdminController::GetMatchesStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo, CancellationToken cancellationToken)
{
    return AdminRepository().GetMatchesStatsAsync(std::move(filterInfo), std::move(cancellationToken));
}

AdminController::Task<AdminController::Result<std::vector<Dtos::TicketsStatsAdminDtoRef>>>
AdminController::GetTicketStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo, CancellationToken cancellationToken)
{
    return AdminRepository().GetTicketsStatsAsync(std::move(filterInfo), std::move(cancellationToken));
}

// --- Fixtures from the providers -----------------------------------------------------------------------------

AdminController::Task<AdminController::Result<std::vector<Dtos::MatchAdminDtoRef>>>
AdminController::GetLiveMatchesAsync(SportType sportType, DateTime localDate, bool forceUpdate,
    bool overrideClientMatches, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<MatchAdminDtoRef>>;
    // What the operation needs is taken before its first wait, so the task does not depend on this object.
    const std::vector<SportsApiRef> providers = m_sportsApi;
    const std::shared_ptr<Repository::IAdminRepository> repository = RepositoryRef();
    try {
        SportsApiRef provider;
        for (const auto& candidate : providers) {
            if (!candidate) continue;
            const auto sports = candidate->SupportedSportTypes();
            if (std::find(sports.begin(), sports.end(), sportType) != sports.end()) {
                provider = candidate;
                break;
            }
        }
        if (!provider)
            co_return Answer::Failure(Error(Common::Dtos::EnumName(sportType) + " is not supported!", std::nullopt));

        auto fetched = co_await provider->GetLiveMatchesAsync(sportType, localDate, forceUpdate, cancellationToken);
        if (fetched.IsFailure()) co_return Answer::FailureFrom(fetched);
        std::vector<MatchAdminDtoRef> working = fetched.Value();

        if (overrideClientMatches) {
            auto read = co_await repository->GetMatchesByDateAsync(localDate, forceUpdate, cancellationToken);
            if (read.IsFailure()) co_return Answer::FailureFrom(read);
            std::vector<MatchAdminDtoRef> published;
            for (const auto& match : read.Value())
                if (match && match->SportType() == sportType &&
                    Repository::Detail::IsOnDay(match->LocalDateTime(), localDate))
                    published.push_back(match);
            if (!working.empty() && !published.empty()) ReplaceByPublished(working, published);
        }

        if (working.empty()) co_return working;

        for (std::size_t first = 0; first < working.size(); first += ImageBatchSize) {
            const std::size_t end = std::min(working.size(), first + ImageBatchSize);
            std::vector<Task<void>> batch;
            batch.reserve(end - first);
            for (std::size_t i = first; i < end; ++i)
                batch.push_back(
                    LocalMemory::ImagesUtility::LoadMatchImagesAsync(sportType, working[i], false, cancellationToken));
            co_await Platform::Tasks::WhenAll(std::move(batch));
        }
        co_return working;
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error retrieving live matches: ", "GetLiveMatchesAsync failed with exception!"));
    }
}

// --- Daily clean-ups -----------------------------------------------------------------------------------------

AdminController::Task<AdminController::Result<>> AdminController::CleanMatchesAsync(CancellationToken cancellationToken)
{
    const std::string key = _matchesLastCleanupDateKey;
    const int days = cleanupDays;
    const auto repository = RepositoryRef();
    if (AlreadyCleanedToday(key)) co_return Result<>::Success();
    try {
        const DateTime limit = DateTime::Today().AddDays(-days);
        for (auto sport : kSportsInOrder) {
            if (auto deleted = DeleteOldDayFiles(sport, limit))
                Platform::Engine::Log::Info(std::to_string(*deleted) + " files deleted in matches cleanup for " +
                    Common::Dtos::EnumName(sport) + ".");
        }
        auto deleted = co_await repository->DeleteMatchesBulkAsync(days, cancellationToken);
        if (deleted.IsFailure()) co_return deleted;
        StoreCleanedToday(key);
        co_return Result<>::Success();
    } catch (...) {
        co_return Result<>::Failure(
            CaughtException("Error cleaning matches: ", "CleanMatchesAsync failed with exception!"));
    }
}

AdminController::Task<AdminController::Result<>> AdminController::CleanNotificationsAsync(
    CancellationToken cancellationToken)
{
    const std::string key = _notificationsLastCleanupDateKey;
    const int days = cleanupDays;
    const auto repository = RepositoryRef();
    try {
        if (AlreadyCleanedToday(key)) co_return Result<>::Success();
        auto deleted = co_await repository->DeleteNotificationsBulkAsync(days, cancellationToken);
        if (deleted.IsFailure()) co_return deleted;
        StoreCleanedToday(key);
        co_return Result<>::Success();
    } catch (...) {
        co_return Result<>::Failure(
            CaughtException("Error cleaning notifications: ", "CleanNotificationsAsync failed with exception!"));
    }
}

AdminController::Task<AdminController::Result<>> AdminController::CleanTicketsAsync(CancellationToken cancellationToken)
{
    const std::string key = _ticketsLastCleanupDateKey;
    const int days = cleanupDays;
    const auto repository = RepositoryRef();
    try {
        if (AlreadyCleanedToday(key)) co_return Result<>::Success();
        auto deleted = co_await repository->DeleteTicketsBulkAsync(days, cancellationToken);
        if (deleted.IsFailure()) co_return deleted;
        StoreCleanedToday(key);
        co_return Result<>::Success();
    } catch (...) {
        co_return Result<>::Failure(
            CaughtException("Error cleaning tickets: ", "CleanTicketsAsync failed with exception!"));
    }
}

// --- Sprite lookups ------------------------------------------------------------------------------------------

namespace {

// The first sprite whose name, normalised by `key`, equals the normalised `wanted`; null for blank text.
template <class Key>
SpriteRef FindByName(const std::vector<SpriteRef>& sprites, const std::optional<std::string>& wanted, Key key)
{
    if (!wanted || Utils::IsNullOrWhiteSpace(*wanted)) return nullptr;
    const std::string target = key(*wanted);
    for (const auto& sprite : sprites)
        if (sprite && key(sprite->name()) == target) return sprite;
    return nullptr;
}

} // namespace

SpriteRef AdminController::SpriteBySportType(Common::Dtos::SportType type) const
{
    return Common::Dtos::SportTypeIcon::Find(iconsBySportType, type);
}

SpriteRef AdminController::SpriteByCountryCode(const std::optional<std::string>& countryCodeIso2Letters) const
{
    return FindByName(countryImages, countryCodeIso2Letters,
        [](std::string_view text) { return Utils::ToLowerAscii(Utils::Trim(text)); });
}

SpriteRef AdminController::SpriteByRegion(const std::optional<std::string>& region) const
{
    return FindByName(
        regionImages, region, [](std::string_view text) { return Utils::ToLowerAscii(Utils::RemoveWhiteSpace(text)); });
}

} // namespace AdminApp::Controller
