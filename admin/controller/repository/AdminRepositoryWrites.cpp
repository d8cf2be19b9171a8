// The admin repository's writes: publishing and deleting matches with the consistency work that follows
// them, tickets, notifications, daily statistics and the bulk deletes. Sections:
//   Matches - Tickets after a match change - Match statistics - Ticket statistics - Tickets - Notifications -
//   Statistics writes and bulk deletes

#include "admin/controller/repository/AdminRepository.h"

#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "admin/controller/repository/RepositorySupport.h"

#include <algorithm>
#include <stdexcept>

namespace AdminApp::Controller::Repository {

using namespace Dtos;
using Detail::CaughtException;
using Detail::Error;
using Detail::IsOnDay;
using Detail::RequireRecord;
using Detail::TitleOnly;

// --- Matches -------------------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::AddOrUpdateClientMatchAsync(
    MatchAdminDtoRef match, CancellationToken cancellationToken)
{
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // Has to run before the loop, which reads match->Id() for each cached match.
        RequireRecord(match);
        MatchAdminDtoRef previous;
        // The loop runs through the whole cache instead of stopping at the first hit, because a
        // second candidate has to be noticed: with two possible previous versions it would be
        // unclear which document the new one replaces.
        for (const auto& cached : _inMemoryMatches) {
            // Example: publishing a match with Id "77" takes over a cached match with Id "x9" and
            // MatchId "77" when both have the same sport. With another sport the equal number
            // belongs to a different fixture and the cached match is left alone.
            const bool isPrevious = cached->Id() == match->Id() ||
                (cached->MatchId() == match->Id() && cached->SportType() == match->SportType());
            if (!isPrevious) continue;
            // Thrown before the first write, so the catch below reports it with database and cache
            // unchanged.
            if (previous) throw std::logic_error("Sequence contains more than one matching element");
            previous = cached;
        }

        // Tickets go first, while the old version is still both stored and cached. If this step
        // fails, publishing again finds the same previous version and runs the ticket step again.
        if (previous) {
            auto tickets = co_await UpdateTicketsAfterChangeAsync(previous, match, cancellationToken);
            if (tickets.IsFailure()) co_return tickets;
        }
        auto written = co_await _writeRepository->AddOrUpdateMatchAsync(match->ToDb(), cancellationToken);
        if (written.IsFailure()) co_return written;
        // A previous version under another Id is another document: left in place, every region would hold two
        // documents for one fixture and the next read of its day would bring the old one back. It goes only
        // once the new one is stored, so a failure in between loses neither.
        if (previous && previous->Id() != match->Id()) {
            auto deleted = co_await _writeRepository->DeleteMatchAsync(previous->Id(), cancellationToken);
            // Returning here leaves the previous version in the cache, so publishing again finds
            // it by its MatchId and tries the deletion once more.
            if (deleted.IsFailure()) co_return deleted;
        }

        // Both are removed because previous may carry another Id than match. An old entry left
        // beside the new one would meet the search above at the next publish and make it throw.
        if (previous) RemoveCachedMatch(previous);
        RemoveCachedMatch(match);
        // The cache has to hold the new version before the two steps below: the statistics are
        // computed from the cached day when that day is loaded, and the announcement counts the
        // matches of the sport in this cache.
        _inMemoryMatches.push_back(match);

        // previous is null for a new match; the callee then recomputes just the day of match.
        auto stats = co_await UpdateMatchesStatsAfterChangeAsync(previous, match, cancellationToken);
        if (stats.IsFailure()) co_return stats;
        // An edit ends here, so correcting a published match never sends an announcement.
        if (previous) co_return Result<>::Success();
        co_return co_await SendNewSportsCategoryNotification(match, cancellationToken);
    } catch (...) {
        co_return Result<>::Failure(
            CaughtException("Error adding or updating match: ", "AddOrUpdateClientMatchAsync had an exception."));
    }
}

// Works from the outside in: tickets, stored document, cache, statistics. The match stays cached
// until its document is deleted, so after a failure in the first two steps the same call can be
// made again and still finds it.
IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::DeleteMatchAsync(
    std::string id, CancellationToken cancellationToken)
{
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // Compares the Id alone; unlike publishing, an equal MatchId does not count as a hit here.
        auto found = std::find_if(_inMemoryMatches.begin(), _inMemoryMatches.end(),
            [&](const MatchAdminDtoRef& cached) { return cached->Id() == id; });
        if (found == _inMemoryMatches.end())
            co_return Result<>::Failure(Error("No match found with Id: " + id, std::nullopt));
        // Keeps its own reference, because other operations may change the cache during the awaits
        // below and leave the iterator invalid.
        const MatchAdminDtoRef match = *found;

        auto tickets = co_await RemoveMatchFromTicketsAsync(id, cancellationToken);
        if (tickets.IsFailure()) co_return tickets;
        auto deleted = co_await _writeRepository->DeleteMatchAsync(id, cancellationToken);
        if (deleted.IsFailure()) co_return deleted;
        // Must come before the statistics, whose unforced read would otherwise still count the
        // deleted match from the cached day.
        RemoveCachedMatch(match);
        co_return co_await RecomputeMatchesStatsAsync(match->LocalDateTime(), false, cancellationToken);
    } catch (...) {
        co_return Result<>::Failure(CaughtException("Error in deleting match: ", "DeleteMatchAsync had an exception."));
    }
}

// --- Tickets after a match change ----------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::UpdateTicketsAfterChangeAsync(
    MatchAdminDtoRef previous, MatchAdminDtoRef current, CancellationToken cancellationToken)
{
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // A version under another Id is another match for the tickets: the previous one leaves them and the
        // new one joins none.
        if (previous->Id() != current->Id())
            co_return co_await RemoveMatchFromTicketsAsync(previous->Id(), cancellationToken);

        // Legacy tickets are completed from the stored matches. As the caller has not written the
        // new version yet, they come back with the old one, and the end days collected below are
        // those from before the change.
        auto read = co_await GetTicketsByMatchIdAsync(current->Id(), cancellationToken);
        if (read.IsFailure()) co_return Result<>::Failure(TitleOnly(read));
        std::vector<DateTime> days;
        for (const auto& ticket : read.Value()) {
            // Taken before the match is replaced, since the replacement can move the end of the
            // period. Example: a ticket ends on 3 May and its last match moves to 5 May; 3 May is
            // noted here, 5 May by StoreChangedTicketsAsync, and both days are recomputed.
            if (!ticket->Matches().empty()) days.push_back(ticket->LocalPeriodEnd());
            // Each ticket gets its own copy: a ticket that appends it must not share it with the others.
            ticket->AddOrUpdateMatch(current->ToTicketMatch());
        }
        // The loop changed the tickets in place through their shared references, so the list that
        // was read now holds the versions to store.
        co_return co_await StoreChangedTicketsAsync(std::move(read).Value(), std::move(days), cancellationToken);
    } catch (...) {
        co_return Result<>::Failure(
            CaughtException("Error updating tickets after match removal: ", "Failed to update tickets."));
    }
}

// Serves both the deletion of a match and a publish that replaces a version under another Id. Both
// callers run it before the match's document is deleted, because legacy tickets are completed from
// the stored matches.
IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::RemoveMatchFromTicketsAsync(
    std::string matchId, CancellationToken cancellationToken)
{
    try {
        cancellationToken.ThrowIfCancellationRequested();
        auto read = co_await GetTicketsByMatchIdAsync(matchId, cancellationToken);
        if (read.IsFailure()) co_return Result<>::Failure(TitleOnly(read));
        std::vector<DateTime> days;
        for (const auto& ticket : read.Value()) {
            if (!ticket->Matches().empty()) days.push_back(ticket->LocalPeriodEnd());
            // May leave the ticket without matches; StoreChangedTicketsAsync then deletes it. Its
            // end day has been noted above, so the statistics of that day still lose the ticket.
            ticket->RemoveMatch(matchId);
        }
        co_return co_await StoreChangedTicketsAsync(std::move(read).Value(), std::move(days), cancellationToken);
    } catch (...) {
        co_return Result<>::Failure(
            CaughtException("Error updating tickets after match removal: ", "Failed to update tickets."));
    }
}

// Has no catch of its own: both callers await it inside their try and turn an exception into their
// failure. The tickets must arrive already changed, as this method just stores them.
IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::StoreChangedTicketsAsync(
    std::vector<TicketAdminDtoRef> tickets, std::vector<DateTime> days, CancellationToken cancellationToken)
{
    // `days` holds the days the tickets ended on before the change, so a ticket that moved to another day,
    // or was emptied and deleted, stops counting on its old day. An emptied ticket's period is the current
    // time, which is no day of its own.
    for (const auto& ticket : tickets) {
        if (ticket->Matches().empty()) {
            auto deleted = co_await _writeRepository->DeleteTicketAsync(ticket->Id(), cancellationToken);
            // A failure here or in the write below also skips the statistics, which are recomputed
            // once all tickets are stored.
            if (deleted.IsFailure()) co_return deleted;
        } else {
            auto written = co_await _writeRepository->AddOrUpdateTicketAsync(ticket->ToDb(), cancellationToken);
            if (written.IsFailure()) co_return written;
            // Added for the tickets that remain. Several tickets may add the same day;
            // RecomputeTicketsStatsAsync removes the repeats.
            days.push_back(ticket->LocalPeriodEnd());
        }
    }
    co_return co_await RecomputeTicketsStatsAsync(std::move(days), cancellationToken);
}

// --- Match statistics ----------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::UpdateMatchesStatsAfterChangeAsync(
    MatchAdminDtoRef previous, MatchAdminDtoRef current, CancellationToken cancellationToken)
{
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // A move within one day, such as from 18:00 to 21:00, skips this block and the day is
        // recomputed once, below.
        if (previous && !IsOnDay(previous->LocalDateTime(), current->LocalDateTime())) {
            // The forced read puts the database's answer in place of the cached day. The caller
            // must therefore have stored the new version, and deleted a previous one under another
            // Id, or the old version would return to the cache and be counted.
            auto oldDay = co_await RecomputeMatchesStatsAsync(previous->LocalDateTime(), true, cancellationToken);
            if (oldDay.IsFailure()) co_return oldDay;
        }
        co_return co_await RecomputeMatchesStatsAsync(current->LocalDateTime(), false, cancellationToken);
    } catch (...) {
        co_return Result<>::Failure(CaughtException("Error updating stats: ", "Failed to update stats."));
    }
}

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::RecomputeMatchesStatsAsync(
    DateTime day, bool forceUpdate, CancellationToken cancellationToken)
{
    // A day not read from the database yet is read now (see GetMatchesByDateAsync), so the record counts the
    // whole day and not just the matches published on it.
    auto read = co_await GetMatchesByDateAsync(day, forceUpdate, cancellationToken);
    // Ends before the write, so a failed read is not mistaken for a day without matches and the
    // stored record keeps its figures.
    if (read.IsFailure()) co_return Result<>::FailureFrom(read);
    // An empty day is written as a record of zeros instead of being skipped; otherwise the record
    // would go on counting the last match after it was deleted or moved away.
    const auto& matches = read.Value();
    auto stats = matches.empty()
        ? std::make_shared<DailyStatsAdminDto>(day, 0, 0, std::vector<SportTypeStatsAdminDtoRef> {})
        : DailyStatsAdminDto::FromMatches(matches);
    co_return co_await AddOrUpdateMatchesStatsAsync(stats, cancellationToken);
}

// --- Ticket statistics ---------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::RecomputeTicketsStatsAsync(
    std::vector<DateTime> days, CancellationToken cancellationToken)
{
    // Example: 5 May 21:00, 3 May 18:00 and 5 May 12:00 become 3 May and 5 May, two recomputations
    // instead of three. The times must be cut off first, and the sort must precede std::unique,
    // which drops equal neighbours only.
    for (auto& day : days) day = day.Date();
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    // With no days, as when no ticket held the match, the loop does nothing and the result is a
    // success.
    for (const auto& day : days) {
        auto updated = co_await UpdateTicketsStatsAsync(day, cancellationToken);
        if (updated.IsFailure()) co_return updated;
    }
    co_return Result<>::Success();
}

// Counts from a fresh database read, since tickets are not cached. Callers must have finished
// their ticket writes and deletions before, or the old state is counted.
IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::UpdateTicketsStatsAsync(
    DateTime day, CancellationToken cancellationToken)
{
    try {
        auto read = co_await GetTicketsByDateAsync(day, cancellationToken);
        if (read.IsFailure()) co_return Result<>::Failure(TitleOnly(read));
        std::vector<TicketAdminDtoRef> ending;
        // The read returns each ticket whose period overlaps the day, but a ticket counts on its
        // end day alone. Example: one running from 3 to 5 May is returned for all three days and
        // kept for 5 May, so it is not counted three times.
        for (const auto& ticket : read.Value())
            if (IsOnDay(ticket->LocalPeriodEnd(), day)) ending.push_back(ticket);
        auto stats = ending.empty()
            ? std::make_shared<TicketsStatsAdminDto>(day, 0, std::vector<LockingTypeStatsAdminDtoRef> {})
            : TicketsStatsAdminDto::FromTickets(ending);
        co_return co_await AddOrUpdateTicketsStatsAsync(stats, cancellationToken);
    } catch (...) {
        co_return Result<>::Failure(CaughtException("Error updating ticket stats: ", "Error updating ticket stats:"));
    }
}

// --- Tickets -------------------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::AddOrUpdateTicketAsync(
    TicketAdminDtoRef ticket, CancellationToken cancellationToken)
{
    // A null ticket is passed on as an empty optional, so the write repository decides the answer,
    // and the code below can use the ticket without a check.
    if (!ticket) co_return co_await _writeRepository->AddOrUpdateTicketAsync(std::nullopt, cancellationToken);
    // The stored version tells the day the ticket counted on until now; its statistics must drop it when the
    // edit moves the ticket to another day.
    auto before = co_await _readRepository->GetTicketByIdAsync(ticket->Id(), cancellationToken);
    // Without the earlier end day the statistics could not be corrected, so a failed read ends the
    // operation before the ticket is written.
    if (before.IsFailure()) co_return Result<>::FailureFrom(before);
    auto written = co_await _writeRepository->AddOrUpdateTicketAsync(ticket->ToDb(), cancellationToken);
    if (written.IsFailure()) co_return written;

    std::vector<DateTime> days { ticket->LocalPeriodEnd() };
    // A ticket stored for the first time has no earlier version and adds no second day. The stored
    // end is in UTC while statistics go by local day: at UTC+2, an end at 23:30 UTC on 3 May is
    // 01:30 on 4 May and belongs to 4 May.
    if (before.Value().HasValue()) days.push_back(before.Value().Value().PeriodEndUtc.ToLocalTime());
    co_return co_await RecomputeTicketsStatsAsync(std::move(days), cancellationToken);
}

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::DeleteTicketAsync(
    std::string id, CancellationToken cancellationToken)
{
    // An empty id is refused by the delete itself, with its own message.
    if (id.empty()) co_return co_await _writeRepository->DeleteTicketAsync(id, cancellationToken);
    // Has to be read before the deletion; afterwards nothing tells which day the ticket ended on.
    auto before = co_await _readRepository->GetTicketByIdAsync(id, cancellationToken);
    if (before.IsFailure()) co_return Result<>::FailureFrom(before);
    auto deleted = co_await _writeRepository->DeleteTicketAsync(id, cancellationToken);
    // For a ticket that was not stored the delete is still attempted and its result is the answer;
    // there is no day to recompute.
    if (deleted.IsFailure() || before.Value().HasNoValue()) co_return deleted;
    co_return co_await RecomputeTicketsStatsAsync(
        { before.Value().Value().PeriodEndUtc.ToLocalTime() }, cancellationToken);
}

// --- Notifications -------------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::AddOrUpdateNotificationAsync(
    NotificationAdminDtoRef notification, CancellationToken cancellationToken)
{
    try {
        std::optional<Common::Database::Domain::Notification> stored;
        if (notification) stored = notification->ToDb();
        auto written = co_await _writeRepository->AddOrUpdateNotificationAsync(stored, cancellationToken);
        if (written.IsFailure()) co_return written;
        // Cached after the write succeeded, so a notification that could not be stored does not
        // show up in later reads. The automatic announcements rely on this entry too: their
        // unforced read finds the latest announcement of a sport through it.
        CacheNotification(notification);
        co_return Result<>::Success();
    } catch (...) {
        co_return Result<>::Failure(CaughtException(
            "Error adding or updating notification: ", "AddOrUpdateNotificationAsync had an exception."));
    }
}

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::DeleteNotificationAsync(
    std::string id, CancellationToken cancellationToken)
{
    try {
        auto found = std::find_if(_inMemoryNotifications.begin(), _inMemoryNotifications.end(),
            [&](const NotificationAdminDtoRef& cached) { return cached->Id() == id; });
        if (found == _inMemoryNotifications.end())
            co_return Result<>::Failure(Error("No notification found with Id: " + id, std::nullopt));
        // Holds the notification itself, because the iterator may no longer be valid once the
        // deletion has been awaited.
        const NotificationAdminDtoRef notification = *found;
        auto deleted = co_await _writeRepository->DeleteNotificationAsync(id, cancellationToken);
        if (deleted.IsFailure()) co_return deleted;
        // Compares the references, not the ids, and does nothing if another operation has taken
        // this entry out in the meantime.
        std::erase(_inMemoryNotifications, notification);
        co_return Result<>::Success();
    } catch (...) {
        co_return Result<>::Failure(
            CaughtException("Error in deleting notification: ", "DeleteNotificationAsync had an exception."));
    }
}

// --- Statistics writes and bulk deletes ----------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::AddOrUpdateMatchesStatsAsync(
    DailyStatsAdminDtoRef stats, CancellationToken cancellationToken)
{
    // Null statistics reach the write repository as an empty optional. An exception from here is
    // caught by the publishing or deleting operation when the call comes through
    // RecomputeMatchesStatsAsync.
    std::optional<Common::Database::Domain::DailyStats> stored;
    if (stats) stored = stats->ToDb();
    co_return co_await _writeRepository->AddOrUpdateMatchesStatsAsync(stored, cancellationToken);
}

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::AddOrUpdateTicketsStatsAsync(
    TicketsStatsAdminDtoRef stats, CancellationToken cancellationToken)
{
    std::optional<Common::Database::Domain::DailyTicketStats> stored;
    if (stats) stored = stats->ToDb();
    co_return co_await _writeRepository->AddOrUpdateTicketsStatsAsync(stored, cancellationToken);
}

// Touches neither the match cache nor tickets and statistics, unlike DeleteMatchAsync. A day that
// is already loaded keeps answering from the cache until it is read with force.
IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::DeleteMatchesBulkAsync(
    std::int32_t days, CancellationToken cancellationToken)
{
    co_return co_await _writeRepository->DeleteMatchesBulkAsync(days, cancellationToken);
}

// The cached notifications stay as they are, so an unforced read can still return what the cache
// held before.
IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::DeleteNotificationsBulkAsync(
    std::int32_t days, CancellationToken cancellationToken)
{
    co_return co_await _writeRepository->DeleteNotificationsBulkAsync(days, cancellationToken);
}

// Recomputes no ticket statistics, in contrast to DeleteTicketAsync; the stored daily records keep
// their figures.
IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::DeleteTicketsBulkAsync(
    std::int32_t days, CancellationToken cancellationToken)
{
    co_return co_await _writeRepository->DeleteTicketsBulkAsync(days, cancellationToken);
}

} // namespace AdminApp::Controller::Repository
