// The write repository against the embedded store: the outcome of a cancelled call and of a bad argument
// for every operation, the fan-out to all seven regions with regional failures ranked in list order, merge
// writes, and the statistics writes to the read database only.

#include "RepositoryTest.h"

#include "common/database/WriteFirestoreRepository.h"
#include "platform/engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Common::Database::Domain;
using Common::Database::WriteFirestoreRepository;
using Common::Dtos::NotificationAudience;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Firebase::Firestore::FieldValue;
using Platform::Firebase::Firestore::SetOptions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Collections = Common::Database::Utility::DatabaseUtils::Collections;

namespace {

// Callers vary the id and the predictions alone; the other values are fixed, so two calls with the
// same arguments describe the same record. The id is passed through unchecked, which lets a test
// build a match with an empty one.
Match SampleMatch(std::string id, std::vector<Prediction> predictions = { Prediction("p1", "Over", "Free", "Win") })
{
    return Match(id, "fixture",
        DateTime(2026, 6, 10, 18, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Utc),
        Competition("1", "League", "England", "GB", "Europe"), "Football", Team("h", "Home", 2, std::nullopt),
        Team("a", "Away", 1, std::nullopt), false, predictions);
}

// The same id gives the same record, so a test can build the expected ticket afresh instead of
// keeping the one it wrote.
Ticket SampleTicket(std::string id)
{
    auto at = DateTime(2026, 6, 10, 18, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Utc);
    return Ticket(id, "Evening", "LockedWithAd",
        { TicketMatch(
            "m1", at, std::nullopt, "Tennis", std::nullopt, std::nullopt, { TicketPrediction("p", "Win", "Win") }) });
}

// The metadata is a parameter because the merge test writes the same notification twice with
// different keys; elsewhere it stays empty.
Notification SampleNotification(std::string id, Notification::MetadataMap metadata = {})
{
    return Notification(id, DateTime(2026, 6, 10, 9, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Utc),
        "Today's tips", "Open the app", NotificationAudience::General,
        std::vector<OptionalText> { "https://zentor.app/m/1" }, metadata);
}

// GoogleTest builds a new fixture object for each test, so the repository is new each time as
// well. Call takes the repository and the token as arguments, so a table row can name an operation
// and its argument while the loop decides whether the token is cancelled.
class WriteRepositoryTest : public RepositoryTest {
protected:
    using Call = std::function<Outcome(const WriteFirestoreRepository&, CancellationToken)>;

    // The stored record of `id` in every region, in region order.
    template <class Record>
    static std::vector<std::optional<Record>> EveryRegion(std::string_view collection, const std::string& id)
    {
        // The result has one entry per element of kRegions, in that order. Entries are optionals,
        // so callers check them before reading a field, or compare the optional itself with a
        // record.
        std::vector<std::optional<Record>> stored;
        for (auto region : kRegions) stored.push_back(Stored<Record>(region, collection, id));
        return stored;
    }

    WriteFirestoreRepository repository;
};

} // namespace

TEST_F(WriteRepositoryTest, CancelledTokenComesBeforeTheArgumentAndTouchesNoDatabase)
{
    // Recording starts before the first call, so the total read after the loop covers all rows.
    RecordOperations();
    struct Row {
        std::string operation;
        Call call;
    };
    // Several rows pass an argument that fails by itself, such as a null notification, an empty id
    // or -1 days, and others pass a good one, such as 30 days or a full ticket. The outcome has to
    // be the same for both kinds: with a cancelled token the argument must not decide the result.
    const std::vector<Row> rows {
        { "AddOrUpdateNotificationAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateNotificationAsync(std::nullopt, t))); } },
        { "DeleteNotificationAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteNotificationAsync("", t))); } },
        { "DeleteNotificationsBulkAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteNotificationsBulkAsync(-1, t))); } },
        { "AddOrUpdateMatchAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateMatchAsync(std::nullopt, t))); } },
        { "DeleteMatchAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteMatchAsync(std::nullopt, t))); } },
        { "DeleteMatchesBulkAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteMatchesBulkAsync(30, t))); } },
        { "AddOrUpdateTicketAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateTicketAsync(SampleTicket("t1"), t))); } },
        { "DeleteTicketAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteTicketAsync("t1", t))); } },
        { "DeleteTicketsBulkAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteTicketsBulkAsync(0, t))); } },
        { "AddOrUpdateMatchesStatsAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateMatchesStatsAsync(std::nullopt, t))); } },
        { "AddOrUpdateTicketsStatsAsync",
            [](auto& r, auto t) {
                return OutcomeOf(Await(r.AddOrUpdateTicketsStatsAsync(DailyTicketStats(Local(2026, 6, 10), 1, {}), t)));
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        // The capture lives for one row, so the exact match on its messages below cannot pick up a
        // line logged by an earlier row.
        LogCapture capture;
        auto outcome = row.call(repository, Cancelled());
        // The title and the log line differ by one word: DeleteMatchAsync gives the title
        // "DeleteMatchAsync was canceled." and the log line "DeleteMatchAsync operation was
        // canceled."
        EXPECT_EQ(outcome.title, row.operation + " was canceled.");
        EXPECT_EQ(outcome.message, std::nullopt);
        // Cancellation is logged at Info and leaves the error log empty, so a caller giving up
        // does not read as a failure.
        EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre(row.operation + " operation was canceled."));
        EXPECT_THAT(capture.Messages(LogLevel::Error), IsEmpty());
    }
    // One total for the whole table: a single database operation by any row fails the test here,
    // outside the row's trace.
    EXPECT_EQ(AllOperations(), 0);
}

TEST_F(WriteRepositoryTest, BadArgumentFailsBeforeAnyDatabase)
{
    RecordOperations();
    // Builds the two-line text for a missing argument: missing("id") gives "Value cannot be
    // null.", a line break, then "Parameter name: id".
    auto missing = [](const char* name) { return std::string("Value cannot be null.\nParameter name: ") + name; };
    struct Row {
        std::string operation;
        Call call;
        // The prefix belongs to the log line alone. The outcome's message is compared with the
        // bare text, so the two are kept as separate columns.
        std::string errorPrefix;
        std::string message;
    };
    // DeleteMatchAsync appears twice because an empty id and a null id must end in the same
    // message. The text for a bad id is not uniform: deleting a notification names the parameter,
    // while deleting a match or a ticket says "Id cannot be null or empty."
    const std::vector<Row> rows {
        { "AddOrUpdateNotificationAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateNotificationAsync(std::nullopt, t))); },
            "Error adding notification: ", missing("notification") },
        { "DeleteNotificationAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteNotificationAsync("", t))); },
            "Error removing notification: ", missing("id") },
        { "AddOrUpdateMatchAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateMatchAsync(std::nullopt, t))); },
            "Error adding match: ", missing("match") },
        { "DeleteMatchAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteMatchAsync("", t))); },
            "Error deleting match: ", "Id cannot be null or empty." },
        { "DeleteMatchAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteMatchAsync(std::nullopt, t))); },
            "Error deleting match: ", "Id cannot be null or empty." },
        { "AddOrUpdateTicketAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateTicketAsync(std::nullopt, t))); },
            "Error adding ticket: ", missing("ticket") },
        { "DeleteTicketAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteTicketAsync("", t))); },
            "Error deleting ticket: ", "Id cannot be null or empty." },
        { "AddOrUpdateMatchesStatsAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateMatchesStatsAsync(std::nullopt, t))); },
            "Error adding match stats: ", missing("stats") },
        { "AddOrUpdateTicketsStatsAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateTicketsStatsAsync(std::nullopt, t))); },
            "Error adding match stats: ", missing("stats") },
        // A negative age would put the threshold in the future: refused.
        { "DeleteNotificationsBulkAsync",
            [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteNotificationsBulkAsync(-1, t))); },
            "Error deleting notifications in batches: ", "Days cannot be negative." },
        { "DeleteMatchesBulkAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteMatchesBulkAsync(-30, t))); },
            "Error deleting matches: ", "Days cannot be negative." },
        { "DeleteTicketsBulkAsync", [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteTicketsBulkAsync(-1, t))); },
            "Error deleting tickets: ", "Days cannot be negative." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.operation);
        LogCapture capture;
        // The default token is not cancelled, so the call gets as far as the argument check,
        // unlike the same arguments in the test above.
        auto outcome = row.call(repository, {});
        EXPECT_EQ(outcome.title, row.operation + " had an exception.");
        EXPECT_EQ(outcome.message, row.message);
        // The log line is prefix plus message, for example "Error deleting match: Id cannot be
        // null or empty." An exact list of one also shows that the failure is logged once and not
        // again for each region.
        EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre(row.errorPrefix + row.message));
        EXPECT_THAT(capture.Messages(LogLevel::Info), IsEmpty());
    }
    EXPECT_EQ(AllOperations(), 0);
}

TEST_F(WriteRepositoryTest, WritesAndDeletesReachAllSevenRegions)
{
    struct Row {
        std::string collection;
        // Both functions capture the fixture by reference and run inside this test, while the
        // repository is alive. They are kept apart so that the loop can check the databases
        // between the write and the delete.
        std::function<Outcome()> write, erase;
        std::string written, deleted;
    };
    // The three rows share the id m1 but use different collections, so the counts of one row are
    // not disturbed by another.
    const std::vector<Row> rows {
        { std::string(Collections::Matches),
            [&] { return OutcomeOf(Await(repository.AddOrUpdateMatchAsync(SampleMatch("m1"), {}))); },
            [&] { return OutcomeOf(Await(repository.DeleteMatchAsync("m1", {}))); },
            "Match with ID m1 updated or added.", "Match with ID m1 deleted successfully." },
        { std::string(Collections::Tickets),
            [&] { return OutcomeOf(Await(repository.AddOrUpdateTicketAsync(SampleTicket("m1"), {}))); },
            [&] { return OutcomeOf(Await(repository.DeleteTicketAsync("m1", {}))); },
            "Ticket with ID m1 updated or added.", "Ticket with ID m1 deleted successfully." },
        { std::string(Collections::Notifications),
            [&] { return OutcomeOf(Await(repository.AddOrUpdateNotificationAsync(SampleNotification("m1"), {}))); },
            [&] { return OutcomeOf(Await(repository.DeleteNotificationAsync("m1", {}))); },
            "Notification with ID m1 updated or added.", "Notification with ID m1 deleted successfully." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.collection);
        {
            // The inner scope ends this capture before the delete rounds open their own, so the
            // write's line is not mixed with theirs.
            LogCapture capture;
            EXPECT_TRUE(row.write().success);
            // Seven regions are written, yet one success line is expected: it reports the
            // operation as a whole, not its regions.
            EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre(row.written));
            for (auto region : kRegions) EXPECT_EQ(Count(region, row.collection), 1u) << int(region);
        }
        // The first round removes the document from the seven regions; the second finds nothing
        // there and must still report success with the same log line and leave the counts at 0.
        for (int twice = 0; twice < 2; ++twice) { // deleting a missing document succeeds too
            LogCapture capture;
            EXPECT_TRUE(row.erase().success);
            EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre(row.deleted));
            for (auto region : kRegions) EXPECT_EQ(Count(region, row.collection), 0u) << int(region);
        }
    }
    // The stored document is the record.
    ASSERT_TRUE(Await(repository.AddOrUpdateTicketAsync(SampleTicket("t9"), {})).IsSuccess());
    // An empty optional is not equal to a record, so a region without the ticket fails this
    // comparison just as a region with different fields does.
    for (const auto& stored : EveryRegion<Ticket>(Collections::Tickets, "t9")) EXPECT_EQ(stored, SampleTicket("t9"));
}

TEST_F(WriteRepositoryTest, FailedRegionsAreReportedInListOrderAndTheOthersKeepTheChange)
{
    // The same text is injected into the store and expected back in the outcome's message and in
    // the log lines.
    const std::string failure = "Firestore: deadline exceeded";
    struct Row {
        std::string name;
        std::vector<DatabaseRegion> failing;
        std::function<Outcome()> call;
        // Titles are written out in full instead of being built from regionOperation, because they
        // are not uniform: the one for deleting a notification ends with a full stop, the other
        // three do not.
        std::string expectedTitle;
        std::string regionOperation;
        std::string collection;
        bool writes; // the change is a write (else a delete of a seeded document)
    };
    // Two rows write and two delete, since a failed region is left in opposite states: without the
    // document after a write, still holding it after a delete. The last row has two failing
    // regions, to tell list order from time order.
    const std::vector<Row> rows {
        { "match write, Africa unreachable", { DatabaseRegion::Africa },
            [&] { return OutcomeOf(Await(repository.AddOrUpdateMatchAsync(SampleMatch("m1"), {}))); },
            "AddOrUpdateMatchInternalAsync had an exception for Africa", "AddOrUpdateMatchInternalAsync",
            std::string(Collections::Matches), true },
        { "notification delete, SouthAsia failing", { DatabaseRegion::SouthAsia },
            [&] { return OutcomeOf(Await(repository.DeleteNotificationAsync("m1", {}))); },
            "DeleteNotificationInternalAsync had an exception for SouthAsia.", "DeleteNotificationInternalAsync",
            std::string(Collections::Notifications), false },
        { "ticket delete, NorthEastAsia failing", { DatabaseRegion::NorthEastAsia },
            [&] { return OutcomeOf(Await(repository.DeleteTicketAsync("m1", {}))); },
            "DeleteTicketInternalAsync had an exception for NorthEastAsia", "DeleteTicketInternalAsync",
            std::string(Collections::Tickets), false },
        // Australia fails first in time, yet Europe comes first in the list.
        { "ticket write, Europe and Australia failing", { DatabaseRegion::Europe, DatabaseRegion::Australia },
            [&] { return OutcomeOf(Await(repository.AddOrUpdateTicketAsync(SampleTicket("m1"), {}))); },
            "AddOrUpdateTicketInternalAsync had an exception for Europe", "AddOrUpdateTicketInternalAsync",
            std::string(Collections::Tickets), true },
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.name);
        // The rows reuse the id m1, and the third one leaves its ticket in NorthEastAsia, where
        // the delete failed, before the fourth writes to the same collection. Each row therefore
        // starts anew.
        FreshStart(i);
        // A delete needs a document to remove. Without one, a failed region would hold 0
        // documents, just like the regions where the delete worked, and the count at the end could
        // not tell them apart. Seeding comes before the faults are set, so that they meet the call
        // under test.
        if (!row.writes) {
            // The record type follows the collection, and whatever is not a notification is seeded
            // as a ticket. A delete row for matches would need a branch of its own.
            if (row.collection == Collections::Notifications)
                Seed(row.collection, std::vector { SampleNotification("m1") });
            else
                Seed(row.collection, std::vector { SampleTicket("m1") });
        }
        // Europe answers after 0.5 and Australia after 0.1, so when both fail, Australia's error
        // arrives first although Europe stands earlier in the list. The delays are set for all
        // rows but decide something in the last one alone.
        Firestore::SetLatency(DbId(DatabaseRegion::Europe), 0.5);
        Firestore::SetLatency(DbId(DatabaseRegion::Australia), 0.1);
        for (auto region : row.failing) Firestore::InjectFault(DbId(region), ErrorCode::DeadlineExceeded, 1, failure);

        LogCapture capture;
        auto outcome = row.call();
        EXPECT_FALSE(outcome.success);
        // The title names the failing region that comes first in the list, whichever failed first.
        // For the last row that is Europe, even though Australia's failure is already logged by
        // then.
        EXPECT_EQ(outcome.title, row.expectedTitle);
        EXPECT_EQ(outcome.message, failure);
        std::vector<std::string> errorLines;
        // Expected lines are gathered in list order, one per failing region, for example
        // "AddOrUpdateMatchInternalAsync - Error on region Africa: Firestore: deadline exceeded".
        // The log follows time instead, so the row with two failures needs its lines exchanged.
        for (auto region : kRegions)
            if (std::ranges::find(row.failing, region) != row.failing.end())
                errorLines.push_back(row.regionOperation + " - Error on region " +
                    std::string(BrimwoodFramework::Utility::EnumToString(region)) + ": " + failure);
        // Australia's line comes first: it failed first.
        if (row.failing.size() == 2) std::swap(errorLines[0], errorLines[1]);
        // Comparing whole vectors checks the number of lines and their order, so a healthy region
        // that logged an error would fail here too.
        EXPECT_EQ(capture.Messages(LogLevel::Error), errorLines);
        EXPECT_THAT(capture.Messages(LogLevel::Info), IsEmpty()) << "no success line";
        for (auto region : kRegions) {
            bool failed = std::ranges::find(row.failing, region) != row.failing.end();
            // A document is expected where exactly one of the two flags is true. Write: a healthy
            // region gives false != true, so 1, and a failed one true != true, so 0. Delete: a
            // failed region gives true != false, so 1, and a healthy one false != false, so 0.
            // Nothing is rolled back in the regions that succeeded.
            EXPECT_EQ(Count(region, row.collection), (failed != row.writes) ? 1u : 0u) << int(region);
        }
    }
}

TEST_F(WriteRepositoryTest, RegionCallEndingCancelledIsThatRegionsCancellation)
{
    // The store itself ends the call as cancelled, while the caller's token is not cancelled. This
    // takes a different path from the cancelled token, whose title would be "DeleteMatchAsync was
    // canceled."
    Firestore::InjectFault(DbId(DatabaseRegion::NorthAmerica), ErrorCode::Cancelled, 1);
    LogCapture capture;
    auto outcome = OutcomeOf(Await(repository.DeleteMatchAsync("m1", {})));
    EXPECT_EQ(outcome.title, "DeleteMatchInternalAsync was canceled for NorthAmerica.");
    EXPECT_EQ(outcome.message, std::nullopt);
    // The exact list also shows that no success line follows, although the other six regions had
    // no fault injected.
    EXPECT_THAT(
        capture.Messages(LogLevel::Info), ElementsAre("DeleteMatchInternalAsync - Canceled on region NorthAmerica."));
}

TEST_F(WriteRepositoryTest, RecordWithoutIdIsRefusedByEveryRegion)
{
    LogCapture capture;
    auto outcome = OutcomeOf(Await(repository.AddOrUpdateMatchAsync(SampleMatch(""), {})));
    // Each region refuses the record, so the title names Europe, the first in the list.
    EXPECT_EQ(outcome.title, "AddOrUpdateMatchInternalAsync had an exception for Europe");
    // Seven lines, one per region: an empty id inside a record is found by the regional writes. A
    // null match, by contrast, is refused once, before any region is reached.
    EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 7u);
    for (auto region : kRegions) EXPECT_EQ(Count(region, Collections::Matches), 0u);
}

TEST_F(WriteRepositoryTest, MergeWritesKeepWhatTheRecordLacksAndReplaceArrays)
{
    // The first write stores two metadata keys. The second, further down, sends one of them with a
    // new value and leaves the other out.
    ASSERT_TRUE(Await(repository.AddOrUpdateNotificationAsync(
                          SampleNotification("n1", { { "MatchesCount", "3" }, { "SportType", "Tennis" } }), {}))
                    .IsSuccess());
    ASSERT_TRUE(Await(
        repository.AddOrUpdateMatchAsync(
            SampleMatch("m1", { Prediction("p1", "Over", "Free", "Win"), Prediction("p2", "Under", "Free", "Loss") }),
            {}))
                    .IsSuccess());
    // A field of the stored document that no record has.
    Await(Db(DatabaseRegion::Africa)
              .Collection("matches")
              .Document("m1")
              .Set({ { "Legacy", FieldValue::String("kept") } }, SetOptions::Merge()));

    // SportType is missing from this record on purpose: a write that replaced the document would
    // lose it.
    ASSERT_TRUE(
        Await(repository.AddOrUpdateNotificationAsync(SampleNotification("n1", { { "MatchesCount", "4" } }), {}))
            .IsSuccess());
    // One new prediction against the two stored ones, none sharing an id, so that replacing the
    // list and adding to it give different results.
    ASSERT_TRUE(Await(
        repository.AddOrUpdateMatchAsync(SampleMatch("m1", { Prediction("p3", "Draw", "Free", "Undefined") }), {}))
                    .IsSuccess());

    for (const auto& stored : EveryRegion<Notification>(Collections::Notifications, "n1")) {
        ASSERT_TRUE(stored && stored->Metadata);
        // Maps are merged key by key: MatchesCount goes from 3 to 4, and SportType keeps Tennis
        // because the second record does not mention it.
        EXPECT_EQ(
            *stored->Metadata, (Notification::MetadataMap { { "MatchesCount", "4" }, { "SportType", "Tennis" } }));
    }
    for (const auto& stored : EveryRegion<Match>(Collections::Matches, "m1")) {
        ASSERT_TRUE(stored);
        // Arrays are not merged: p1 and p2 are gone and p3 stands alone. Appending would have
        // given three entries.
        ASSERT_EQ(stored->Predictions.size(), 1u);
        EXPECT_EQ(stored->Predictions[0].Id, "p3");
    }
    // The extra field was put into Africa alone, so that is the one region to read. The raw
    // document is used because the record type has no such field.
    auto africa = Await(Db(DatabaseRegion::Africa).Collection("matches").Document("m1").Get());
    EXPECT_EQ(africa.Get("Legacy"), FieldValue::String("kept"));
}

TEST_F(WriteRepositoryTest, StatisticsGoToTheReadDatabaseOnly)
{
    RecordOperations();
    // The time of day, 15 hours, has no part in the document's id, which is the date as day, month
    // and year: 10-06-2026. The stored record must still equal this one.
    const DailyStats day(Local(2026, 6, 10, 15), 12, 30, {});
    {
        LogCapture capture;
        EXPECT_TRUE(Await(repository.AddOrUpdateMatchesStatsAsync(day, {})).IsSuccess());
        EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre("DailyStats with ID 10-06-2026 updated or added."));
        EXPECT_EQ(Stored<DailyStats>(DatabaseRegion::Europe, Collections::MatchesStats, "10-06-2026"), day);
        // This looks at operations and not just documents, so the other regions must not even be
        // read. It has to stay ahead of the next block, which sends a write to SouthAsia.
        for (auto region : kRegions)
            if (region != DatabaseRegion::Europe) EXPECT_EQ(Operations(region), 0) << int(region);
    }
    {
        // The repository was built before this change and must follow it, so the read database has
        // to be looked up when a call is made and not kept from construction.
        Databases::SetReadDatabase(DatabaseRegion::SouthAsia, Databases::Choice::ThisRun);
        const DailyTicketStats tickets(Local(2026, 6, 11), 4, {});
        LogCapture capture;
        EXPECT_TRUE(Await(repository.AddOrUpdateTicketsStatsAsync(tickets, {})).IsSuccess());
        EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre("Ticket Stats with ID 11-06-2026 updated or added."));
        EXPECT_EQ(
            Stored<DailyTicketStats>(DatabaseRegion::SouthAsia, Collections::TicketsStats, "11-06-2026"), tickets);
        EXPECT_EQ(Count(DatabaseRegion::Europe, Collections::TicketsStats), 0u);
        // Europe is put back because the last block injects its fault there and expects that name
        // in the title. The checks above are EXPECTs, which do not return, so a failed one does
        // not skip this step.
        Databases::SetReadDatabase(DatabaseRegion::Europe, Databases::Choice::ThisRun);
    }
    {
        // The day's document already exists from the first block, so this is an update that fails.
        // With one database to write, its failure is the outcome, with no ranking of regions.
        Firestore::InjectFault(DbId(DatabaseRegion::Europe), ErrorCode::Unavailable, 1, "Firestore: offline");
        LogCapture capture;
        auto outcome = OutcomeOf(Await(repository.AddOrUpdateMatchesStatsAsync(day, {})));
        EXPECT_EQ(outcome.title, "AddOrUpdateMatchStatsInternalAsync had an exception for Europe");
        EXPECT_EQ(outcome.message, "Firestore: offline");
        EXPECT_THAT(capture.Messages(LogLevel::Info), IsEmpty());
        EXPECT_THAT(capture.Messages(LogLevel::Error),
            ElementsAre("AddOrUpdateMatchStatsInternalAsync - Error on region Europe: Firestore: offline"));
    }
}
