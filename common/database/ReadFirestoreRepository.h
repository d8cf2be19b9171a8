#pragma once

// The repository that answers the apps' reads of Cloud Firestore, always from the current read database
// (DatabaseUtils::Databases::ReadDatabase, taken at the moment of each read). See IReadFirestoreRepository
// for the contract of the reads.
//
// This header also holds how the client obtains its instance: CreateAsync chooses the read region first.
// The admin side constructs the repository directly, so it reads from Europe.
//
// The repository holds no state; one instance serves any number of calls, overlapping ones included. A read
// owns everything it needs, so it runs to its end even when the repository is destroyed before it.

#include "common/database/abstractions/IReadFirestoreRepository.h"
#include "common/database/utility/DatabaseModel.h"
#include "common/database/utility/DatabaseRegion.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <optional>

namespace Common::Database {

class ReadFirestoreRepository : public Abstractions::IReadFirestoreRepository {
public:
    ReadFirestoreRepository() = default;

    // --- Creation with a region choice ---
    // Chooses the read database, then yields a new repository:
    // - a preferred region is used as it is, and nothing is read from or written to the stored settings;
    // - else a remembered region that is still valid (DatabaseUtils::Databases::LastReadDatabaseRegion) is
    //   used, without renewing its date;
    // - else every database of Available is probed at once and the first probe to finish decides, whatever
    //   its outcome: a success makes its region the read database and remembers it ("Fastest db region: "
    //   and the coloured region name is logged); a failure leaves the read database as it is (Europe on a
    //   fresh start) and remembers nothing, so the next start probes again. The other probes run on to their
    //   end and still log; their results are ignored.
    // Probe failures never fail the task; only an unexpected error (as in making the database clients) does.
    static Platform::Tasks::Task<std::unique_ptr<ReadFirestoreRepository>> CreateAsync(
        std::optional<Utility::DatabaseRegion> preferredRegion = std::nullopt);

    // --- Reads (IReadFirestoreRepository) ---
    Task<Result<std::vector<Domain::Notification>>> GetNotificationsAsync(
        const Utility::NotificationsFilterInfo& filterInfo, CancellationToken cancellationToken) const override;
    Task<Result<Maybe<Domain::Match>>> GetMatchByIdAsync(
        const std::optional<std::string>& id, CancellationToken cancellationToken) const override;
    Task<Result<std::vector<Domain::Match>>> GetMatchesAsync(
        const Utility::MatchesFilterInfo& filterInfo, CancellationToken cancellationToken) const override;
    Task<Result<std::vector<Domain::Match>>> GetMatchesByIdsAsync(
        const std::vector<std::string>& ids, CancellationToken cancellationToken) const override;
    Task<Result<Maybe<Domain::Ticket>>> GetTicketByIdAsync(
        const std::optional<std::string>& id, CancellationToken cancellationToken) const override;
    Task<Result<std::vector<Domain::Ticket>>> GetTicketsByDateAsync(
        DateTime localDate, CancellationToken cancellationToken) const override;
    Task<Result<std::vector<Domain::Ticket>>> GetTicketsByMatchIdAsync(
        const std::optional<std::string>& matchId, CancellationToken cancellationToken) const override;
    Task<Result<std::vector<Domain::DailyStats>>> GetMatchesStatsAsync(
        const Utility::StatsFilterInfo& filterInfo, CancellationToken cancellationToken) const override;
    Task<Result<std::vector<Domain::DailyTicketStats>>> GetTicketsStatsAsync(
        const Utility::StatsFilterInfo& filterInfo, CancellationToken cancellationToken) const override;

private:
    // Asks the database for one document of "latency" from the server only, and says whether it answered
    // with one. Never throws: an empty collection or an error is a failed result (and a log line).
    static Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<Utility::DatabaseModel>>
    PingDatabaseAsync(Utility::DatabaseModel db);
};

} // namespace Common::Database
