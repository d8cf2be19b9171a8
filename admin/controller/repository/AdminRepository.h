#pragma once

// The admin app's one access path to the cloud database: reads and writes of matches, tickets,
// notifications and daily statistics over the read and write repositories, in the admin records' form, with
// two in-memory caches so the screens can switch days and pages without reading again. The controller
// creates it and is its only caller.
//
// Caches. The match cache holds client matches of any days: every day read from the database and every match
// published through this repository. A day counts as cached only once it has been read from the database;
// until then the matches published on it are in the cache but a read of the day still asks the database, so
// neither the screens nor the statistics ever take one published match for a whole day. A forced read
// replaces the day's matches. The notification cache holds every notification read or written; a forced read
// replaces the ones it fetched. Matches read by id, tickets and statistics are never cached. Both caches live
// as long as the repository; nothing else empties them.
//
// Consistency. Publishing or deleting a match keeps the rest of the database in line with it: every ticket
// holding the match is rewritten (or deleted when left empty), the ticket statistics of each day a changed
// ticket ended on before or ends on after the change are recomputed, and the match statistics of the match's
// old and new day. Publishing or deleting a ticket recomputes the ticket statistics of its old and new end
// day. A new match may also be announced with a push notification for its sport (see
// SportNotificationsSettings). Changes are made one after another and never rolled back: a failure part-way
// leaves the earlier changes in place and is reported.
//
// Failures. No operation throws for a failure of the database: a failed read or write of the repositories
// below comes back as its first error. The operations with their own catch (the reads, match publishing and
// deletion, the notification writes) turn any exception, a requested cancellation included, into their own
// failure, titled "<Operation> had an exception." with the exception's message, after logging it as an
// error. The plain forwards (the ticket and statistics writes and the bulk deletes) let an exception fault
// the task instead.
//
// Main thread only; the awaits of one operation interleave with other operations and the caches take no lock.
// The repository must outlive the tasks it started.
//
// The operations are spread over three sources: AdminRepository.cpp (creation, caches and reads),
// AdminRepositoryWrites.cpp (publishing and consistency) and AdminRepositorySportNotifications.cpp.

#include "admin/controller/repository/IAdminRepository.h"
#include "admin/controller/repository/MatchImagesLoader.h"
#include "admin/controller/services/ICloudServices.h"
#include "common/database/abstractions/IReadFirestoreRepository.h"
#include "common/database/abstractions/IWriteFirestoreRepository.h"

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace AdminApp::Controller::Repository {

class AdminRepository final : public IAdminRepository {
public:
    // Empty caches, and a read and a write repository of its own (reading from the current read database).
    // `imagesLoader` puts team logos on the matches the reads return; without one the matches keep the icons
    // they have.
    explicit AdminRepository(
        std::shared_ptr<Services::ICloudServices> cloudServices, MatchImagesLoader imagesLoader = {});
    AdminRepository(const AdminRepository&) = delete;
    AdminRepository& operator=(const AdminRepository&) = delete;

    // --- Notifications ---
    // The newest filterInfo.Count() notifications, newest first. Answered from the cache when not forced and
    // the cache holds at least that many; otherwise the database is read with the same filter, its answer
    // replaces the cached notifications of the same ids, and the cache answers.
    Task<Result<std::vector<Dtos::NotificationAdminDtoRef>>> GetNotificationsAsync(
        NotificationsFilterInfo filterInfo, bool forceUpdate, CancellationToken cancellationToken) override;
    // Writes it in every region; on success it replaces the cached notification of the same id (or joins the
    // cache).
    Task<Result<>> AddOrUpdateNotificationAsync(
        Dtos::NotificationAdminDtoRef notification, CancellationToken cancellationToken) override;
    // Only a cached notification can be deleted: another id fails with "No notification found with Id: <id>"
    // before any database is contacted. On success it leaves the cache.
    Task<Result<>> DeleteNotificationAsync(std::string id, CancellationToken cancellationToken) override;
    Task<Result<>> DeleteNotificationsBulkAsync(std::int32_t days, CancellationToken cancellationToken) override;

    // --- Matches ---
    // Every match of the local day of `localDate`, with team logos loaded again (forced) on each one. From the
    // cache when the day is cached and not forced; otherwise from the database, whose answer replaces the
    // day's cached matches (and any cached match with a fetched id).
    Task<Result<std::vector<Dtos::MatchAdminDtoRef>>> GetMatchesByDateAsync(
        DateTime localDate, bool forceUpdate, CancellationToken cancellationToken) override;
    // Publishes a new or edited match and brings tickets, statistics and the cache in line (see the class
    // comment). The previous version is the cached match with the same Id, or with a MatchId equal to this
    // match's Id and the same sport; one found under another Id is removed from every ticket and its stored
    // document deleted, so no region keeps two documents for one fixture. A new match answers with the
    // outcome of its automatic announcement: a failed announcement fails the publish although the match is
    // stored (publishing again then counts as an edit).
    Task<Result<>> AddOrUpdateClientMatchAsync(
        Dtos::MatchAdminDtoRef match, CancellationToken cancellationToken) override;
    // Deletes a cached match everywhere, after removing it from its tickets, and recomputes its day's
    // statistics. An id not in the cache fails with "No match found with Id: <id>" and touches nothing.
    Task<Result<>> DeleteMatchAsync(std::string id, CancellationToken cancellationToken) override;
    Task<Result<>> DeleteMatchesBulkAsync(std::int32_t days, CancellationToken cancellationToken) override;

    // --- Tickets ---
    // The tickets whose period overlaps the local day of `localDate`, legacy ones completed from the stored
    // matches (not written back).
    Task<Result<std::vector<Dtos::TicketAdminDtoRef>>> GetTicketsByDateAsync(
        DateTime localDate, CancellationToken cancellationToken) override;
    // Writes it in every region, then recomputes the ticket statistics of the end day it had before (when it
    // was stored already) and of its new end day.
    Task<Result<>> AddOrUpdateTicketAsync(Dtos::TicketAdminDtoRef ticket, CancellationToken cancellationToken) override;
    // Deletes it in every region, then recomputes the ticket statistics of the day it ended on.
    Task<Result<>> DeleteTicketAsync(std::string id, CancellationToken cancellationToken) override;
    Task<Result<>> DeleteTicketsBulkAsync(std::int32_t days, CancellationToken cancellationToken) override;

    // --- Statistics ---
    // The daily records of every day of the period that has one.
    Task<Result<std::vector<Dtos::DailyStatsAdminDtoRef>>> GetMatchesStatsAsync(
        StatsFilterInfo filterInfo, CancellationToken cancellationToken) override;
    Task<Result<std::vector<Dtos::TicketsStatsAdminDtoRef>>> GetTicketsStatsAsync(
        StatsFilterInfo filterInfo, CancellationToken cancellationToken) override;

    // --- Further reads ---
    // The cached matches among `ids` first (in cache order), then the others as the database gives them;
    // the latter are not cached. Team logos are loaded (forced) on all.
    Task<Result<std::vector<Dtos::MatchAdminDtoRef>>> GetMatchesByIdsAsync(
        std::vector<std::string> ids, CancellationToken cancellationToken);
    // The tickets that hold the match, legacy ones completed as by GetTicketsByDateAsync.
    Task<Result<std::vector<Dtos::TicketAdminDtoRef>>> GetTicketsByMatchIdAsync(
        std::string matchId, CancellationToken cancellationToken);

    // --- Statistics writes (the read database only) ---
    Task<Result<>> AddOrUpdateMatchesStatsAsync(Dtos::DailyStatsAdminDtoRef stats, CancellationToken cancellationToken);
    Task<Result<>> AddOrUpdateTicketsStatsAsync(
        Dtos::TicketsStatsAdminDtoRef stats, CancellationToken cancellationToken);

private:
    // --- Caches ---
    std::vector<Dtos::MatchAdminDtoRef> CachedMatchesOfDay(const DateTime& day) const;
    // Puts a day just read in place of the day's cached matches and of any cached match with a fetched id.
    void ReplaceCachedDay(const DateTime& day, const std::vector<Dtos::MatchAdminDtoRef>& fetched);
    void RemoveCachedMatch(const Dtos::MatchAdminDtoRef& match);
    // The cache newest first, at most `count`.
    std::vector<Dtos::NotificationAdminDtoRef> NewestCachedNotifications(std::int32_t count) const;
    void CacheNotification(const Dtos::NotificationAdminDtoRef& notification);

    // --- Reading helpers ---
    // Team logos of every match, in batches of 100 loads awaited together.
    Task<void> LoadMatchImagesAsync(std::vector<Dtos::MatchAdminDtoRef> matches, CancellationToken cancellationToken);
    // Converts stored tickets and completes the legacy ones. Only the legacy ticket matches are rebuilt from
    // their stored matches; the complete ones are kept as they are, so no prediction of theirs is lost.
    Task<Result<std::vector<Dtos::TicketAdminDtoRef>>> CompleteLegacyTicketsAsync(
        std::vector<Common::Database::Domain::Ticket> stored, CancellationToken cancellationToken);

    // --- Consistency steps of publishing and deleting a match ---
    // Puts the new version into every ticket holding the match (or, for a version under another Id, takes the
    // previous one out of them), then recomputes the ticket statistics of the days concerned.
    Task<Result<>> UpdateTicketsAfterChangeAsync(
        Dtos::MatchAdminDtoRef previous, Dtos::MatchAdminDtoRef current, CancellationToken cancellationToken);
    // Removes the match from every ticket holding it, deleting tickets left empty, then recomputes the ticket
    // statistics of the days concerned.
    Task<Result<>> RemoveMatchFromTicketsAsync(std::string matchId, CancellationToken cancellationToken);
    // Writes each ticket that still has matches and deletes each one left empty, stopping at the first
    // failure, then recomputes the ticket statistics of `days` and of the new end days of the written ones.
    Task<Result<>> StoreChangedTicketsAsync(
        std::vector<Dtos::TicketAdminDtoRef> tickets, std::vector<DateTime> days, CancellationToken cancellationToken);
    // The match statistics of the previous version's day (read forced) when it moved, then of the new day.
    Task<Result<>> UpdateMatchesStatsAfterChangeAsync(
        Dtos::MatchAdminDtoRef previous, Dtos::MatchAdminDtoRef current, CancellationToken cancellationToken);
    // The day's match statistics from its matches, dated that day even when none are left.
    Task<Result<>> RecomputeMatchesStatsAsync(DateTime day, bool forceUpdate, CancellationToken cancellationToken);
    // The ticket statistics of each distinct day, earliest first; the first failure ends it.
    Task<Result<>> RecomputeTicketsStatsAsync(std::vector<DateTime> days, CancellationToken cancellationToken);
    // The statistics of the tickets ending on the day, dated that day even when none are left.
    Task<Result<>> UpdateTicketsStatsAsync(DateTime day, CancellationToken cancellationToken);

    // --- Automatic per-sport notifications ---
    // Announces the new match's sport when enough matches of that sport have been published on its day since
    // the last announcement, at most once every four hours per sport.
    Task<Result<>> SendNewSportsCategoryNotification(
        Dtos::MatchAdminDtoRef addedMatch, CancellationToken cancellationToken);

    std::unique_ptr<Common::Database::Abstractions::IReadFirestoreRepository> _readRepository;
    std::unique_ptr<Common::Database::Abstractions::IWriteFirestoreRepository> _writeRepository;
    std::shared_ptr<Services::ICloudServices> _cloudServices;
    MatchImagesLoader _imagesLoader;
    std::vector<Dtos::MatchAdminDtoRef> _inMemoryMatches;
    std::vector<Dtos::NotificationAdminDtoRef> _inMemoryNotifications;
    // The local days (at midnight) read from the database into the match cache.
    std::set<DateTime> _loadedDays;
};

} // namespace AdminApp::Controller::Repository
