#pragma once

// The only code that changes data in Cloud Firestore: the admin app's writes and deletes of matches,
// tickets and notifications in all seven regional databases, its daily cleanup, and its daily statistics in
// the read database. See IWriteFirestoreRepository for the contract.
//
// The repository holds no state; one instance serves any number of calls, overlapping ones included (their
// writes to the same document land in whichever order the databases receive them). A call owns everything
// it needs, so it runs to its end even when the repository is destroyed before it.
//
// Each public operation runs one regional operation per database (the ...InternalAsync members below),
// started in the order of DatabaseUtils::Databases::Available, each one reaching its database call before
// the next starts, and awaits them all. A regional operation never throws; it yields a Result carrying its
// database, or one Error titled with its own name and the region, after logging:
//   "<Region operation> - Canceled on region <Region>." (information), or
//   "<Region operation> - Error on region <Region>: <message>" (error).

#include "common/database/abstractions/IWriteFirestoreRepository.h"
#include "common/database/utility/DatabaseModel.h"

namespace Common::Database {

class WriteFirestoreRepository : public Abstractions::IWriteFirestoreRepository {
public:
    WriteFirestoreRepository() = default;

    // --- Notifications ---
    Task AddOrUpdateNotificationAsync(
        const std::optional<Domain::Notification>& notification, CancellationToken cancellationToken) const override;
    Task DeleteNotificationAsync(
        const std::optional<std::string>& id, CancellationToken cancellationToken) const override;
    Task DeleteNotificationsBulkAsync(std::int32_t days, CancellationToken cancellationToken) const override;

    // --- Matches ---
    Task AddOrUpdateMatchAsync(
        const std::optional<Domain::Match>& match, CancellationToken cancellationToken) const override;
    Task DeleteMatchAsync(const std::optional<std::string>& id, CancellationToken cancellationToken) const override;
    Task DeleteMatchesBulkAsync(std::int32_t days, CancellationToken cancellationToken) const override;

    // --- Tickets ---
    Task AddOrUpdateTicketAsync(
        const std::optional<Domain::Ticket>& ticket, CancellationToken cancellationToken) const override;
    Task DeleteTicketAsync(const std::optional<std::string>& id, CancellationToken cancellationToken) const override;
    Task DeleteTicketsBulkAsync(std::int32_t days, CancellationToken cancellationToken) const override;

    // --- Daily statistics ---
    Task AddOrUpdateMatchesStatsAsync(
        const std::optional<Domain::DailyStats>& stats, CancellationToken cancellationToken) const override;
    Task AddOrUpdateTicketsStatsAsync(
        const std::optional<Domain::DailyTicketStats>& stats, CancellationToken cancellationToken) const override;

private:
    using RegionResult = BrimwoodFramework::Utility::Functional::Result::Result<Utility::DatabaseModel>;
    using RegionTask = Platform::Tasks::Task<RegionResult>;

    // --- One region each ---
    // Set with merge, or delete, of one document. The titles of the deletes of matches and tickets and of
    // the writes have no final full stop; that of the notification delete has one.
    static RegionTask AddOrUpdateNotificationInternalAsync(
        Utility::DatabaseModel database, Domain::Notification notification, CancellationToken cancellationToken);
    static RegionTask DeleteNotificationInternalAsync(
        Utility::DatabaseModel database, std::string id, CancellationToken cancellationToken);
    static RegionTask AddOrUpdateMatchInternalAsync(
        Utility::DatabaseModel database, Domain::Match match, CancellationToken cancellationToken);
    static RegionTask DeleteMatchInternalAsync(
        Utility::DatabaseModel database, std::string id, CancellationToken cancellationToken);
    static RegionTask AddOrUpdateTicketInternalAsync(
        Utility::DatabaseModel database, Domain::Ticket ticket, CancellationToken cancellationToken);
    static RegionTask DeleteTicketInternalAsync(
        Utility::DatabaseModel database, std::string id, CancellationToken cancellationToken);

    // Pages of 150 documents older than the threshold, each deleted in one batch; the token is tested
    // before each page. On success the region logs
    //   "Deleted <count> <matches|notifications|tickets> older than <threshold> in batches from <Region>."
    // A failure keeps the pages deleted before it and logs no count. Titles end with a full stop.
    static RegionTask DeleteNotificationsBulkInternalAsync(
        Utility::DatabaseModel database, std::int32_t days, CancellationToken cancellationToken);
    static RegionTask DeleteMatchesBulkInternalAsync(
        Utility::DatabaseModel database, std::int32_t days, CancellationToken cancellationToken);
    static RegionTask DeleteTicketsBulkInternalAsync(
        Utility::DatabaseModel database, std::int32_t days, CancellationToken cancellationToken);

    // Set with merge of the day's document; titles without a final full stop.
    static RegionTask AddOrUpdateMatchStatsInternalAsync(
        Utility::DatabaseModel database, Domain::DailyStats stats, CancellationToken cancellationToken);
    static RegionTask AddOrUpdateTicketStatsInternalAsync(
        Utility::DatabaseModel database, Domain::DailyTicketStats stats, CancellationToken cancellationToken);
};

} // namespace Common::Database
