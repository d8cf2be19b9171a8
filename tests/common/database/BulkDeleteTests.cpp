// The bulk deletes against the embedded store: paging in all seven regions, the age threshold under
// several zones for each collection and its compared field, a failure and a cancellation between pages.

#include "RepositoryTest.h"

#include "common/database/WriteFirestoreRepository.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Common::Database::Domain;
using Common::Database::WriteFirestoreRepository;
using Common::Dtos::NotificationAudience;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;
using Collections = Common::Database::Utility::DatabaseUtils::Collections;

namespace {

using DateTimeKind = BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

// Fills the other fields with fixed values, since the deletes under test go by the time alone.
Match MatchAt(std::string id, DateTime utc)
{
    return Match(id, "fixture", utc, std::nullopt, "Football", std::nullopt, std::nullopt, false, std::nullopt);
}

Notification NotificationAt(std::string id, DateTime utc)
{
    return Notification(id, utc, "Title", "Message", NotificationAudience::General, std::nullopt, std::nullopt);
}

// A ticket that started long before `end` and ends at it.
Ticket TicketEndingAt(std::string id, DateTime end)
{
    // The first match lies 400 days before the last, so the ticket's start is older than any
    // threshold used here. If the delete compared the start, the ticket named "stays" would go
    // too.
    auto at = [](DateTime time) {
        return TicketMatch("m", time, std::nullopt, "Tennis", std::nullopt, std::nullopt, {});
    };
    return Ticket(id, "Ticket", "Free", { at(end.AddDays(-400)), at(end) });
}

// The zeros make the order of the text that of the numbers: old-0009 sorts before old-0010. The
// Africa check below sorts by id and depends on it.
std::string OldId(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "old-%04d", i);
    return text;
}

class BulkDeleteTest : public RepositoryTest {
protected:
    // Today is 5 March 2026 (UTC); thirty days back the threshold is 3 February 00:00 UTC.
    static constexpr int kDays = 30;
    // Month first: this is 3 February, the same day as Threshold().
    static inline const char* kThresholdText = "02/03/2026 00:00:00";

    void SetUp() override
    {
        // Base first, then the clock. 10:00 is deliberately not midnight, so the threshold comes
        // out right only if the time of day is dropped.
        RepositoryTest::SetUp();
        SetUtcNow(Utc(2026, 3, 5, 10, 0));
    }

    static DateTime Threshold() { return Utc(2026, 2, 3); }

    // `old` matches a minute apart before the threshold, oldest first, plus one exactly at the threshold and
    // one after it, which must stay.
    static void SeedMatches(int old)
    {
        std::vector<Match> matches;
        // With 300 the first match is 300 minutes before the threshold (2 February, 19:00) and the
        // last one minute before it. No two share a time, so which of them fall into the first
        // page is fixed.
        for (int i = 0; i < old; ++i) matches.push_back(MatchAt(OldId(i), Threshold().AddMinutes(-(old - i))));
        matches.push_back(MatchAt("at-threshold", Threshold()));
        matches.push_back(MatchAt("newer", Threshold().AddDays(20)));
        Seed(Collections::Matches, matches);
    }

    // Runs a real query against the store, so a test that counts operations must read its counts
    // before it calls this.
    static std::vector<std::string> RemainingIds(DatabaseRegion region, std::string_view collection)
    {
        std::vector<std::string> ids;
        auto snapshot = Await(Db(region).Collection(std::string(collection)).Get());
        for (const auto& document : snapshot.Documents()) ids.push_back(document.Id());
        return ids;
    }

    // The expected log lines, one for each region given, all with the same count. Tests compare
    // them without regard to order, so the regions may finish in any sequence.
    static std::vector<std::string> SummaryLines(int count, const std::vector<DatabaseRegion>& regions = kRegions)
    {
        std::vector<std::string> lines;
        for (auto region : regions)
            lines.push_back("Deleted " + std::to_string(count) + " matches older than " + kThresholdText +
                " in batches from " + std::string(BrimwoodFramework::Utility::EnumToString(region)) + ".");
        return lines;
    }

    WriteFirestoreRepository repository;
};

} // namespace

TEST_F(BulkDeleteTest, PagesOfAHundredAndFiftyInEveryRegion)
{
    // Old matches seeded, then the queries and commits expected in a region. A page holds 150, and
    // the loop ends on an empty page, not on a short one: 151 takes a query for 150, one for the
    // last and one that finds nothing, so 3 queries and 2 commits. With 0 the single query finds
    // nothing and no batch is committed.
    struct Row {
        int old, queries, commits;
    };
    const std::vector<Row> rows { { 0, 1, 0 }, { 150, 2, 1 }, { 151, 3, 2 }, { 300, 3, 2 } };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.old);
        FreshStart(i);
        SeedMatches(row.old);
        // Started after the seeding, so that the writes of the seed are not counted as commits.
        RecordOperations();

        LogCapture capture;
        EXPECT_TRUE(OutcomeOf(Await(repository.DeleteMatchesBulkAsync(kDays, {}))).success);
        // A region with nothing to delete still writes its line, with a count of 0.
        EXPECT_THAT(capture.Messages(LogLevel::Info), UnorderedElementsAreArray(SummaryLines(row.old)));
        for (auto region : kRegions) {
            // Checked before the remaining ids are read, as that read is a query on the same
            // region.
            EXPECT_EQ(Operations(region, OpKind::RunQuery), row.queries) << int(region);
            EXPECT_EQ(Operations(region, OpKind::CommitBatch), row.commits) << int(region);
            EXPECT_THAT(RemainingIds(region, Collections::Matches), ElementsAre("at-threshold", "newer"))
                << int(region);
        }
    }
}

TEST_F(BulkDeleteTest, ThresholdIsTheUtcDateOfLocalMidnightLessTheDays)
{
    // The sign in Etc names is reversed, so Etc/GMT-2 is UTC+2. There midnight of 25 December is
    // 22:00 UTC on the 24th; its UTC date less 30 days is 24 November. At UTC-5 midnight is 05:00
    // UTC on the 25th, which gives 25 November. With 0 days the first zone keeps 24 December, a
    // day before the local date.
    struct Row {
        const char* zone;
        int days;
        DateTime threshold;
        const char* thresholdText;
    };
    // 25 December 2025, 10:00 UTC: midday at UTC+2, early morning at UTC-5.
    const std::vector<Row> rows {
        { "Etc/GMT-2", 30, Utc(2025, 11, 24), "11/24/2025 00:00:00" },
        { "Etc/GMT+5", 30, Utc(2025, 11, 25), "11/25/2025 00:00:00" },
        { "Etc/GMT-2", 0, Utc(2025, 12, 24), "12/24/2025 00:00:00" },
    };
    // What differs between the collections: where the documents live, the word in the log line,
    // how to seed and which delete to call. The checks are then written once for all three.
    struct Kind {
        std::string collection, word;
        std::function<void(DateTime)> seed;
        std::function<Outcome(const WriteFirestoreRepository&, int)> call;
    };
    const std::vector<Kind> kinds {
        { std::string(Collections::Matches), "matches",
            [](DateTime t) {
                // One document a single duration unit before the threshold and one exactly on it:
                // the comparison is strict, so equal stays. Seeding Europe alone leaves the other
                // regions with a count of 0 to report.
                Seed(Collections::Matches,
                    std::vector { MatchAt("goes", t - DateTime::Duration(1)), MatchAt("stays", t) },
                    { DatabaseRegion::Europe });
            },
            [](auto& r, int days) { return OutcomeOf(Await(r.DeleteMatchesBulkAsync(days, {}))); } },
        { std::string(Collections::Notifications), "notifications",
            [](DateTime t) {
                Seed(Collections::Notifications,
                    std::vector { NotificationAt("goes", t - DateTime::Duration(1)), NotificationAt("stays", t) },
                    { DatabaseRegion::Europe });
            },
            [](auto& r, int days) { return OutcomeOf(Await(r.DeleteNotificationsBulkAsync(days, {}))); } },
        // Tickets go by the end of their period, whatever its start.
        { std::string(Collections::Tickets), "tickets",
            [](DateTime t) {
                Seed(Collections::Tickets,
                    std::vector { TicketEndingAt("goes", t - DateTime::Duration(1)), TicketEndingAt("stays", t) },
                    { DatabaseRegion::Europe });
            },
            [](auto& r, int days) { return OutcomeOf(Await(r.DeleteTicketsBulkAsync(days, {}))); } },
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        FreshStart(i);
        SetZone(row.zone);
        // Replaces the March date set by the fixture, which the thresholds in the rows do not fit.
        SetUtcNow(Utc(2025, 12, 25, 10, 0));
        // All three collections are filled before the first delete. If one delete also emptied
        // another collection, that collection's own call would report 0 instead of 1.
        for (const auto& kind : kinds) kind.seed(row.threshold);
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(row.zone) + " " + kind.collection + " days " + std::to_string(row.days));
            LogCapture capture;
            EXPECT_TRUE(kind.call(repository, row.days).success);
            EXPECT_THAT(RemainingIds(DatabaseRegion::Europe, kind.collection), ElementsAre("stays"));
            auto lines = capture.Messages(LogLevel::Info);
            // One line for each of the seven regions, whether or not something was deleted there.
            EXPECT_EQ(lines.size(), 7u);
            EXPECT_THAT(lines,
                testing::Contains(
                    "Deleted 1 " + kind.word + " older than " + row.thresholdText + " in batches from Europe."));
            EXPECT_THAT(lines,
                testing::Contains(
                    "Deleted 0 " + kind.word + " older than " + row.thresholdText + " in batches from Africa."));
        }
    }
}

TEST_F(BulkDeleteTest, NegativeAgeDeletesNothing)
{
    SeedMatches(3);
    EXPECT_EQ(
        OutcomeOf(Await(repository.DeleteMatchesBulkAsync(-1, {}))).title, "DeleteMatchesBulkAsync had an exception.");
    // The 3 old matches and the 2 that stay are all still there. A threshold of -1 days would lie
    // in the future and could take matches that are not old.
    for (auto region : kRegions) EXPECT_EQ(Count(region, Collections::Matches), 5u);
}

TEST_F(BulkDeleteTest, FailedCommitKeepsTheDeletedPagesAndCountsNothing)
{
    SeedMatches(300);
    // Shared, so copies of the predicate go on with the same count. The kind is tested first, so
    // queries do not raise it, and exactly the second commit fails.
    auto commits = std::make_shared<int>(0);
    Firestore::InjectFault(
        DbId(DatabaseRegion::Africa), ErrorCode::Aborted,
        [commits](
            const FirestoreOperation& operation) { return operation.kind == OpKind::CommitBatch && ++*commits == 2; },
        "Firestore: the commit was aborted");

    LogCapture capture;
    auto outcome = OutcomeOf(Await(repository.DeleteMatchesBulkAsync(kDays, {})));
    // The result names the region that failed, though the other six ran to their end and logged
    // their summaries.
    EXPECT_EQ(outcome.title, "DeleteMatchesBulkInternalAsync had an exception for Africa.");
    EXPECT_EQ(outcome.message, "Firestore: the commit was aborted");
    EXPECT_THAT(capture.Messages(LogLevel::Error),
        ElementsAre("DeleteMatchesBulkInternalAsync - Error on region Africa: Firestore: the commit was aborted"));
    std::vector<DatabaseRegion> others;
    for (auto region : kRegions)
        if (region != DatabaseRegion::Africa) others.push_back(region);
    EXPECT_THAT(capture.Messages(LogLevel::Info), UnorderedElementsAreArray(SummaryLines(300, others)));

    // Africa lost its oldest page only; the failed page and everything newer stay.
    std::vector<std::string> africa;
    // The first page took the oldest 150, old-0000 to old-0149, and its commit stands. The second
    // batch failed as a whole, so old-0150 to old-0299 remain.
    for (int i = 150; i < 300; ++i) africa.push_back(OldId(i));
    africa.push_back("at-threshold");
    africa.push_back("newer");
    // Brings the list into the order of the ids, in which the store returns them: "at-threshold",
    // "newer", then the "old-" ones.
    std::ranges::sort(africa);
    EXPECT_EQ(RemainingIds(DatabaseRegion::Africa, Collections::Matches), africa);
    for (auto region : others)
        EXPECT_THAT(RemainingIds(region, Collections::Matches), ElementsAre("at-threshold", "newer"));

    // A later call starts again from its own threshold.
    Firestore::ClearFaults(DbId(DatabaseRegion::Africa));
    LogCapture again;
    EXPECT_TRUE(OutcomeOf(Await(repository.DeleteMatchesBulkAsync(kDays, {}))).success);
    // Africa reports 150, the matches this call removed; the page deleted before the failure is
    // not added. The other regions have nothing left and report 0, hence a check for this one
    // line.
    EXPECT_THAT(again.Messages(LogLevel::Info), testing::Contains(SummaryLines(150, { DatabaseRegion::Africa })[0]));
    EXPECT_THAT(RemainingIds(DatabaseRegion::Africa, Collections::Matches), ElementsAre("at-threshold", "newer"));
}

TEST_F(BulkDeleteTest, CancellationStopsEveryRegionBeforeItsNextPage)
{
    SeedMatches(300);
    // Set after the seeding, so from here on an operation takes half a second. The first query
    // ends at 0.5 s and its commit at 1.0 s, which puts the cancel at 0.75 s inside the commit.
    Firestore::SetDefaultLatency(0.5);
    CancellationTokenSource source;
    LogCapture capture;
    auto task = repository.DeleteMatchesBulkAsync(kDays, source.Token());
    Engine::RunFor(0.75, kFrame); // the first page is read and its batch is committing
    source.Cancel();
    auto outcome = OutcomeOf(Await(task));
    EXPECT_EQ(outcome.title, "DeleteMatchesBulkInternalAsync was canceled for Europe.");
    // A cancellation carries no message, unlike the failure above, which passes on the text of the
    // store.
    EXPECT_EQ(outcome.message, std::nullopt);
    std::vector<std::string> lines;
    for (auto region : kRegions)
        lines.push_back("DeleteMatchesBulkInternalAsync - Canceled on region " +
            std::string(BrimwoodFramework::Utility::EnumToString(region)) + ".");
    // The regions report the cancellation at Info level, and the error log stays empty.
    EXPECT_THAT(capture.Messages(LogLevel::Info), UnorderedElementsAreArray(lines)) << "no summary, no operation line";
    EXPECT_THAT(capture.Messages(LogLevel::Error), IsEmpty());
    // Without the delay the counts below need not wait half a second for a region.
    Firestore::SetDefaultLatency(0);
    // 302 seeded less the 150 of the first page: the commit under way when the cancel came was
    // completed, and no second page was deleted.
    for (auto region : kRegions) EXPECT_EQ(Count(region, Collections::Matches), 152u) << int(region);
}
