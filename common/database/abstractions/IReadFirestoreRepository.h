#pragma once

// Every query either app makes of Cloud Firestore, answered from the current read database
// (DatabaseUtils::Databases::ReadDatabase, taken at the moment of each read).
//
// Contract of every operation:
// - It never throws. Success carries the records of the documents found (an empty list when nothing
//   matches; for a read by id, Maybe none when the document does not exist, which is not a failure).
// - A failure carries exactly one Error: "<Operation> was canceled." (no message) when the token was found
//   cancelled, or "<Operation> had an exception." with the exception's message. Nothing is retried.
// - The token is tested first, then the arguments, and again only where an operation says so; it is never
//   handed to the database, so a query that has started runs to its end.
// - Every read uses the database's default source (the server when reachable, else its cache).
// - Arguments are copied at the call: the caller's values may go away while the read runs.

#include "common/database/domain/DailyStats.h"
#include "common/database/domain/DailyTicketStats.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/Ticket.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/database/utility/NotificationsFilterInfo.h"
#include "common/database/utility/StatsFilterInfo.h"
#include "framework/utility/functional/Maybe.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Common::Database::Abstractions {

class IReadFirestoreRepository {
public:
    template <class T>
    using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;
    template <class T>
    using Maybe = BrimwoodFramework::Utility::Functional::Maybe::Maybe<T>;
    template <class T>
    using Task = Platform::Tasks::Task<T>;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    virtual ~IReadFirestoreRepository() = default;

    // The newest filterInfo.Count() notifications, newest first; only those of the listed audiences when
    // the list holds any. A count the database refuses (0 or less) ends in the exception outcome.
    virtual Task<Result<std::vector<Domain::Notification>>> GetNotificationsAsync(
        const Utility::NotificationsFilterInfo& filterInfo, CancellationToken cancellationToken) const = 0;

    // The match stored under `id`. An absent or empty id, or one that cannot name a document (a "/" in it,
    // "." or ".."), fails with the exception title before any database is contacted.
    virtual Task<Result<Maybe<Domain::Match>>> GetMatchByIdAsync(
        const std::optional<std::string>& id, CancellationToken cancellationToken) const = 0;

    // The matches of one device-local day: from the day's local midnight (in UTC) for exactly 24 hours, of
    // the listed sports when the list holds any, and only those with VIP predictions when the filter says
    // so. In the database's order for the time range: ascending time, then document id.
    virtual Task<Result<std::vector<Domain::Match>>> GetMatchesAsync(
        const Utility::MatchesFilterInfo& filterInfo, CancellationToken cancellationToken) const = 0;

    // The matches whose stored Id is one of `ids`, asked for in groups of 30 ids one after another (the token
    // is tested before each group). Group by group; within a group by document id. Ids without a document
    // give nothing; no ids give an empty success without any query.
    virtual Task<Result<std::vector<Domain::Match>>> GetMatchesByIdsAsync(
        const std::vector<std::string>& ids, CancellationToken cancellationToken) const = 0;

    // The ticket stored under `id`; the id rules of GetMatchByIdAsync apply.
    virtual Task<Result<Maybe<Domain::Ticket>>> GetTicketByIdAsync(
        const std::optional<std::string>& id, CancellationToken cancellationToken) const = 0;

    // The tickets whose period overlaps the device-local day of `localDate` (the 24 hours from its local
    // midnight), bounds included.
    virtual Task<Result<std::vector<Domain::Ticket>>> GetTicketsByDateAsync(
        DateTime localDate, CancellationToken cancellationToken) const = 0;

    // The tickets that hold the match: FlatMatchIds contains `matchId`. An absent or empty id fails with the
    // exception title before any database is contacted.
    virtual Task<Result<std::vector<Domain::Ticket>>> GetTicketsByMatchIdAsync(
        const std::optional<std::string>& matchId, CancellationToken cancellationToken) const = 0;

    // The statistics documents of every day from the start date to the end date, both included, that exist.
    // The day ids go in groups of 30, eight groups at once, with a pause of 0.3 s (scaled time, cancelled by
    // the token) after each batch of groups. Groups in date order; within a group by document id
    // (dd-MM-yyyy text, so a group that spans two months is not in date order: sort by LocalDateTime where
    // order matters). An end one day before the start gives an empty success; an earlier end fails.
    virtual Task<Result<std::vector<Domain::DailyStats>>> GetMatchesStatsAsync(
        const Utility::StatsFilterInfo& filterInfo, CancellationToken cancellationToken) const = 0;
    virtual Task<Result<std::vector<Domain::DailyTicketStats>>> GetTicketsStatsAsync(
        const Utility::StatsFilterInfo& filterInfo, CancellationToken cancellationToken) const = 0;
};

} // namespace Common::Database::Abstractions
