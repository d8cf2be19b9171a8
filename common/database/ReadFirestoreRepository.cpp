#include "common/database/ReadFirestoreRepository.h"

#include "common/database/RepositorySupport.h"
#include "common/database/domain/StatsDocumentId.h"
#include "common/database/domain/StoredDocument.h"
#include "common/database/utility/DatabaseUtils.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace Common::Database {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Messages::MessagesUtils;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Platform::Engine::Log;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using Utility::DatabaseModel;
using Utility::DatabaseRegion;
using Utility::DatabaseUtils;

template <class T>
using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;

using Detail::RegionName;

namespace {

// A number rounded to the nearest whole number, its digits grouped in threes with commas ("1,234").
std::string WholeNumberText(double value)
{
    auto rounded = std::llround(value);
    std::string digits = std::to_string(rounded < 0 ? -rounded : rounded);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return rounded < 0 ? "-" + text : text;
}

using PingResult = Result<DatabaseModel>;

// One probe of the race: reports its outcome to `first`, where only the first report counts.
Task<void> PingInto(TaskCompletionSource<PingResult> first, Task<PingResult> ping)
{
    auto result = co_await ping;
    first.TrySetResult(std::move(result));
}

} // namespace

Task<std::unique_ptr<ReadFirestoreRepository>> ReadFirestoreRepository::CreateAsync(
    std::optional<DatabaseRegion> preferredRegion)
{
    using Databases = DatabaseUtils::Databases;
    if (preferredRegion) {
        Databases::SetReadDatabase(*preferredRegion, Databases::Choice::ThisRun);
    } else if (auto remembered = Databases::LastReadDatabaseRegion()) {
        Databases::SetReadDatabase(*remembered, Databases::Choice::ThisRun);
    } else {
        TaskCompletionSource<PingResult> first;
        // Copied: the probes outlive this call, and Available belongs to the registry.
        std::vector<DatabaseModel> databases = Databases::Available();
        for (const auto& db : databases) Platform::Tasks::Forget(PingInto(first, PingDatabaseAsync(db)));
        auto fastest = co_await first.GetTask();
        if (fastest.IsSuccess()) {
            auto region = fastest.Value().Region();
            Log::Info("Fastest db region: " + MessagesUtils::SetColor(RegionName(region)));
            Databases::SetReadDatabase(region, Databases::Choice::Remembered);
        }
    }
    co_return std::make_unique<ReadFirestoreRepository>();
}

Task<Result<DatabaseModel>> ReadFirestoreRepository::PingDatabaseAsync(DatabaseModel db)
{
    using Platform::Firebase::Firestore::Source;
    auto started = DateTime::UtcNow();
    std::string failure;
    try {
        auto snapshot = co_await db.Firestore()
                            .Collection(std::string(DatabaseUtils::Collections::Latency))
                            .Limit(1)
                            .Get(Source::Server);
        if (!snapshot.Empty()) {
            double milliseconds = std::chrono::duration<double, std::milli>(DateTime::UtcNow() - started).count();
            Log::Info(
                "[PingDatabase] " + RegionName(db.Region()) + " responded in " + WholeNumberText(milliseconds) + "ms.");
            co_return PingResult::Success(db);
        }
        Log::Warning("[PingDatabase] No documents found in \u201C" + std::string(DatabaseUtils::Collections::Latency) +
            "\u201D on region " + RegionName(db.Region()) + ".");
        auto title = "No latency data in region " + RegionName(db.Region()) + ".";
        co_return PingResult::Failure(Error(title, std::nullopt));
    } catch (const std::exception& exception) {
        failure = exception.what();
    } catch (...) {
        failure = "Unknown error.";
    }
    Log::Error("Error pinging database " + RegionName(db.Region()) + ": " + failure);
    co_return PingResult::Failure(Error("PingDatabaseAsync had an exception.", failure));
}

// =============================================================================================================
// Reads
//
// Every read runs in the same frame (RunRead): test the token, run the query on the read database, convert
// the documents, log; a cancellation or an exception becomes the operation's failure. Each operation below
// only builds its query and its texts. The reads are free coroutines that take their arguments by value, so
// they never touch the repository object.
// =============================================================================================================

namespace {

using namespace Domain;
using BrimwoodFramework::Utility::Extensions::ListExtensions;
using BrimwoodFramework::Utility::Functional::Maybe::Maybe;
using Platform::Firebase::Firestore::CollectionReference;
using Platform::Firebase::Firestore::FieldPath;
using Platform::Firebase::Firestore::FieldValue;
using Platform::Firebase::Firestore::Filter;
using Platform::Firebase::Firestore::Query;
using Platform::Firebase::Firestore::QuerySnapshot;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::WhenAll;

// A membership filter carries at most this many values (the database's limit), so id lists are asked for
// in groups of this size.
constexpr int kIdsPerQuery = Filter::kMaxInValues;
// The statistics reads keep at most this many group queries in flight, then pause before the next batch,
// so a long period does not flood the database.
constexpr std::size_t kStatsQueriesAtOnce = 8;
constexpr double kStatsPauseSeconds = 0.3;

// The texts of one read's failures: its name (for the titles), its cancellation line, and what its error
// line puts before the exception's message.
struct ReadTexts {
    std::string operation;
    std::string canceledLine;
    std::string errorPrefix;
};

// `body` is a callable that yields Task<T>; it is kept in this frame while its task runs.
template <class T, class Body>
Task<Result<T>> RunRead(ReadTexts texts, CancellationToken token, Body body)
{
    Detail::CaughtFailure caught;
    try {
        token.ThrowIfCancellationRequested();
        T value = co_await body();
        co_return Result<T>::Success(std::move(value));
    } catch (...) {
        caught = Detail::Classify(std::current_exception());
    }
    if (caught.canceled) {
        Log::Info(texts.canceledLine);
        co_return Result<T>::Failure(Error(texts.operation + " was canceled.", std::nullopt));
    }
    Log::Error(texts.errorPrefix + caught.message);
    co_return Result<T>::Failure(Error(texts.operation + " had an exception.", caught.message));
}

CollectionReference ReadCollection(std::string_view collection)
{
    return DatabaseUtils::Databases::ReadDatabase().Firestore().Collection(std::string(collection));
}

FieldValue StoredTime(const DateTime& utcTime) { return FieldValue::Timestamp(ToStoredTimestamp(utcTime)); }

template <class Record>
std::vector<Record> Records(const QuerySnapshot& snapshot)
{
    std::vector<Record> records;
    records.reserve(snapshot.Size());
    for (const auto& document : snapshot.Documents())
        if (document.Exists()) records.push_back(FromDocumentView<Record>(document.View()));
    return records;
}

// The 24 hours from the local midnight of `localDate`'s day, in UTC: [start, end], both included. The end
// is the last instant the database keeps (it stores microseconds) before the next 24 hours begin.
struct DayWindow {
    DateTime start;
    DateTime end;
};
DayWindow DayWindowOf(const DateTime& localDate)
{
    DateTime start = localDate.Date().ToUniversalTime();
    return { start, start.AddDays(1) - DateTime::Duration(1) };
}

// Checks an id that names a document before anything is read: absent or empty gives the argument-missing
// failure, and an id the database cannot take as a document id ("a/b", ".", "..") is refused here rather
// than left to the database client, so it can never reach another path.
void CheckDocumentId(const std::optional<std::string>& id, std::string_view argumentName)
{
    if (!id || id->empty()) throw Detail::ArgumentMissingException(argumentName);
    if (!Platform::Firebase::Firestore::ValidateId(*id, "document id").empty())
        throw std::invalid_argument("Value is not a valid document ID.\nParameter name: " + std::string(argumentName));
}

template <class Record>
Task<Maybe<Record>> ReadById(
    std::string_view collection, std::string_view noun, std::string_view lowerNoun, std::optional<std::string> id)
{
    CheckDocumentId(id, "id");
    auto snapshot = co_await ReadCollection(collection).Document(*id).Get();
    if (!snapshot.Exists()) {
        Log::Info("No " + std::string(lowerNoun) + " found with ID: " + *id);
        co_return Maybe<Record>::None();
    }
    auto record = FromDocumentView<Record>(snapshot.View());
    Log::Info(std::string(noun) + " with ID " + *id + " retrieved successfully.");
    co_return Maybe<Record>::From(std::move(record));
}

Task<std::vector<Notification>> QueryNotifications(Utility::NotificationsFilterInfo filterInfo)
{
    Query query = ReadCollection(DatabaseUtils::Collections::Notifications);
    if (filterInfo.Audiences() && !filterInfo.Audiences()->empty()) {
        std::vector<FieldValue> names;
        for (const auto& name : *filterInfo.Audiences()) names.push_back(FieldValue::String(name));
        query = query.WhereIn(std::string(StoredFields::Audience), std::move(names));
    }
    query = query.OrderBy(std::string(StoredFields::UniversalDateTime), Query::Direction::Descending)
                .Limit(filterInfo.Count());
    co_return Records<Notification>(co_await query.Get());
}

Task<std::vector<Match>> QueryMatchesOfDay(Utility::MatchesFilterInfo filterInfo)
{
    auto window = DayWindowOf(filterInfo.LocalDate());
    const std::string time(StoredFields::UniversalDateTime);
    Query query = ReadCollection(DatabaseUtils::Collections::Matches)
                      .WhereGreaterThanOrEqualTo(time, StoredTime(window.start))
                      .WhereLessThanOrEqualTo(time, StoredTime(window.end));
    if (!filterInfo.SportTypes().empty()) {
        std::vector<FieldValue> names;
        for (auto sport : filterInfo.SportTypes()) names.push_back(FieldValue::String(Dtos::EnumName(sport)));
        query = query.WhereIn(std::string(StoredFields::SportType), std::move(names));
    }
    if (filterInfo.HasVipPredictions())
        query = query.WhereEqualTo(std::string(StoredFields::HasVipPredictions), FieldValue::Boolean(true));
    auto matches = Records<Match>(co_await query.Get());
    Log::Info("Retrieved " + std::to_string(matches.size()) + " matches for the date " +
        Detail::DefaultDateTimeText(filterInfo.LocalDate().Date()) + ".");
    co_return matches;
}

std::vector<FieldValue> StringValues(const std::vector<std::string>& texts)
{
    std::vector<FieldValue> values;
    values.reserve(texts.size());
    for (const auto& text : texts) values.push_back(FieldValue::String(text));
    return values;
}

Task<std::vector<Match>> QueryMatchesByIds(std::vector<std::string> ids, CancellationToken token)
{
    std::vector<Match> matches;
    // Groups run one after another, each on the read database of its own moment.
    for (auto& group : ListExtensions::Chunk(std::move(ids), kIdsPerQuery)) {
        token.ThrowIfCancellationRequested();
        auto snapshot = co_await ReadCollection(DatabaseUtils::Collections::Matches)
                            .WhereIn(std::string(StoredFields::Id), StringValues(group))
                            .Get();
        for (auto& match : Records<Match>(snapshot)) matches.push_back(std::move(match));
    }
    Log::Info("Retrieved " + std::to_string(matches.size()) + " matches for the provided IDs.");
    co_return matches;
}

// Every ticket whose period [PeriodStartUtc, PeriodEndUtc] overlaps the day, as four range conditions: the
// period lies within the day, begins in it and ends at or after its end, begins at or before it and ends in
// it, or spans all of it.
Task<std::vector<Ticket>> QueryTicketsOfDay(DateTime localDate)
{
    auto window = DayWindowOf(localDate);
    const std::string start(StoredFields::PeriodStartUtc);
    const std::string end(StoredFields::PeriodEndUtc);
    auto s = StoredTime(window.start);
    auto e = StoredTime(window.end);
    auto overlap = Filter::Or({
        Filter::And({ Filter::GreaterThanOrEqualTo(start, s), Filter::LessThanOrEqualTo(end, e) }),
        Filter::And({ Filter::GreaterThanOrEqualTo(start, s), Filter::LessThanOrEqualTo(start, e),
            Filter::GreaterThanOrEqualTo(end, e) }),
        Filter::And({ Filter::LessThanOrEqualTo(start, s), Filter::GreaterThanOrEqualTo(end, s),
            Filter::LessThanOrEqualTo(end, e) }),
        Filter::And({ Filter::LessThanOrEqualTo(start, s), Filter::GreaterThanOrEqualTo(end, e) }),
    });
    auto tickets = Records<Ticket>(co_await ReadCollection(DatabaseUtils::Collections::Tickets).Where(overlap).Get());
    Log::Info("Retrieved " + std::to_string(tickets.size()) + " tickets for the date " +
        Detail::DefaultDateTimeText(localDate.Date()) + ".");
    co_return tickets;
}

Task<std::vector<Ticket>> QueryTicketsWithMatch(std::optional<std::string> matchId)
{
    if (!matchId || matchId->empty()) throw Detail::ArgumentMissingException("matchId");
    auto snapshot = co_await ReadCollection(DatabaseUtils::Collections::Tickets)
                        .WhereArrayContains(std::string(StoredFields::FlatMatchIds), FieldValue::String(*matchId))
                        .Get();
    auto tickets = Records<Ticket>(snapshot);
    Log::Info("Retrieved " + std::to_string(tickets.size()) + " tickets that include matchId '" + *matchId + "'.");
    co_return tickets;
}

// The document ids of the days from the start date to the end date, both included. An end one day before
// the start names no day; an earlier end is not a period at all and fails.
std::vector<std::string> StatsIds(const Utility::StatsFilterInfo& filterInfo)
{
    DateTime first = filterInfo.StartLocalDatePeriod().Date();
    DateTime last = filterInfo.EndLocalDatePeriod().Date();
    auto days = std::chrono::duration_cast<std::chrono::days>(last - first).count();
    if (days + 1 < 0) throw std::out_of_range("The period's end lies before its start.");
    std::vector<std::string> ids;
    ids.reserve(std::size_t(days + 1));
    for (long long day = 0; day <= days; ++day) ids.push_back(StatsDocumentId(first.AddDays(double(day))));
    return ids;
}

template <class Record>
Task<std::vector<Record>> QueryStats(
    std::string_view collection, Utility::StatsFilterInfo filterInfo, CancellationToken token)
{
    auto groups = ListExtensions::Chunk(StatsIds(filterInfo), kIdsPerQuery);
    std::vector<Record> records;
    for (std::size_t batch = 0; batch < groups.size(); batch += kStatsQueriesAtOnce) {
        token.ThrowIfCancellationRequested();
        std::vector<Task<QuerySnapshot>> queries;
        for (std::size_t group = batch; group < std::min(groups.size(), batch + kStatsQueriesAtOnce); ++group)
            queries.push_back(
                ReadCollection(collection).WhereIn(FieldPath::DocumentId(), StringValues(groups[group])).Get());
        auto snapshots = co_await WhenAll(std::move(queries));
        co_await Platform::Tasks::Delay(kStatsPauseSeconds, token, Platform::Tasks::DelayType::Scaled);
        for (const auto& snapshot : snapshots)
            for (auto& record : Records<Record>(snapshot)) records.push_back(std::move(record));
    }
    Log::Info("Retrieved " + std::to_string(records.size()) + " stats between " +
        filterInfo.StartLocalDatePeriod().Date().ToString("yyyy-MM-dd") + " and " +
        filterInfo.EndLocalDatePeriod().Date().ToString("yyyy-MM-dd"));
    co_return records;
}

std::string StatsErrorPrefix(const Utility::StatsFilterInfo& filterInfo)
{
    return "Error retrieving stats for date " + Detail::DefaultDateTimeText(filterInfo.StartLocalDatePeriod().Date()) +
        " - " + Detail::DefaultDateTimeText(filterInfo.EndLocalDatePeriod().Date()) + ": ";
}

} // namespace

Task<Result<std::vector<Notification>>> ReadFirestoreRepository::GetNotificationsAsync(
    const Utility::NotificationsFilterInfo& filterInfo, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetNotificationsAsync", "GetNotificationsAsync  was canceled.",
        "Error retrieving notifications: " };
    return RunRead<std::vector<Notification>>(
        std::move(texts), cancellationToken, [filterInfo] { return QueryNotifications(filterInfo); });
}

Task<Result<Maybe<Match>>> ReadFirestoreRepository::GetMatchByIdAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetMatchByIdAsync", "GetMatchByIdAsync operation was canceled.", "Error retrieving match: " };
    return RunRead<Maybe<Match>>(std::move(texts), cancellationToken,
        [id] { return ReadById<Match>(DatabaseUtils::Collections::Matches, "Match", "match", id); });
}

Task<Result<std::vector<Match>>> ReadFirestoreRepository::GetMatchesAsync(
    const Utility::MatchesFilterInfo& filterInfo, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetMatchesAsync", "GetMatchesAsync operation was canceled - Firestore repository.",
        "Error retrieving matches for date " + Detail::DefaultDateTimeText(filterInfo.LocalDate().Date()) + ": " };
    return RunRead<std::vector<Match>>(
        std::move(texts), cancellationToken, [filterInfo] { return QueryMatchesOfDay(filterInfo); });
}

Task<Result<std::vector<Match>>> ReadFirestoreRepository::GetMatchesByIdsAsync(
    const std::vector<std::string>& ids, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetMatchesByIdsAsync", "GetMatchesByIdsAsync operation was canceled - Firestore repository.",
        "Error retrieving matches by IDs: " };
    return RunRead<std::vector<Match>>(std::move(texts), cancellationToken,
        [ids, cancellationToken] { return QueryMatchesByIds(ids, cancellationToken); });
}

Task<Result<Maybe<Ticket>>> ReadFirestoreRepository::GetTicketByIdAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetTicketByIdAsync", "GetTicketByIdAsync operation was canceled.", "Error retrieving ticket: " };
    return RunRead<Maybe<Ticket>>(std::move(texts), cancellationToken,
        [id] { return ReadById<Ticket>(DatabaseUtils::Collections::Tickets, "Ticket", "ticket", id); });
}

Task<Result<std::vector<Ticket>>> ReadFirestoreRepository::GetTicketsByDateAsync(
    DateTime localDate, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetTicketsByDateAsync", "GetTicketsByDateAsync operation was canceled - Firestore repository.",
        "Error retrieving tickets for date " + Detail::DefaultDateTimeText(localDate.Date()) + ": " };
    return RunRead<std::vector<Ticket>>(
        std::move(texts), cancellationToken, [localDate] { return QueryTicketsOfDay(localDate); });
}

Task<Result<std::vector<Ticket>>> ReadFirestoreRepository::GetTicketsByMatchIdAsync(
    const std::optional<std::string>& matchId, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetTicketsByMatchIdAsync",
        "GetTicketsByMatchIdAsync operation was canceled - Firestore repository.",
        "Error retrieving tickets for matchId '" + matchId.value_or("") + "': " };
    return RunRead<std::vector<Ticket>>(
        std::move(texts), cancellationToken, [matchId] { return QueryTicketsWithMatch(matchId); });
}

Task<Result<std::vector<DailyStats>>> ReadFirestoreRepository::GetMatchesStatsAsync(
    const Utility::StatsFilterInfo& filterInfo, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetMatchesStatsAsync", "GetMatchesStatsAsync operation was canceled - Firestore repository.",
        StatsErrorPrefix(filterInfo) };
    return RunRead<std::vector<DailyStats>>(std::move(texts), cancellationToken, [filterInfo, cancellationToken] {
        return QueryStats<DailyStats>(DatabaseUtils::Collections::MatchesStats, filterInfo, cancellationToken);
    });
}

Task<Result<std::vector<DailyTicketStats>>> ReadFirestoreRepository::GetTicketsStatsAsync(
    const Utility::StatsFilterInfo& filterInfo, CancellationToken cancellationToken) const
{
    ReadTexts texts { "GetTicketsStatsAsync", "GetTicketsStatsAsync operation was canceled - Firestore repository.",
        StatsErrorPrefix(filterInfo) };
    return RunRead<std::vector<DailyTicketStats>>(std::move(texts), cancellationToken, [filterInfo, cancellationToken] {
        return QueryStats<DailyTicketStats>(DatabaseUtils::Collections::TicketsStats, filterInfo, cancellationToken);
    });
}

} // namespace Common::Database
