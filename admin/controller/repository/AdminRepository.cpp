// The admin repository: creation, the two caches, and every read. Sections:
//   Creation - Caches - Notifications - Matches - Team logos - Tickets and legacy completion - Statistics

#include "admin/controller/repository/AdminRepository.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/RecordCopies.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "admin/controller/repository/RepositorySupport.h"
#include "common/database/ReadFirestoreRepository.h"
#include "common/database/WriteFirestoreRepository.h"
#include "common/database/utility/MatchesFilterInfo.h"

#include <algorithm>

namespace AdminApp::Controller::Repository {

using namespace Dtos;
using Detail::CaughtException;
using Detail::IsOnDay;

namespace {

constexpr std::size_t kImageBatchSize = 100;

// Exact comparison by linear search, called inside loops over matches and predictions, so its cost
// grows with both lists.
bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One match with a non-empty list of old prediction ids is enough to mark the whole ticket. An
// absent list and an empty one both count as nothing to complete.
bool NeedsCompleting(const TicketAdminDto& ticket)
{
    return std::any_of(ticket.Matches().begin(), ticket.Matches().end(), [](const TicketMatchAdminDtoRef& match) {
        return match->OldPredictionIds() && !match->OldPredictionIds()->empty();
    });
}

// A legacy ticket match rebuilt from its stored match: everything the match holds, with only the predictions
// the ticket had selected (in the match's order).
TicketMatchAdminDtoRef RebuildTicketMatch(const MatchAdminDto& match, const TicketMatchAdminDto& legacy)
{
    // The list is dereferenced without a test, so this may only be called for a ticket match that
    // has one. CompleteLegacyTicketsAsync passes only matches for which IsLegacy holds.
    const auto& selectedIds = *legacy.OldPredictionIds();
    std::vector<TicketPredictionAdminDtoRef> selected;
    // With predictions A, B, C in the match and C, A selected, the result is A, C. A selected id
    // the match no longer has is left out, and a match without a prediction list gives an empty
    // selection.
    if (match.Predictions())
        for (const auto& prediction : *match.Predictions())
            if (prediction && Contains(selectedIds, prediction->Id()))
                selected.push_back(prediction->ToTicketPrediction());
    // The competition and teams are cloned because the match may be the cached object; sharing
    // them would let a later change to that match show up in the ticket.
    return std::make_shared<TicketMatchAdminDto>(match.Id(), match.LocalDateTime(),
        Dtos::Detail::CloneOrNull(match.Competition()), match.SportType(), Dtos::Detail::CloneOrNull(match.TeamOne()),
        Dtos::Detail::CloneOrNull(match.TeamTwo()), std::move(selected));
}

} // namespace

// --- Creation ------------------------------------------------------------------------------------------------

AdminRepository::AdminRepository(
    std::shared_ptr<Services::ICloudServices> cloudServices, MatchImagesLoader imagesLoader)
    : _readRepository(std::make_unique<Common::Database::ReadFirestoreRepository>())
    , _writeRepository(std::make_unique<Common::Database::WriteFirestoreRepository>())
    , _cloudServices(std::move(cloudServices))
    , _imagesLoader(std::move(imagesLoader))
{
}

// --- Caches --------------------------------------------------------------------------------------------------

std::vector<MatchAdminDtoRef> AdminRepository::CachedMatchesOfDay(const DateTime& day) const
{
    // The handles returned are the cached objects themselves, so a change made through one is seen
    // by everyone holding that match. An empty answer does not tell whether the day was ever
    // loaded.
    std::vector<MatchAdminDtoRef> matches;
    for (const auto& match : _inMemoryMatches)
        if (IsOnDay(match->LocalDateTime(), day)) matches.push_back(match);
    return matches;
}

void AdminRepository::ReplaceCachedDay(const DateTime& day, const std::vector<MatchAdminDtoRef>& fetched)
{
    // Two kinds of entry go: those cached on this day, and those fetched again under the same id.
    // The second covers a match that moved: if match 7 was cached on the 3rd and now comes back on
    // the 5th, its old entry must go, or the cache would hold it twice.
    std::erase_if(_inMemoryMatches, [&](const MatchAdminDtoRef& cached) {
        return IsOnDay(cached->LocalDateTime(), day) ||
            std::any_of(fetched.begin(), fetched.end(),
                [&](const MatchAdminDtoRef& match) { return match->Id() == cached->Id(); });
    });
    // Only matches that fall on the day are cached, so marking the day as loaded below says
    // nothing about any other day.
    for (const auto& match : fetched)
        if (IsOnDay(match->LocalDateTime(), day)) _inMemoryMatches.push_back(match);
    // The key is the bare date, the form GetMatchesByDateAsync looks up. A day is marked even when
    // nothing was fetched for it.
    _loadedDays.insert(day.Date());
}

void AdminRepository::RemoveCachedMatch(const MatchAdminDtoRef& match)
{
    // Compares handles, not ids, so a different object with the same id stays in the cache.
    std::erase_if(_inMemoryMatches, [&](const MatchAdminDtoRef& cached) { return cached == match; });
}

std::vector<NotificationAdminDtoRef> AdminRepository::NewestCachedNotifications(std::int32_t count) const
{
    // Sorting works on a copy of the list, so the cache keeps its own order; the notifications
    // themselves are shared.
    auto newest = _inMemoryNotifications;
    // The stable sort keeps notifications with equal times in the order they were cached, so
    // repeated calls agree.
    std::stable_sort(
        newest.begin(), newest.end(), [](const NotificationAdminDtoRef& a, const NotificationAdminDtoRef& b) {
            return a->LocalDateTime() > b->LocalDateTime();
        });
    // The limit is clamped at both ends, so resize only ever shortens the list: with 3 cached, a
    // count of 5 gives 3 and a count of -1 gives 0. Without the lower clamp a negative count would
    // turn into a huge unsigned size.
    newest.resize(std::min(newest.size(), std::size_t(std::max(count, 0))));
    return newest;
}

void AdminRepository::CacheNotification(const NotificationAdminDtoRef& notification)
{
    // Removing the earlier entry first keeps one notification per id and lets the newly supplied
    // version win.
    std::erase_if(_inMemoryNotifications,
        [&](const NotificationAdminDtoRef& cached) { return cached->Id() == notification->Id(); });
    _inMemoryNotifications.push_back(notification);
}

// --- Notifications -------------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<std::vector<NotificationAdminDtoRef>>>
AdminRepository::GetNotificationsAsync(
    NotificationsFilterInfo filterInfo, bool forceUpdate, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<NotificationAdminDtoRef>>;
    try {
        // The exception thrown for a cancelled token lands in the catch below, so the caller
        // receives a failed Result and no exception. The other reads start the same way.
        cancellationToken.ThrowIfCancellationRequested();
        auto cached = NewestCachedNotifications(filterInfo.Count());
        // The cache answers only when it can fill the whole request. With a count of 20 and 12
        // cached, the store is read; with 20 or more cached, it is not, unless forceUpdate is set.
        if (!forceUpdate && !cached.empty() && std::int64_t(cached.size()) == filterInfo.Count()) co_return cached;

        auto read = co_await _readRepository->GetNotificationsAsync(filterInfo, cancellationToken);
        // Returning before the loop leaves the cached notifications untouched when the read fails.
        if (read.IsFailure()) co_return Answer::FailureFrom(read);
        // What was read is merged into the cache, not swapped for it, so notifications cached
        // earlier stay. The answer is then taken from the merged cache, which puts old and new in
        // one order by time.
        for (const auto& stored : read.Value()) CacheNotification(NotificationAdminDto::FromDb(stored));
        co_return NewestCachedNotifications(filterInfo.Count());
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error retrieving notifications: ", "GetNotificationsAsync had an exception."));
    }
}

// --- Matches -------------------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<std::vector<MatchAdminDtoRef>>> AdminRepository::GetMatchesByDateAsync(
    DateTime localDate, bool forceUpdate, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<MatchAdminDtoRef>>;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // Cache lookup and the loaded-day mark both use the bare date, so two calls at different
        // hours of one day share the same entries.
        const DateTime day = localDate.Date();
        auto matches = CachedMatchesOfDay(day);
        // Finding some matches is not enough to answer from the cache, since the day may be held
        // only in part; _loadedDays tells that a full read took place. A day that is loaded but
        // empty is read again on each call.
        if (matches.empty() || forceUpdate || !_loadedDays.contains(day)) {
            auto read = co_await _readRepository->GetMatchesAsync(
                Common::Database::Utility::MatchesFilterInfo(localDate, false, std::nullopt), cancellationToken);
            // A failed read returns before the cache is changed, so the day held until now
            // survives even a forced update.
            if (read.IsFailure()) co_return Answer::FailureFrom(read);
            matches.clear();
            matches.reserve(read.Value().size());
            for (const auto& stored : read.Value()) matches.push_back(MatchAdminDto::FromDb(stored));
            // The cache receives the same objects that are returned, so the icons loaded next
            // appear in both.
            ReplaceCachedDay(day, matches);
        }
        // This runs for cached days too, and the loader is told to fetch again, so logos stored
        // since the last call are picked up.
        co_await LoadMatchImagesAsync(matches, cancellationToken);
        co_return matches;
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error getting matches by date: ", "GetMatchesByDateAsync had an exception."));
    }
}

IAdminRepository::Task<IAdminRepository::Result<std::vector<MatchAdminDtoRef>>> AdminRepository::GetMatchesByIdsAsync(
    std::vector<std::string> ids, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<MatchAdminDtoRef>>;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // The answer starts with cached matches in cache order, followed by those read from the
        // store. Callers must look matches up by id and not rely on the order of the ids they
        // passed.
        std::vector<MatchAdminDtoRef> matches;
        for (const auto& cached : _inMemoryMatches)
            if (Contains(ids, cached->Id())) matches.push_back(cached);

        // Collects each id the cache could not serve, once. For ids A, B, A, C with B cached, the
        // store is asked for A and C.
        std::vector<std::string> missing;
        for (const auto& id : ids)
            if (!Contains(missing, id) &&
                std::none_of(
                    matches.begin(), matches.end(), [&](const MatchAdminDtoRef& match) { return match->Id() == id; }))
                missing.push_back(id);
        // When the cache covers every id, or no ids were given, no read takes place.
        if (!missing.empty()) {
            auto read = co_await _readRepository->GetMatchesByIdsAsync(missing, cancellationToken);
            if (read.IsFailure()) co_return Answer::FailureFrom(read);
            // Matches read by id are returned without entering the day cache. An id the store does
            // not return is absent from the answer and is not reported as a failure.
            for (const auto& stored : read.Value()) matches.push_back(MatchAdminDto::FromDb(stored));
        }
        co_await LoadMatchImagesAsync(matches, cancellationToken);
        co_return matches;
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error getting matches by ids: ", "GetMatchesByIdsAsync had an exception."));
    }
}

// --- Team logos ----------------------------------------------------------------------------------------------

IAdminRepository::Task<void> AdminRepository::LoadMatchImagesAsync(
    std::vector<MatchAdminDtoRef> matches, CancellationToken cancellationToken)
{
    // Without a loader the matches keep the icons they have, and the calling read still succeeds.
    if (!_imagesLoader) co_return;
    // At most one batch of loads is under way, so a day of several hundred matches does not open every logo
    // file at once.
    for (std::size_t first = 0; first < matches.size(); first += kImageBatchSize) {
        std::vector<Task<void>> batch;
        // The last batch may be smaller: 250 matches give the ranges 0 to 99, 100 to 199 and 200
        // to 249.
        const std::size_t end = std::min(matches.size(), first + kImageBatchSize);
        batch.reserve(end - first);
        // The true argument forces a reload, so sides that already have an icon are looked up
        // again.
        for (std::size_t i = first; i < end; ++i)
            batch.push_back(_imagesLoader(matches[i]->SportType(), matches[i], true, cancellationToken));
        co_await Platform::Tasks::WhenAll(std::move(batch));
    }
}

// --- Tickets and legacy completion ---------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<std::vector<TicketAdminDtoRef>>> AdminRepository::GetTicketsByDateAsync(
    DateTime localDate, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<TicketAdminDtoRef>>;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // Tickets are not cached here, so each call reads the store.
        auto read = co_await _readRepository->GetTicketsByDateAsync(localDate, cancellationToken);
        if (read.IsFailure()) co_return Answer::FailureFrom(read);
        // The await has to stay inside the try: CompleteLegacyTicketsAsync has no handler of its
        // own, and whatever it throws becomes this method's failure. The stored tickets are moved
        // out, so read must not be used afterwards.
        co_return co_await CompleteLegacyTicketsAsync(std::move(read).Value(), cancellationToken);
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error getting tickets by date: ", "GetTicketsByDateAsync had an exception."));
    }
}

IAdminRepository::Task<IAdminRepository::Result<std::vector<TicketAdminDtoRef>>>
AdminRepository::GetTicketsByMatchIdAsync(std::string matchId, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<TicketAdminDtoRef>>;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        auto read = co_await _readRepository->GetTicketsByMatchIdAsync(matchId, cancellationToken);
        if (read.IsFailure()) co_return Answer::FailureFrom(read);
        // Tickets found by match id pass through the same completion, so both queries return
        // matches in the rebuilt form.
        co_return co_await CompleteLegacyTicketsAsync(std::move(read).Value(), cancellationToken);
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error getting tickets by match id: ", "GetTicketsByMatchIdAsync had an exception."));
    }
}

IAdminRepository::Task<IAdminRepository::Result<std::vector<TicketAdminDtoRef>>>
AdminRepository::CompleteLegacyTicketsAsync(
    std::vector<Common::Database::Domain::Ticket> stored, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<TicketAdminDtoRef>>;
    // Converts all stored tickets first, then replaces those that need completing in their own
    // slots, so the answer keeps the order of the stored list.
    std::vector<TicketAdminDtoRef> tickets;
    tickets.reserve(stored.size());
    for (const auto& ticket : stored) tickets.push_back(TicketAdminDto::FromDb(ticket));

    // Taken by reference because a completed ticket overwrites the handle in the list.
    for (auto& ticket : tickets) {
        // A ticket with nothing to complete keeps its converted object and costs no read.
        if (!NeedsCompleting(*ticket)) continue;
        std::vector<std::string> legacyIds;
        for (const auto& match : ticket->Matches())
            if (match->IsLegacy()) legacyIds.push_back(match->Id());
        // Each ticket waits for its own lookup before the next begins. Matches in the day cache
        // are served from there, and only the rest are read.
        auto read = co_await GetMatchesByIdsAsync(legacyIds, cancellationToken);
        // One failed lookup fails the whole call, so the caller never gets a list in which some
        // tickets are still incomplete.
        if (read.IsFailure()) co_return Answer::FailureFrom(read);

        // Complete ticket matches stay as they are, in their order; the rebuilt ones follow in the order their
        // matches came back. A legacy match whose match no longer exists is dropped.
        std::vector<TicketMatchAdminDtoRef> matches;
        for (const auto& match : ticket->Matches())
            if (!match->IsLegacy()) matches.push_back(match);
        for (const auto& match : read.Value()) {
            // The search runs over the ticket's original matches, because only the legacy entry
            // knows which predictions were selected. For a complete match C and legacy L1 and L2
            // that come back as L2, L1, the new order is C, L2, L1.
            auto legacy = std::find_if(ticket->Matches().begin(), ticket->Matches().end(),
                [&](const TicketMatchAdminDtoRef& held) { return held->IsLegacy() && held->Id() == match->Id(); });
            if (legacy != ticket->Matches().end()) matches.push_back(RebuildTicketMatch(*match, **legacy));
        }
        // The new ticket is fully built from the old one before the assignment lets go of it, so
        // reading from ticket in the arguments is valid. Nothing is written to the store here, so
        // a legacy ticket is completed anew on each read.
        ticket =
            std::make_shared<TicketAdminDto>(ticket->Id(), ticket->Name(), ticket->LockingType(), std::move(matches));
    }
    co_return tickets;
}

// --- Statistics ----------------------------------------------------------------------------------------------

IAdminRepository::Task<IAdminRepository::Result<std::vector<DailyStatsAdminDtoRef>>>
AdminRepository::GetMatchesStatsAsync(StatsFilterInfo filterInfo, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<DailyStatsAdminDtoRef>>;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        // Statistics are not cached either; the filter goes to the store as given, and the days
        // keep the order in which they come back.
        auto read = co_await _readRepository->GetMatchesStatsAsync(filterInfo, cancellationToken);
        if (read.IsFailure()) co_return Answer::FailureFrom(read);
        std::vector<DailyStatsAdminDtoRef> days;
        days.reserve(read.Value().size());
        for (const auto& day : read.Value()) days.push_back(DailyStatsAdminDto::FromDb(day));
        co_return days;
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error retrieving stats: ", "GetMatchesStatsAsync had an exception."));
    }
}

IAdminRepository::Task<IAdminRepository::Result<std::vector<TicketsStatsAdminDtoRef>>>
AdminRepository::GetTicketsStatsAsync(StatsFilterInfo filterInfo, CancellationToken cancellationToken)
{
    using Answer = Result<std::vector<TicketsStatsAdminDtoRef>>;
    try {
        cancellationToken.ThrowIfCancellationRequested();
        auto read = co_await _readRepository->GetTicketsStatsAsync(filterInfo, cancellationToken);
        if (read.IsFailure()) co_return Answer::FailureFrom(read);
        std::vector<TicketsStatsAdminDtoRef> days;
        days.reserve(read.Value().size());
        // FromDb reads each stored instant in the device's local time, so the day and id of a
        // record depend on the time zone in force.
        for (const auto& day : read.Value()) days.push_back(TicketsStatsAdminDto::FromDb(day));
        co_return days;
    } catch (...) {
        co_return Answer::Failure(
            CaughtException("Error retrieving stats: ", "GetTicketsStatsAsync had an exception."));
    }
}

} // namespace AdminApp::Controller::Repository
