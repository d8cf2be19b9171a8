#include "common/database/WriteFirestoreRepository.h"

#include "common/database/RepositorySupport.h"
#include "common/database/domain/StoredDocument.h"
#include "common/database/utility/DatabaseUtils.h"
#include "framework/utility/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/firebase/firestore/Firestore.h"

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Sections: the two frames every operation runs in (FanOut for a public operation, RunRegion for one
// region), the bulk delete of one region, then the operations in the order of the interface.

namespace Common::Database {

using namespace Domain;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Platform::Engine::Log;
using Platform::Firebase::Firestore::FieldValue;
using Platform::Firebase::Firestore::Query;
using Platform::Firebase::Firestore::SetOptions;
using Platform::Firebase::Firestore::Source;
using Platform::Tasks::CancellationToken;
using Utility::DatabaseModel;
using Utility::DatabaseUtils;
using Databases = DatabaseUtils::Databases;
using Collections = DatabaseUtils::Collections;

namespace {

using PlainResult = BrimwoodFramework::Utility::Functional::Result::Result<>;
using RegionResult = BrimwoodFramework::Utility::Functional::Result::Result<DatabaseModel>;
using RegionTask = Platform::Tasks::Task<RegionResult>;
using StartRegion = std::function<RegionTask(const DatabaseModel&)>;

// A bulk delete reads and deletes this many documents per page: one query and one batch, well within the
// database's 500 writes per batch.
constexpr std::int32_t kBulkPageSize = 150;

// --- Public frame -------------------------------------------------------------------------------------------

// The texts of one public operation: its name (titles and the cancellation line), its success line (none
// for the bulk deletes, whose regions log their own counts) and what its error line puts before the message.
struct FanOutTexts {
    std::string operation;
    std::string successLine;
    std::string errorPrefix;
};

std::optional<std::string> ProblemUnless(bool good, std::string message)
{
    if (good) return std::nullopt;
    return message;
}

// Tests the token, then the argument (`badArgument` is the message of a bad one), then starts the regional
// operation on each of `databases` in order and awaits them all. The first failed region in list order
// decides the failure, whatever the order in which the regions finished.
Platform::Tasks::Task<PlainResult> FanOut(FanOutTexts texts, CancellationToken token,
    std::optional<std::string> badArgument, std::vector<DatabaseModel> databases, StartRegion start)
{
    Detail::CaughtFailure caught;
    try {
        token.ThrowIfCancellationRequested();
        if (badArgument) throw std::invalid_argument(*badArgument);
        std::vector<RegionTask> regions;
        regions.reserve(databases.size());
        for (const auto& database : databases) regions.push_back(start(database));
        auto results = co_await Platform::Tasks::WhenAll(std::move(regions));
        for (const auto& result : results)
            if (result.IsFailure()) co_return PlainResult::Failure(result.Errors());
        if (!texts.successLine.empty()) Log::Info(texts.successLine);
        co_return PlainResult::Success();
    } catch (...) {
        caught = Detail::Classify(std::current_exception());
    }
    if (caught.canceled) {
        Log::Info(texts.operation + " operation was canceled.");
        co_return PlainResult::Failure(Error(texts.operation + " was canceled.", std::nullopt));
    }
    Log::Error(texts.errorPrefix + caught.message);
    co_return PlainResult::Failure(Error(texts.operation + " had an exception.", caught.message));
}

// --- Regional frame -----------------------------------------------------------------------------------------

// Whether a region's exception title ends with a full stop; fixed per regional operation.
enum class TitleEnd { WithoutFullStop, WithFullStop };

// Tests the token, then awaits `body(database)` (a callable yielding Task<void>, kept in this frame while
// it runs) and turns what it throws into the region's failure.
template <class Body>
RegionTask RunRegion(
    std::string operation, TitleEnd titleEnd, DatabaseModel database, CancellationToken token, Body body)
{
    Detail::CaughtFailure caught;
    try {
        token.ThrowIfCancellationRequested();
        co_await body(database);
        co_return RegionResult::Success(database);
    } catch (...) {
        caught = Detail::Classify(std::current_exception());
    }
    const std::string region = Detail::RegionName(database.Region());
    if (caught.canceled) {
        Log::Info(operation + " - Canceled on region " + region + ".");
        co_return RegionResult::Failure(Error(operation + " was canceled for " + region + ".", std::nullopt));
    }
    Log::Error(operation + " - Error on region " + region + ": " + caught.message);
    auto title = operation + " had an exception for " + region + (titleEnd == TitleEnd::WithFullStop ? "." : "");
    co_return RegionResult::Failure(Error(std::move(title), caught.message));
}

// Sets the document `id` of `collection` from `document` with the merge option (the id is the record's;
// an absent id is the empty id, which the database refuses).
template <class Record>
RegionTask MergeInRegion(std::string operation, TitleEnd titleEnd, DatabaseModel database, std::string_view collection,
    const Record& record, CancellationToken token)
{
    auto write = [collection, id = record.Id.value_or(""), document = ToDocument(record)](const DatabaseModel& db) {
        return db.Firestore().Collection(std::string(collection)).Document(id).Set(document, SetOptions::Merge());
    };
    return RunRegion(std::move(operation), titleEnd, std::move(database), token, std::move(write));
}

RegionTask DeleteInRegion(std::string operation, TitleEnd titleEnd, DatabaseModel database, std::string_view collection,
    std::string id, CancellationToken token)
{
    auto erase = [collection, id = std::move(id)](const DatabaseModel& db) {
        return db.Firestore().Collection(std::string(collection)).Document(id).Delete();
    };
    return RunRegion(std::move(operation), titleEnd, std::move(database), token, std::move(erase));
}

// --- Bulk delete of one region ------------------------------------------------------------------------------

// What one bulk delete clears: the collection, the UTC time field it compares, and the word of its summary.
struct BulkTarget {
    std::string_view collection;
    std::string_view timeField;
    std::string_view word;
};

// 00:00 UTC of the UTC date of (today's local midnight, in UTC, less `days` days).
DateTime BulkThreshold(std::int32_t days) { return DateTime::Today().ToUniversalTime().AddDays(-double(days)).Date(); }

// Deletes page after page of documents whose time field lies strictly before the threshold. Each page is
// committed before the next is read, and the next query starts after the page's last document, so the
// pages follow the database's order (time, then document id) without repeating or skipping one. The loop
// ends on an empty page.
Platform::Tasks::Task<void> DeleteOlderThan(
    DatabaseModel database, BulkTarget target, std::int32_t days, CancellationToken token)
{
    const DateTime threshold = BulkThreshold(days);
    const auto olderThan = FieldValue::Timestamp(ToStoredTimestamp(threshold));
    Query current = database.Firestore()
                        .Collection(std::string(target.collection))
                        .WhereLessThan(std::string(target.timeField), olderThan);
    std::int32_t totalDeleted = 0;
    while (true) {
        token.ThrowIfCancellationRequested();
        auto page = co_await current.Limit(kBulkPageSize).Get(Source::Default);
        if (page.Empty()) break;
        auto batch = database.Firestore().Batch();
        for (const auto& document : page.Documents())
            if (document.Exists()) batch.Delete(document.Reference());
        co_await batch.Commit();
        totalDeleted += std::int32_t(page.Size());
        current = current.StartAfter(page.Documents().back());
    }
    Log::Info("Deleted " + std::to_string(totalDeleted) + " " + std::string(target.word) + " older than " +
        Detail::DefaultDateTimeText(threshold) + " in batches from " + Detail::RegionName(database.Region()) + ".");
}

RegionTask DeleteBulkInRegion(
    std::string operation, DatabaseModel database, BulkTarget target, std::int32_t days, CancellationToken token)
{
    auto clean = [target, days, token](const DatabaseModel& db) { return DeleteOlderThan(db, target, days, token); };
    return RunRegion(std::move(operation), TitleEnd::WithFullStop, std::move(database), token, std::move(clean));
}

// A bulk delete with a negative age would move the threshold into the future and delete current and
// upcoming data in every region, so it is refused before any database is contacted.
std::optional<std::string> BadAge(std::int32_t days) { return ProblemUnless(days >= 0, "Days cannot be negative."); }

std::optional<std::string> BadDeleteId(const std::optional<std::string>& id)
{
    return ProblemUnless(id && !id->empty(), "Id cannot be null or empty.");
}

std::vector<DatabaseModel> AllRegions() { return Databases::Available(); }

// The record's Id for a success line (empty when there is no record or no Id).
template <class Record>
std::string IdText(const std::optional<Record>& record)
{
    return record ? record->Id.value_or("") : "";
}

template <class Record>
std::optional<std::string> Missing(const std::optional<Record>& record, std::string_view argumentName)
{
    return ProblemUnless(record.has_value(), Detail::ArgumentMissingMessage(argumentName));
}

} // namespace

// --- Notifications ------------------------------------------------------------------------------------------

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateNotificationAsync(
    const std::optional<Notification>& notification, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "AddOrUpdateNotificationAsync",
        "Notification with ID " + IdText(notification) + " updated or added.", "Error adding notification: " };
    return FanOut(std::move(texts), cancellationToken, Missing(notification, "notification"), AllRegions(),
        [notification, cancellationToken](const DatabaseModel& database) {
            return AddOrUpdateNotificationInternalAsync(database, *notification, cancellationToken);
        });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteNotificationAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "DeleteNotificationAsync", "Notification with ID " + id.value_or("") + " deleted successfully.",
        "Error removing notification: " };
    return FanOut(std::move(texts), cancellationToken,
        ProblemUnless(id && !id->empty(), Detail::ArgumentMissingMessage("id")), AllRegions(),
        [id, cancellationToken](const DatabaseModel& database) {
            return DeleteNotificationInternalAsync(database, *id, cancellationToken);
        });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteNotificationsBulkAsync(
    std::int32_t days, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "DeleteNotificationsBulkAsync", "", "Error deleting notifications in batches: " };
    return FanOut(std::move(texts), cancellationToken, BadAge(days), AllRegions(),
        [days, cancellationToken](const DatabaseModel& database) {
            return DeleteNotificationsBulkInternalAsync(database, days, cancellationToken);
        });
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::AddOrUpdateNotificationInternalAsync(
    DatabaseModel database, Notification notification, CancellationToken cancellationToken)
{
    return MergeInRegion("AddOrUpdateNotificationInternalAsync", TitleEnd::WithoutFullStop, std::move(database),
        Collections::Notifications, notification, cancellationToken);
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::DeleteNotificationInternalAsync(
    DatabaseModel database, std::string id, CancellationToken cancellationToken)
{
    return DeleteInRegion("DeleteNotificationInternalAsync", TitleEnd::WithFullStop, std::move(database),
        Collections::Notifications, std::move(id), cancellationToken);
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::DeleteNotificationsBulkInternalAsync(
    DatabaseModel database, std::int32_t days, CancellationToken cancellationToken)
{
    return DeleteBulkInRegion("DeleteNotificationsBulkInternalAsync", std::move(database),
        { Collections::Notifications, StoredFields::UniversalDateTime, "notifications" }, days, cancellationToken);
}

// --- Matches ------------------------------------------------------------------------------------------------

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateMatchAsync(
    const std::optional<Match>& match, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "AddOrUpdateMatchAsync", "Match with ID " + IdText(match) + " updated or added.",
        "Error adding match: " };
    return FanOut(std::move(texts), cancellationToken, Missing(match, "match"), AllRegions(),
        [match, cancellationToken](const DatabaseModel& database) {
            return AddOrUpdateMatchInternalAsync(database, *match, cancellationToken);
        });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteMatchAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "DeleteMatchAsync", "Match with ID " + id.value_or("") + " deleted successfully.",
        "Error deleting match: " };
    return FanOut(std::move(texts), cancellationToken, BadDeleteId(id), AllRegions(),
        [id, cancellationToken](
            const DatabaseModel& database) { return DeleteMatchInternalAsync(database, *id, cancellationToken); });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteMatchesBulkAsync(
    std::int32_t days, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "DeleteMatchesBulkAsync", "", "Error deleting matches: " };
    return FanOut(std::move(texts), cancellationToken, BadAge(days), AllRegions(),
        [days, cancellationToken](const DatabaseModel& database) {
            return DeleteMatchesBulkInternalAsync(database, days, cancellationToken);
        });
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::AddOrUpdateMatchInternalAsync(
    DatabaseModel database, Match match, CancellationToken cancellationToken)
{
    return MergeInRegion("AddOrUpdateMatchInternalAsync", TitleEnd::WithoutFullStop, std::move(database),
        Collections::Matches, match, cancellationToken);
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::DeleteMatchInternalAsync(
    DatabaseModel database, std::string id, CancellationToken cancellationToken)
{
    return DeleteInRegion("DeleteMatchInternalAsync", TitleEnd::WithoutFullStop, std::move(database),
        Collections::Matches, std::move(id), cancellationToken);
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::DeleteMatchesBulkInternalAsync(
    DatabaseModel database, std::int32_t days, CancellationToken cancellationToken)
{
    return DeleteBulkInRegion("DeleteMatchesBulkInternalAsync", std::move(database),
        { Collections::Matches, StoredFields::UniversalDateTime, "matches" }, days, cancellationToken);
}

// --- Tickets ------------------------------------------------------------------------------------------------

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateTicketAsync(
    const std::optional<Ticket>& ticket, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "AddOrUpdateTicketAsync", "Ticket with ID " + IdText(ticket) + " updated or added.",
        "Error adding ticket: " };
    return FanOut(std::move(texts), cancellationToken, Missing(ticket, "ticket"), AllRegions(),
        [ticket, cancellationToken](const DatabaseModel& database) {
            return AddOrUpdateTicketInternalAsync(database, *ticket, cancellationToken);
        });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteTicketAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "DeleteTicketAsync", "Ticket with ID " + id.value_or("") + " deleted successfully.",
        "Error deleting ticket: " };
    return FanOut(std::move(texts), cancellationToken, BadDeleteId(id), AllRegions(),
        [id, cancellationToken](
            const DatabaseModel& database) { return DeleteTicketInternalAsync(database, *id, cancellationToken); });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteTicketsBulkAsync(
    std::int32_t days, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "DeleteTicketsBulkAsync", "", "Error deleting tickets: " };
    return FanOut(std::move(texts), cancellationToken, BadAge(days), AllRegions(),
        [days, cancellationToken](const DatabaseModel& database) {
            return DeleteTicketsBulkInternalAsync(database, days, cancellationToken);
        });
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::AddOrUpdateTicketInternalAsync(
    DatabaseModel database, Ticket ticket, CancellationToken cancellationToken)
{
    return MergeInRegion("AddOrUpdateTicketInternalAsync", TitleEnd::WithoutFullStop, std::move(database),
        Collections::Tickets, ticket, cancellationToken);
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::DeleteTicketInternalAsync(
    DatabaseModel database, std::string id, CancellationToken cancellationToken)
{
    return DeleteInRegion("DeleteTicketInternalAsync", TitleEnd::WithoutFullStop, std::move(database),
        Collections::Tickets, std::move(id), cancellationToken);
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::DeleteTicketsBulkInternalAsync(
    DatabaseModel database, std::int32_t days, CancellationToken cancellationToken)
{
    return DeleteBulkInRegion("DeleteTicketsBulkInternalAsync", std::move(database),
        { Collections::Tickets, StoredFields::PeriodEndUtc, "tickets" }, days, cancellationToken);
}

// --- Daily statistics ---------------------------------------------------------------------------------------
// The same frame as the fan-out, over the one read database of the moment of the call: its failure is
// returned unchanged, and both operations share one error prefix.

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateMatchesStatsAsync(
    const std::optional<DailyStats>& stats, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "AddOrUpdateMatchesStatsAsync", "DailyStats with ID " + IdText(stats) + " updated or added.",
        "Error adding match stats: " };
    return FanOut(std::move(texts), cancellationToken, Missing(stats, "stats"), { Databases::ReadDatabase() },
        [stats, cancellationToken](const DatabaseModel& database) {
            return AddOrUpdateMatchStatsInternalAsync(database, *stats, cancellationToken);
        });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateTicketsStatsAsync(
    const std::optional<DailyTicketStats>& stats, CancellationToken cancellationToken) const
{
    FanOutTexts texts { "AddOrUpdateTicketsStatsAsync", "Ticket Stats with ID " + IdText(stats) + " updated or added.",
        "Error adding match stats: " };
    return FanOut(std::move(texts), cancellationToken, Missing(stats, "stats"), { Databases::ReadDatabase() },
        [stats, cancellationToken](const DatabaseModel& database) {
            return AddOrUpdateTicketStatsInternalAsync(database, *stats, cancellationToken);
        });
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::AddOrUpdateMatchStatsInternalAsync(
    DatabaseModel database, DailyStats stats, CancellationToken cancellationToken)
{
    return MergeInRegion("AddOrUpdateMatchStatsInternalAsync", TitleEnd::WithoutFullStop, std::move(database),
        Collections::MatchesStats, stats, cancellationToken);
}

WriteFirestoreRepository::RegionTask WriteFirestoreRepository::AddOrUpdateTicketStatsInternalAsync(
    DatabaseModel database, DailyTicketStats stats, CancellationToken cancellationToken)
{
    return MergeInRegion("AddOrUpdateTicketStatsInternalAsync", TitleEnd::WithoutFullStop, std::move(database),
        Collections::TicketsStats, stats, cancellationToken);
}

} // namespace Common::Database
