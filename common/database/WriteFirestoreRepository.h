#pragma once

// The only code that changes data in Cloud Firestore: the admin app's writes and deletes of matches,
// tickets and notifications in all seven regional databases, its daily cleanup, and its daily statistics in
// the read database. See IWriteFirestoreRepository for the contract.
//
// The repository holds no state; one instance serves any number of calls, overlapping ones included (their
// writes to the same document land in whichever order the databases receive them). A call owns everything
// it needs, so it runs to its end even when the repository is destroyed before it.
//
// Each public operation runs one regional operation per database, started in the order of
// DatabaseUtils::Databases::Available, each one reaching its database call before the next starts, and
// awaits them all. One template per kind of operation (add or update, delete, bulk delete) serves every
// collection from a small table per record type (the source's CollectionTexts): its collection, the names
// of its regional operations (AddOrUpdateMatchInternalAsync, DeleteMatchInternalAsync,
// DeleteMatchesBulkInternalAsync, ...) and its texts. A regional operation never throws; it yields a Result
// carrying its database, or one Error titled with its own name and the region, after logging:
//   "<Region operation> - Canceled on region <Region>." (information), or
//   "<Region operation> - Error on region <Region>: <message>" (error).
//
// Known and kept: a fan-out to the seven databases is not atomic across them. Each database applies its
// write whole or not at all, but nothing spans databases: a failure, or the process being killed between
// two regions' commits, leaves some regions with the change and others without it until the next write
// (a bulk delete can likewise stop after some pages of some regions). The caller sees the first failed
// region's error and may simply write again.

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
};

} // namespace Common::Database
