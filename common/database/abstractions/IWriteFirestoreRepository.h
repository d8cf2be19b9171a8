#pragma once

// Every change the admin app makes to Cloud Firestore.
//
// Matches, tickets and notifications (writes, deletes, bulk deletes) go to all seven regional databases of
// DatabaseUtils::Databases::Available at once; the call ends when every region has finished. Daily
// statistics go to the current read database only.
//
// Contract of every operation:
// - It never throws; it yields a plain Result.
// - Success: every database written to acknowledged the change.
// - A failure of one or more regions carries the single Error of the first failed region in list order
//   (Europe first): "<Region operation> had an exception for <Region>" (some with a final full stop) with the
//   database's message, or "<Region operation> was canceled for <Region>." Every region has finished its own
//   attempt by then and the regions that succeeded keep the change; nothing is undone or retried, so the
//   caller writes again to bring the regions back in line. The other failed regions are only in the log.
// - A failure of the operation itself (a cancelled token at the call, a bad argument) is titled
//   "<Operation> was canceled." or "<Operation> had an exception." and no database was contacted.
// - The token is tested at the call (before the argument) and, by the bulk deletes, before each page.
//   Database calls are not cancelled: once under way they run to their end.
// - Arguments are copied at the call.
//
// Writes are merge writes: every field of the record is written, nested maps are merged key by key, arrays
// are replaced whole, and stored fields and map keys that the record lacks stay as they are.

#include "common/database/domain/DailyStats.h"
#include "common/database/domain/DailyTicketStats.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/Ticket.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Common::Database::Abstractions {

class IWriteFirestoreRepository {
public:
    using Result = BrimwoodFramework::Utility::Functional::Result::Result<>;
    using Task = Platform::Tasks::Task<Result>;
    using CancellationToken = Platform::Tasks::CancellationToken;

    virtual ~IWriteFirestoreRepository() = default;

    // --- Notifications ---
    // Writes the notification under its Id in every region. No notification: "Value cannot be null." failure.
    virtual Task AddOrUpdateNotificationAsync(
        const std::optional<Domain::Notification>& notification, CancellationToken cancellationToken) const = 0;
    // Deletes the notification `id` in every region (a missing document deletes fine). An absent or empty id
    // fails with the argument-missing message.
    virtual Task DeleteNotificationAsync(
        const std::optional<std::string>& id, CancellationToken cancellationToken) const = 0;
    // Deletes, in every region, the notifications whose UniversalDateTime lies before the threshold: 00:00
    // UTC of the UTC date of (today's local midnight, in UTC, less `days` days). Pages of 150, each a batch
    // committed before the next page is read, so pages deleted before a failure stay deleted. Each region
    // logs how many it deleted. A negative `days` deletes nothing and fails: only data of today and older
    // may go.
    virtual Task DeleteNotificationsBulkAsync(std::int32_t days, CancellationToken cancellationToken) const = 0;

    // --- Matches ---
    virtual Task AddOrUpdateMatchAsync(
        const std::optional<Domain::Match>& match, CancellationToken cancellationToken) const = 0;
    // An absent or empty id fails with "Id cannot be null or empty.".
    virtual Task DeleteMatchAsync(const std::optional<std::string>& id, CancellationToken cancellationToken) const = 0;
    // As DeleteNotificationsBulkAsync, on the matches' UniversalDateTime.
    virtual Task DeleteMatchesBulkAsync(std::int32_t days, CancellationToken cancellationToken) const = 0;

    // --- Tickets ---
    virtual Task AddOrUpdateTicketAsync(
        const std::optional<Domain::Ticket>& ticket, CancellationToken cancellationToken) const = 0;
    // An absent or empty id fails with "Id cannot be null or empty.".
    virtual Task DeleteTicketAsync(const std::optional<std::string>& id, CancellationToken cancellationToken) const = 0;
    // As DeleteNotificationsBulkAsync, on the tickets' PeriodEndUtc (whatever their start).
    virtual Task DeleteTicketsBulkAsync(std::int32_t days, CancellationToken cancellationToken) const = 0;

    // --- Daily statistics (the read database only) ---
    // Writes the record under its Id in "daily-stats" of the read database at the time of the call. A
    // failure of that database is returned as it is; it is not retried elsewhere.
    virtual Task AddOrUpdateMatchesStatsAsync(
        const std::optional<Domain::DailyStats>& stats, CancellationToken cancellationToken) const = 0;
    // The same in "daily-ticket-stats".
    virtual Task AddOrUpdateTicketsStatsAsync(
        const std::optional<Domain::DailyTicketStats>& stats, CancellationToken cancellationToken) const = 0;
};

} // namespace Common::Database::Abstractions
