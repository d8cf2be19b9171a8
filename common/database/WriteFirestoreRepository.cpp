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
// region), the bulk delete of one region, the per-collection table, the three operations over it, then the
// interface's operations in its order.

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

// --- The per-collection table -------------------------------------------------------------------------------

// How a deleted id is tested: the notifications' delete reports the argument-missing message, the others
// "Id cannot be null or empty.".
enum class IdTest { ArgumentMissing, NullOrEmpty };

// Everything that differs between the collections: names, texts and fields. Public operations carry the
// names the interface gives; regional operations the names their log lines and titles show.
struct CollectionTexts {
    std::string_view collection;
    // "<noun> with ID <id> updated or added." and "... deleted successfully.".
    std::string_view idLine;
    // Add or update.
    std::string_view writeOperation;
    std::string_view writeRegion;
    std::string_view writeError;
    std::string_view argumentName;
    // Delete (none for the statistics).
    std::string_view deleteOperation {};
    std::string_view deleteRegion {};
    std::string_view deleteError {};
    TitleEnd deleteTitleEnd { TitleEnd::WithoutFullStop };
    IdTest deleteIdTest { IdTest::NullOrEmpty };
    // Bulk delete (none for the statistics).
    std::string_view bulkOperation {};
    std::string_view bulkRegion {};
    std::string_view bulkError {};
    std::string_view timeField {};
    std::string_view word {};
};

template <class Record>
constexpr CollectionTexts kTexts {};

template <>
constexpr CollectionTexts kTexts<Notification> { Collections::Notifications, "Notification with ID ",
    "AddOrUpdateNotificationAsync", "AddOrUpdateNotificationInternalAsync", "Error adding notification: ",
    "notification", "DeleteNotificationAsync", "DeleteNotificationInternalAsync", "Error removing notification: ",
    TitleEnd::WithFullStop, IdTest::ArgumentMissing, "DeleteNotificationsBulkAsync",
    "DeleteNotificationsBulkInternalAsync", "Error deleting notifications in batches: ",
    StoredFields::UniversalDateTime, "notifications" };

template <>
constexpr CollectionTexts kTexts<Match> { Collections::Matches, "Match with ID ", "AddOrUpdateMatchAsync",
    "AddOrUpdateMatchInternalAsync", "Error adding match: ", "match", "DeleteMatchAsync", "DeleteMatchInternalAsync",
    "Error deleting match: ", TitleEnd::WithoutFullStop, IdTest::NullOrEmpty, "DeleteMatchesBulkAsync",
    "DeleteMatchesBulkInternalAsync", "Error deleting matches: ", StoredFields::UniversalDateTime, "matches" };

template <>
constexpr CollectionTexts kTexts<Ticket> { Collections::Tickets, "Ticket with ID ", "AddOrUpdateTicketAsync",
    "AddOrUpdateTicketInternalAsync", "Error adding ticket: ", "ticket", "DeleteTicketAsync",
    "DeleteTicketInternalAsync", "Error deleting ticket: ", TitleEnd::WithoutFullStop, IdTest::NullOrEmpty,
    "DeleteTicketsBulkAsync", "DeleteTicketsBulkInternalAsync", "Error deleting tickets: ", StoredFields::PeriodEndUtc,
    "tickets" };

// The statistics go to the read database only, and both share one error prefix.
template <>
constexpr CollectionTexts kTexts<DailyStats> { Collections::MatchesStats, "DailyStats with ID ",
    "AddOrUpdateMatchesStatsAsync", "AddOrUpdateMatchStatsInternalAsync", "Error adding match stats: ", "stats" };

template <>
constexpr CollectionTexts kTexts<DailyTicketStats> { Collections::TicketsStats, "Ticket Stats with ID ",
    "AddOrUpdateTicketsStatsAsync", "AddOrUpdateTicketStatsInternalAsync", "Error adding match stats: ", "stats" };

// --- The three operations, for any collection of the table -------------------------------------------------

template <class Record>
Platform::Tasks::Task<PlainResult> AddOrUpdate(
    const std::optional<Record>& record, CancellationToken token, std::vector<DatabaseModel> databases)
{
    constexpr const CollectionTexts& texts = kTexts<Record>;
    FanOutTexts fanOut { std::string(texts.writeOperation),
        std::string(texts.idLine) + IdText(record) + " updated or added.", std::string(texts.writeError) };
    return FanOut(std::move(fanOut), token, Missing(record, texts.argumentName), std::move(databases),
        [record, token](const DatabaseModel& database) {
            return MergeInRegion(std::string(kTexts<Record>.writeRegion), TitleEnd::WithoutFullStop, database,
                kTexts<Record>.collection, *record, token);
        });
}

template <class Record>
Platform::Tasks::Task<PlainResult> Delete(const std::optional<std::string>& id, CancellationToken token)
{
    constexpr const CollectionTexts& texts = kTexts<Record>;
    FanOutTexts fanOut { std::string(texts.deleteOperation),
        std::string(texts.idLine) + id.value_or("") + " deleted successfully.", std::string(texts.deleteError) };
    auto badId = texts.deleteIdTest == IdTest::ArgumentMissing
        ? ProblemUnless(id && !id->empty(), Detail::ArgumentMissingMessage("id"))
        : BadDeleteId(id);
    return FanOut(std::move(fanOut), token, std::move(badId), AllRegions(), [id, token](const DatabaseModel& database) {
        return DeleteInRegion(std::string(kTexts<Record>.deleteRegion), kTexts<Record>.deleteTitleEnd, database,
            kTexts<Record>.collection, *id, token);
    });
}

template <class Record>
Platform::Tasks::Task<PlainResult> DeleteBulk(std::int32_t days, CancellationToken token)
{
    constexpr const CollectionTexts& texts = kTexts<Record>;
    FanOutTexts fanOut { std::string(texts.bulkOperation), "", std::string(texts.bulkError) };
    return FanOut(std::move(fanOut), token, BadAge(days), AllRegions(), [days, token](const DatabaseModel& database) {
        constexpr const CollectionTexts& t = kTexts<Record>;
        return DeleteBulkInRegion(
            std::string(t.bulkRegion), database, { t.collection, t.timeField, t.word }, days, token);
    });
}

} // namespace

// --- The interface's operations -----------------------------------------------------------------------------

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateNotificationAsync(
    const std::optional<Notification>& notification, CancellationToken cancellationToken) const
{
    return AddOrUpdate(notification, cancellationToken, AllRegions());
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteNotificationAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    return Delete<Notification>(id, cancellationToken);
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteNotificationsBulkAsync(
    std::int32_t days, CancellationToken cancellationToken) const
{
    return DeleteBulk<Notification>(days, cancellationToken);
}

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateMatchAsync(
    const std::optional<Match>& match, CancellationToken cancellationToken) const
{
    return AddOrUpdate(match, cancellationToken, AllRegions());
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteMatchAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    return Delete<Match>(id, cancellationToken);
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteMatchesBulkAsync(
    std::int32_t days, CancellationToken cancellationToken) const
{
    return DeleteBulk<Match>(days, cancellationToken);
}

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateTicketAsync(
    const std::optional<Ticket>& ticket, CancellationToken cancellationToken) const
{
    return AddOrUpdate(ticket, cancellationToken, AllRegions());
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteTicketAsync(
    const std::optional<std::string>& id, CancellationToken cancellationToken) const
{
    return Delete<Ticket>(id, cancellationToken);
}

WriteFirestoreRepository::Task WriteFirestoreRepository::DeleteTicketsBulkAsync(
    std::int32_t days, CancellationToken cancellationToken) const
{
    return DeleteBulk<Ticket>(days, cancellationToken);
}

// The statistics: the same frame over the one read database of the moment of the call, whose failure is
// returned unchanged.
WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateMatchesStatsAsync(
    const std::optional<DailyStats>& stats, CancellationToken cancellationToken) const
{
    return AddOrUpdate(stats, cancellationToken, { Databases::ReadDatabase() });
}

WriteFirestoreRepository::Task WriteFirestoreRepository::AddOrUpdateTicketsStatsAsync(
    const std::optional<DailyTicketStats>& stats, CancellationToken cancellationToken) const
{
    return AddOrUpdate(stats, cancellationToken, { Databases::ReadDatabase() });
}

} // namespace Common::Database
