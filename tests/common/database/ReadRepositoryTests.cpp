// The read repository against the embedded store: the cancellation and exception outcome of every read,
// reads by id, the device-local day window (fixed offset and daylight-saving days), the ticket overlap,
// id lists in groups of 30, the paced statistics reads, the notifications and the tickets of a match.

#include "RepositoryTest.h"

#include "common/database/ReadFirestoreRepository.h"
#include "platform/engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Common::Database::Domain;
using Common::Database::ReadFirestoreRepository;
using Common::Database::Utility::MatchesFilterInfo;
using Common::Database::Utility::NotificationsFilterInfo;
using Common::Database::Utility::StatsFilterInfo;
using Common::Dtos::NotificationAudience;
using Common::Dtos::SportType;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Engine::Time;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Collections = Common::Database::Utility::DatabaseUtils::Collections;

namespace {

using DateTimeKind = BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

// Builds a UTC time down to the microsecond, which the edge cases need: 21:59:59.999999 is the
// last moment before 22:00. The result of TryCreate is dereferenced unchecked, so callers must
// pass a real date and time.
DateTime UtcAt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int microsecond = 0)
{
    return *DateTime::TryCreate(y, mo, d, h, mi, s, microsecond, DateTimeKind::Utc);
}

// The fixture and prediction ids are derived from `id`, so matches in one test differ in these
// too. The sport is stored as text, while the filters name it by enum value; the two must spell
// the same for a sport filter to find the match.
Match MatchAt(std::string id, DateTime utc, std::string sport = "Football", bool vip = false)
{
    return Match(id, "fixture-" + id, utc, Competition("1", "League", "England", "GB", "Europe"), sport,
        Team("h", "Home", 1, std::nullopt), Team("a", "Away", 0, std::nullopt), vip,
        std::vector { Prediction("p-" + id, "Over 2.5", "Free", "Undefined") });
}

TicketMatch TicketMatchAt(std::string id, DateTime utc)
{
    return TicketMatch(id, utc, Competition("1", "League", std::nullopt, std::nullopt, std::nullopt), "Tennis",
        Team("h", "Home", 0, std::nullopt), Team("a", "Away", 0, std::nullopt),
        { TicketPrediction("p", "Win", "Undefined") });
}

// A ticket whose period runs from `start` to `end` (its first and last match), holding `matchIds`.
Ticket TicketOver(std::string id, DateTime start, DateTime end, std::vector<std::string> matchIds = { "x1", "x2" })
{
    // The first match is placed at `start` and the others at `end`, which gives the ticket its
    // period. `matchIds` must hold at least one id, because front() on an empty vector is
    // undefined.
    std::vector<TicketMatch> matches { TicketMatchAt(matchIds.front(), start) };
    for (std::size_t i = 1; i < matchIds.size(); ++i) matches.push_back(TicketMatchAt(matchIds[i], end));
    // With one id the loop above adds nothing, and the period would end where it starts. The same
    // match is therefore added again at `end`: { "m2" } gives m2 at `start` and m2 at `end`.
    if (matchIds.size() == 1) matches.push_back(TicketMatchAt(matchIds.front(), end));
    return Ticket(id, "Ticket " + id, "Free", matches);
}

template <class Record>
std::vector<std::string> IdsOf(const std::vector<Record>& records)
{
    std::vector<std::string> ids;
    for (const auto& record : records) ids.push_back(record.Id.value_or("<none>"));
    return ids;
}

// For reads whose order a test does not want to fix: only the set of ids, repeats included, is
// compared.
template <class Record>
std::vector<std::string> SortedIdsOf(const std::vector<Record>& records)
{
    auto ids = IdsOf(records);
    std::ranges::sort(ids);
    return ids;
}

// Holds one repository and a table of all nine reads. Each row turns its own result type into a
// plain Outcome, so the cancellation and the failure test can run every read through one loop. A
// new read needs a row here to be covered by both.
class ReadRepositoryTest : public RepositoryTest {
protected:
    using Call = std::function<Outcome(const ReadFirestoreRepository&, CancellationToken)>;

    // One row per read: a call that would reach the database, its cancellation line and its error prefix.
    struct ReadRow {
        std::string operation;
        Call call;
        std::string canceledLine;
        std::string errorPrefix;
    };

    // `withEmptyIds` changes the three reads that take a single id. Empty ids would be refused if
    // the arguments were looked at first, which the cancellation test relies on. With false they
    // become "m1" and the call gets through to the database. The error prefix with 'm1' fits only
    // that second form.
    static std::vector<ReadRow> EveryRead(bool withEmptyIds)
    {
        std::optional<std::string> id = withEmptyIds ? std::string() : std::string("m1");
        // The hours 9 and 23 are there to be dropped: the error prefix of both statistics reads
        // shows each day at 00:00:00. The ten days from 1 to 10 June fit in a single group of 30
        // ids.
        StatsFilterInfo june(Local(2026, 6, 1, 9), Local(2026, 6, 10, 23));
        // The log lines and prefixes are compared whole, spaces and endings included, and the
        // wording differs from read to read. A changed log text in the repository needs the same
        // change in its row.
        return {
            { "GetNotificationsAsync",
                [](auto& r, auto t) {
                    return OutcomeOf(Await(r.GetNotificationsAsync(NotificationsFilterInfo(5, std::nullopt), t)));
                },
                "GetNotificationsAsync  was canceled.", "Error retrieving notifications: " },
            { "GetMatchByIdAsync", [id](auto& r, auto t) { return OutcomeOf(Await(r.GetMatchByIdAsync(id, t))); },
                "GetMatchByIdAsync operation was canceled.", "Error retrieving match: " },
            { "GetMatchesAsync",
                [](auto& r, auto t) {
                    return OutcomeOf(Await(
                        r.GetMatchesAsync(MatchesFilterInfo(Local(2026, 6, 10, 15, 30), false, std::nullopt), t)));
                },
                "GetMatchesAsync operation was canceled - Firestore repository.",
                "Error retrieving matches for date 06/10/2026 00:00:00: " },
            { "GetMatchesByIdsAsync",
                [](auto& r, auto t) {
                    return OutcomeOf(Await(r.GetMatchesByIdsAsync({ "m1", "m2" }, t)));
                },
                "GetMatchesByIdsAsync operation was canceled - Firestore repository.",
                "Error retrieving matches by IDs: " },
            { "GetTicketByIdAsync", [id](auto& r, auto t) { return OutcomeOf(Await(r.GetTicketByIdAsync(id, t))); },
                "GetTicketByIdAsync operation was canceled.", "Error retrieving ticket: " },
            { "GetTicketsByDateAsync",
                [](auto& r, auto t) {
                    return OutcomeOf(Await(r.GetTicketsByDateAsync(Local(2026, 6, 10, 15, 30), t)));
                },
                "GetTicketsByDateAsync operation was canceled - Firestore repository.",
                "Error retrieving tickets for date 06/10/2026 00:00:00: " },
            { "GetTicketsByMatchIdAsync",
                [id](auto& r, auto t) { return OutcomeOf(Await(r.GetTicketsByMatchIdAsync(id, t))); },
                "GetTicketsByMatchIdAsync operation was canceled - Firestore repository.",
                "Error retrieving tickets for matchId 'm1': " },
            { "GetMatchesStatsAsync",
                [june](auto& r, auto t) { return OutcomeOf(Await(r.GetMatchesStatsAsync(june, t))); },
                "GetMatchesStatsAsync operation was canceled - Firestore repository.",
                "Error retrieving stats for date 06/01/2026 00:00:00 - 06/10/2026 00:00:00: " },
            { "GetTicketsStatsAsync",
                [june](auto& r, auto t) { return OutcomeOf(Await(r.GetTicketsStatsAsync(june, t))); },
                "GetTicketsStatsAsync operation was canceled - Firestore repository.",
                "Error retrieving stats for date 06/01/2026 00:00:00 - 06/10/2026 00:00:00: " },
        };
    }

    // Used for every call of a test, also after the read database has been switched, so nothing
    // about the region may be fixed when it is built.
    ReadFirestoreRepository repository;
};

} // namespace

TEST_F(ReadRepositoryTest, RecordingAgainRecordsEachOperationOnce)
{
    // Three calls must leave one recorder in place. If each call added its own, the single query
    // of the next line would be counted three times.
    for (int round = 0; round < 3; ++round) RecordOperations();
    Count(DatabaseRegion::Europe, Collections::Matches);
    EXPECT_EQ(Operations(DatabaseRegion::Europe, OpKind::RunQuery), 1);
    // Cleared injections take the recorder with them; recording again puts one back.
    Firestore::ClearFaults(DbId(DatabaseRegion::Europe));
    RecordOperations();
    Count(DatabaseRegion::Europe, Collections::Matches);
    // The total is 1 and not 2: the query counted before the faults were cleared is gone, so
    // recording again starts from an empty list.
    EXPECT_EQ(Operations(DatabaseRegion::Europe, OpKind::RunQuery), 1);
}

// Fixes the order of checks in every read: the token first, then the arguments, then the database.
// A read that validated its id first would end with "had an exception" instead of "was canceled".
TEST_F(ReadRepositoryTest, CancelledTokenEndsEveryReadBeforeItsArgumentsAndTheDatabase)
{
    RecordOperations();
    for (const auto& row : EveryRead(true)) {
        SCOPED_TRACE(row.operation);
        // Created inside the loop, so each row sees its own log lines only and the exact match on
        // one Info line holds.
        LogCapture capture;
        auto outcome = row.call(repository, Cancelled());
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.title, row.operation + " was canceled.");
        // A cancellation carries a title but no message, unlike a failure, which passes on the
        // error text.
        EXPECT_EQ(outcome.message, std::nullopt);
        EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre(row.canceledLine));
        EXPECT_THAT(capture.Messages(LogLevel::Error), IsEmpty());
    }
    // Checked once after the loop, so it covers all nine reads together.
    EXPECT_EQ(AllOperations(), 0);
}

// Runs every read with an unreachable database. The error text must arrive unchanged as the
// outcome's message and, behind the prefix of that read, as the only Error line in the log.
TEST_F(ReadRepositoryTest, DatabaseFailureGivesTheExceptionOutcomeOfEveryRead)
{
    const std::string failure = "Firestore: the server cannot be reached";
    // Usable ids are needed here: an empty one would be refused before the database is reached and
    // the injected fault would never be met.
    for (const auto& row : EveryRead(false)) {
        SCOPED_TRACE(row.operation);
        Firestore::InjectFault(DbId(DatabaseRegion::Europe), ErrorCode::Unavailable, 1, failure);
        LogCapture capture;
        auto outcome = row.call(repository, {});
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.title, row.operation + " had an exception.");
        EXPECT_EQ(outcome.message, failure);
        EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre(row.errorPrefix + failure));
        // The faults are cleared before the next row injects its own, so no row can fail because
        // of one left behind.
        Firestore::ClearFaults(DbId(DatabaseRegion::Europe));
    }
}

TEST_F(ReadRepositoryTest, ReadsByIdFindRefuseOrMissDocuments)
{
    Seed(Collections::Matches, std::vector { MatchAt("m1", UtcAt(2026, 6, 10, 12)) }, { DatabaseRegion::Europe });
    Seed(Collections::Tickets, std::vector { TicketOver("t1", UtcAt(2026, 6, 10, 12), UtcAt(2026, 6, 11, 12)) },
        { DatabaseRegion::Europe });
    RecordOperations();

    // `read` brings matches and tickets to the same pair, the outcome and the id found, so one
    // loop checks both. `noun` and `lowerNoun` fill the log texts, which begin with the capital
    // form in one case and use the small one in the others.
    struct Kind {
        std::string operation, present, noun, lowerNoun;
        std::function<std::pair<Outcome, std::optional<std::string>>(const std::optional<std::string>&)> read;
    };
    const std::vector<Kind> kinds {
        { "GetMatchByIdAsync", "m1", "Match", "match",
            [&](const std::optional<std::string>& id) {
                auto result = Await(repository.GetMatchByIdAsync(id, {}));
                std::optional<std::string> found;
                // The id is set only when the read succeeded and holds a document. An empty
                // `found` therefore means either a miss or a failure, and the outcome beside it
                // tells which.
                if (result.IsSuccess() && result.Value().HasValue()) found = result.Value().Value().Id;
                return std::pair { OutcomeOf(result), found };
            } },
        { "GetTicketByIdAsync", "t1", "Ticket", "ticket",
            [&](const std::optional<std::string>& id) {
                auto result = Await(repository.GetTicketByIdAsync(id, {}));
                std::optional<std::string> found;
                if (result.IsSuccess() && result.Value().HasValue()) found = result.Value().Value().Id;
                return std::pair { OutcomeOf(result), found };
            } },
    };
    const std::string missing = "Value cannot be null.\nParameter name: id";
    const std::string invalid = "Value is not a valid document ID.\nParameter name: id";
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.operation);
        {
            LogCapture capture;
            auto [outcome, found] = kind.read(kind.present);
            EXPECT_TRUE(outcome.success);
            EXPECT_EQ(found, kind.present);
            EXPECT_THAT(capture.Messages(LogLevel::Info),
                ElementsAre(kind.noun + " with ID " + kind.present + " retrieved successfully."));
        }
        {
            LogCapture capture;
            // A well-formed id without a document is a success with no value, logged as Info.
            // Callers have to check for the value as well as for success.
            auto [outcome, found] = kind.read("nothing-here");
            EXPECT_TRUE(outcome.success);
            EXPECT_EQ(found, std::nullopt);
            EXPECT_THAT(
                capture.Messages(LogLevel::Info), ElementsAre("No " + kind.lowerNoun + " found with ID: nothing-here"));
        }
        // The two reads above did reach the database, so the bad ids are measured against the
        // count at this point and not against zero.
        const int before = AllOperations();
        struct Bad {
            std::optional<std::string> id;
            std::string message;
        };
        // An absent id and an empty one give the same "cannot be null" message. The other three
        // break Firestore's rules for document ids: a slash, a name of two dots, and double
        // underscores at both ends.
        for (const auto& bad : std::vector<Bad> { { std::nullopt, missing }, { "", missing }, { "m1/x", invalid },
                 { "..", invalid }, { "__x__", invalid } }) {
            SCOPED_TRACE(bad.id.value_or("<absent>"));
            LogCapture capture;
            auto [outcome, found] = kind.read(bad.id);
            EXPECT_FALSE(outcome.success);
            EXPECT_EQ(outcome.title, kind.operation + " had an exception.");
            EXPECT_EQ(outcome.message, bad.message);
            EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("Error retrieving " + kind.lowerNoun + ": " + bad.message));
        }
        EXPECT_EQ(AllOperations(), before) << "a bad id reaches no database";
    }

    // Each read takes the read database of its own moment.
    Seed(Collections::Matches, std::vector { MatchAt("only-africa", UtcAt(2026, 6, 10)) }, { DatabaseRegion::Africa });
    // The same repository object finds the document while Africa is the read database and misses
    // it once Europe is set again. The region is looked up on each call, not when the repository
    // is built.
    Databases::SetReadDatabase(DatabaseRegion::Africa, Databases::Choice::ThisRun);
    EXPECT_TRUE(Await(repository.GetMatchByIdAsync("only-africa", {})).Value().HasValue());
    Databases::SetReadDatabase(DatabaseRegion::Europe, Databases::Choice::ThisRun);
    EXPECT_TRUE(Await(repository.GetMatchByIdAsync("only-africa", {})).Value().HasNoValue());
}

// At UTC+2 the local 10 June runs from 9 June 22:00 UTC up to, but not including, 10 June 22:00
// UTC. "a-before" lies one microsecond before the window and "f-after" exactly on its end, so both
// stay out, while "b-first" on the start is in.
TEST_F(ReadRepositoryTest, MatchesOfADayAtAFixedOffsetWithTheirFilters)
{
    // The sign in the Etc zone names is reversed: GMT-2 is two hours ahead of UTC. TearDown puts
    // the zone back to UTC.
    SetZone("Etc/GMT-2"); // UTC+2 all year
    Seed(Collections::Matches,
        std::vector {
            MatchAt("a-before", UtcAt(2026, 6, 9, 21, 59, 59, 999999)),
            MatchAt("b-first", UtcAt(2026, 6, 9, 22, 0)),
            MatchAt("c-tennis-vip", UtcAt(2026, 6, 10, 10, 0), "Tennis", true),
            MatchAt("d-basketball", UtcAt(2026, 6, 10, 11, 0), "Basketball"),
            MatchAt("e-last", UtcAt(2026, 6, 10, 21, 59, 59, 999999)),
            MatchAt("f-after", UtcAt(2026, 6, 10, 22, 0)),
        },
        { DatabaseRegion::Europe });

    struct Row {
        std::vector<SportType> sports;
        bool vip;
        std::vector<std::string> expected;
    };
    // An empty sport list means every sport, and the two filters are combined: Basketball with vip
    // gives nothing, because the only vip match is Tennis. The expected ids are in order of
    // kick-off, which is also their alphabetical order.
    const std::vector<Row> rows {
        { {}, false, { "b-first", "c-tennis-vip", "d-basketball", "e-last" } },
        { { SportType::Tennis, SportType::Basketball }, false, { "c-tennis-vip", "d-basketball" } },
        { { SportType::Basketball }, false, { "d-basketball" } },
        { {}, true, { "c-tennis-vip" } },
        { { SportType::Basketball }, true, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.expected));
        LogCapture capture;
        // 18:45 is a time within the day and must not move the window. The log line below shows
        // the day at 00:00:00.
        auto result =
            Await(repository.GetMatchesAsync(MatchesFilterInfo(Local(2026, 6, 10, 18, 45), row.vip, row.sports), {}));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_THAT(IdsOf(result.Value()), ElementsAreArray(row.expected));
        EXPECT_THAT(capture.Messages(LogLevel::Info),
            ElementsAre(
                "Retrieved " + std::to_string(row.expected.size()) + " matches for the date 06/10/2026 00:00:00."));
    }
}

// The window is local midnight taken to UTC plus 24 hours, not the span between two local
// midnights. In March, 22:30 UTC is already 00:30 on the 30th in Berlin, yet it is returned for
// the 29th. In October, 22:30 UTC is still 23:30 on the 25th, yet it is left out. Using the next
// local midnight as the end would change both rows.
TEST_F(ReadRepositoryTest, DayWindowSpansTwentyFourHoursOnDaylightSavingDays)
{
    SetZone("Europe/Berlin");
    struct Row {
        DateTime day;
        std::vector<Match> matches;
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows {
        // Clocks go forward: the day starts at 23:00 UTC and the next local midnight is at 22:00 UTC, yet
        // the window runs to 23:00 UTC.
        { Local(2026, 3, 29, 12),
            { MatchAt("before", UtcAt(2026, 3, 28, 22, 59)), MatchAt("start", UtcAt(2026, 3, 28, 23, 0)),
                MatchAt("next-local-day", UtcAt(2026, 3, 29, 22, 30)), MatchAt("end", UtcAt(2026, 3, 29, 23, 0)) },
            { "start", "next-local-day" } },
        // Clocks go back: the day starts at 22:00 UTC, has 25 hours locally, but the window stops at 22:00.
        { Local(2026, 10, 25, 12),
            { MatchAt("start", UtcAt(2026, 10, 24, 22, 0)), MatchAt("last", UtcAt(2026, 10, 25, 21, 59, 59, 999999)),
                MatchAt("same-local-day", UtcAt(2026, 10, 25, 22, 30)) },
            { "start", "last" } },
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Both rows store a match with the id "start", so each gets a cloud folder of its own.
        FreshStart(i);
        Seed(Collections::Matches, rows[i].matches, { DatabaseRegion::Europe });
        auto result = Await(repository.GetMatchesAsync(MatchesFilterInfo(rows[i].day, false, std::nullopt), {}));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_THAT(IdsOf(result.Value()), ElementsAreArray(rows[i].expected)) << "row " << i;
    }
}

// A ticket counts when its period ends at or after the start of the day and starts no later than
// the day's last microsecond. Ending at 00:00 on the 10th is in and one microsecond earlier is
// out; starting at 23:59:59.999999 is in and at 00:00 on the 11th is out. "spans-day" has neither
// end within the day and still counts.
TEST_F(ReadRepositoryTest, TicketsWhosePeriodOverlapsTheDayBoundsIncluded)
{
    Seed(Collections::Tickets,
        std::vector {
            TicketOver("spans-day", UtcAt(2026, 6, 9, 12), UtcAt(2026, 6, 11, 12)),
            TicketOver("ends-at-start", UtcAt(2026, 6, 8), UtcAt(2026, 6, 10)),
            TicketOver("ended-just-before", UtcAt(2026, 6, 8), UtcAt(2026, 6, 9, 23, 59, 59, 999999)),
            TicketOver("within", UtcAt(2026, 6, 10, 8), UtcAt(2026, 6, 10, 20)),
            TicketOver("starts-during", UtcAt(2026, 6, 10, 20), UtcAt(2026, 6, 12)),
            TicketOver("starts-at-end", UtcAt(2026, 6, 10, 23, 59, 59, 999999), UtcAt(2026, 6, 11)),
            TicketOver("next-day", UtcAt(2026, 6, 11), UtcAt(2026, 6, 11, 10)),
        },
        { DatabaseRegion::Europe });
    LogCapture capture;
    auto result = Await(repository.GetTicketsByDateAsync(Local(2026, 6, 10, 9, 30), {}));
    ASSERT_TRUE(result.IsSuccess());
    // Sorted before comparing, so this test says which five of the seven tickets are returned and
    // leaves their order open.
    EXPECT_THAT(SortedIdsOf(result.Value()),
        ElementsAre("ends-at-start", "spans-day", "starts-at-end", "starts-during", "within"));
    EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre("Retrieved 5 tickets for the date 06/10/2026 00:00:00."));
}

TEST_F(ReadRepositoryTest, MatchesByIdsGoInSequentialGroupsOfThirty)
{
    std::vector<Match> stored;
    // The numbers are padded to two digits, so that the text order of the ids equals their numeric
    // order and "m05" comes before "m10".
    for (int i = 0; i < 70; ++i)
        stored.push_back(MatchAt((i < 10 ? "m0" : "m") + std::to_string(i), UtcAt(2026, 6, 10)));
    Seed(Collections::Matches, stored, { DatabaseRegion::Europe });
    RecordOperations();

    // 61 ids: duplicates, an empty text and an id without a document stay in their group.
    std::vector<std::string> ids { "m05", "m01", "m01", "", "no-such-match" };
    // Five ids and the 56 from m10 to m65 make 61, in groups of 30, 30 and 1: the first ends with
    // m34, the second with m64, and m65 is alone. Dropping even one duplicate or the empty text
    // before grouping would leave 60 ids and two queries instead of three.
    for (int i = 10; i <= 65; ++i) ids.push_back("m" + std::to_string(i));
    ASSERT_EQ(ids.size(), 61u);
    // The result follows the id order within a group, not the order asked for, so m01 comes before
    // m05, and once although it was asked for twice. With the 56 others that gives the 58 in the
    // log line.
    std::vector<std::string> expected { "m01", "m05" };
    for (int i = 10; i <= 65; ++i) expected.push_back("m" + std::to_string(i));

    LogCapture capture;
    auto result = Await(repository.GetMatchesByIdsAsync(ids, {}));
    ASSERT_TRUE(result.IsSuccess());
    EXPECT_THAT(IdsOf(result.Value()), ElementsAreArray(expected));
    EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre("Retrieved 58 matches for the provided IDs."));
    ASSERT_EQ(Operations(DatabaseRegion::Europe, OpKind::RunQuery), 3);
    // The start times must strictly increase. Groups sent together would share one virtual time
    // and fail here.
    EXPECT_LT((*seen)[0].time, (*seen)[1].time) << "one group after another";
    EXPECT_LT((*seen)[1].time, (*seen)[2].time);

    // No ids: no query at all.
    seen->clear();
    LogCapture none;
    auto empty = Await(repository.GetMatchesByIdsAsync({}, {}));
    ASSERT_TRUE(empty.IsSuccess());
    EXPECT_THAT(empty.Value(), IsEmpty());
    EXPECT_EQ(AllOperations(), 0);
    EXPECT_THAT(none.Messages(LogLevel::Info), ElementsAre("Retrieved 0 matches for the provided IDs."));

    // A cancellation while the first group runs stops before the second.
    seen->clear();
    // Each query now takes half a virtual second, so the quarter second run below ends while the
    // first group is still on its way.
    Firestore::SetLatency(DbId(DatabaseRegion::Europe), 0.5);
    CancellationTokenSource source;
    // The task is kept in a variable because it has to be running when the token is cancelled;
    // awaiting it at once would let all groups finish first.
    auto task = repository.GetMatchesByIdsAsync(ids, source.Token());
    Engine::RunFor(0.25, kFrame);
    source.Cancel();
    auto cancelled = OutcomeOf(Await(task));
    EXPECT_EQ(cancelled.title, "GetMatchesByIdsAsync was canceled.");
    // One query out of three: the first had already been sent, and the token is checked before the
    // next group goes out.
    EXPECT_EQ(Operations(DatabaseRegion::Europe, OpKind::RunQuery), 1);
}

// The 365 days give twelve groups of 30 and one of 5, so 13 queries, sent as a batch of 8 and a
// batch of 5. Both the result order and the timing depend on these sizes, so a change to either
// one needs new numbers here.
TEST_F(ReadRepositoryTest, YearOfStatisticsInPacedBatchesOfGroups)
{
    std::vector<DailyStats> days;
    // The days sit on group edges. 30 January is the last of the first group and 31 January opens
    // the second, which runs to 1 March and so also holds 1 February. 31 December is in the short
    // last group.
    for (auto day : { Local(2026, 1, 1), Local(2026, 1, 30), Local(2026, 1, 31), Local(2026, 2, 1), Local(2026, 6, 15),
             Local(2026, 12, 31) })
        days.push_back(DailyStats(day, 3, 5, {}));
    Seed(Collections::MatchesStats, days, { DatabaseRegion::Europe });
    RecordOperations();

    LogCapture capture;
    auto result =
        Await(repository.GetMatchesStatsAsync(StatsFilterInfo(Local(2026, 1, 1, 8), Local(2026, 12, 31, 20)), {}));
    ASSERT_TRUE(result.IsSuccess());
    // Groups in date order; within a group by id text, so 1 February comes before 31 January.
    EXPECT_THAT(IdsOf(result.Value()),
        ElementsAre("01-01-2026", "30-01-2026", "01-02-2026", "31-01-2026", "15-06-2026", "31-12-2026"));
    EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre("Retrieved 6 stats between 2026-01-01 and 2026-12-31"));

    // 365 ids: 13 groups, 8 at once, a pause, 5 at once, a pause.
    ASSERT_EQ(Operations(DatabaseRegion::Europe, OpKind::RunQuery), 13);
    const double first = (*seen)[0].time;
    // Index 8 is the ninth query, the first of the second batch. The list is in the order the
    // queries were sent.
    const double second = (*seen)[8].time;
    // Exact equality is meant: queries of one batch start at the same virtual time, with no frame
    // between them.
    for (int i = 0; i < 8; ++i) EXPECT_EQ((*seen)[std::size_t(i)].time, first);
    for (int i = 8; i < 13; ++i) EXPECT_EQ((*seen)[std::size_t(i)].time, second);
    EXPECT_GE(second - first, 0.3);
    // The pause also follows the last batch, before the task completes. The virtual clock moves
    // only while the engine runs, so the time read here is still that of the completion.
    EXPECT_GE(Time::time() - second, 0.3);
}

// Both ends of the period count, so the number of days is end minus start plus one, with the hours
// ignored. The rows give 1, 0 and -1: one day is one query, zero days succeed with an empty list
// and no query, and a negative number ends in the exception outcome.
TEST_F(ReadRepositoryTest, StatisticsPeriodsOfOneDayNoDayAndReversed)
{
    Seed(Collections::TicketsStats, std::vector { DailyTicketStats(Local(2026, 6, 15), 4, {}) },
        { DatabaseRegion::Europe });
    RecordOperations();
    struct Row {
        DateTime start, end;
        bool success;
        std::vector<std::string> expected;
        int queries;
    };
    const std::vector<Row> rows {
        { Local(2026, 6, 15, 10), Local(2026, 6, 15, 11), true, { "15-06-2026" }, 1 },
        { Local(2026, 6, 15), Local(2026, 6, 14, 23), true, {}, 0 },
        { Local(2026, 6, 15), Local(2026, 6, 13), false, {}, 0 },
    };
    for (const auto& row : rows) {
        // Emptied for each row, so `queries` is the number for that row alone.
        seen->clear();
        auto result = Await(repository.GetTicketsStatsAsync(StatsFilterInfo(row.start, row.end), {}));
        EXPECT_EQ(result.IsSuccess(), row.success);
        if (result.IsSuccess())
            EXPECT_THAT(IdsOf(result.Value()), ElementsAreArray(row.expected));
        else
            EXPECT_EQ(result.FirstError().TitleText(), "GetTicketsStatsAsync had an exception.");
        EXPECT_EQ(AllOperations(), row.queries);
    }

    // A cancellation during the pause drops what the batch found.
    CancellationTokenSource source;
    auto task =
        repository.GetMatchesStatsAsync(StatsFilterInfo(Local(2026, 1, 1), Local(2026, 12, 31)), source.Token());
    // Without latency the first batch is answered at once, and a tenth of a second is well within
    // the pause of at least 0.3. The cancellation therefore falls between the two batches.
    Engine::RunFor(0.1, kFrame);
    LogCapture capture;
    source.Cancel();
    auto cancelled = OutcomeOf(Await(task));
    EXPECT_EQ(cancelled.title, "GetMatchesStatsAsync was canceled.");
    // The cancellation line must be the only one. A "Retrieved" line beside it would mean that the
    // read went on to report a partial result.
    EXPECT_THAT(capture.Messages(LogLevel::Info),
        ElementsAre("GetMatchesStatsAsync operation was canceled - Firestore repository."));
}

TEST_F(ReadRepositoryTest, NewestNotificationsOfTheListedAudiences)
{
    std::vector<Notification> notifications;
    // The hour equals the number, so n9 is the newest. Odd numbers are for Vip and even ones for
    // General.
    for (int i = 0; i < 10; ++i)
        notifications.push_back(Notification("n" + std::to_string(i), UtcAt(2026, 6, 10, i), "Title", "Message",
            i % 2 ? NotificationAudience::Vip : NotificationAudience::General, std::nullopt, std::nullopt));
    Seed(Collections::Notifications, notifications, { DatabaseRegion::Europe });

    struct Row {
        NotificationsFilterInfo filter;
        std::vector<std::string> expected;
    };
    // An empty audience list works like an absent one. The count applies after the audience
    // filter: three for Vip gives n9, n7 and n5, whereas filtering the newest three would leave
    // only n9 and n7. Naming General twice returns each notification once, and a count above the
    // stock returns what there is.
    const std::vector<Row> rows {
        { NotificationsFilterInfo(7, std::nullopt), { "n9", "n8", "n7", "n6", "n5", "n4", "n3" } },
        { NotificationsFilterInfo(3, std::vector<NotificationAudience> {}), { "n9", "n8", "n7" } },
        { NotificationsFilterInfo(3, std::vector { NotificationAudience::Vip }), { "n9", "n7", "n5" } },
        { NotificationsFilterInfo(20, std::vector { NotificationAudience::General, NotificationAudience::General }),
            { "n8", "n6", "n4", "n2", "n0" } },
    };
    for (const auto& row : rows) {
        auto result = Await(repository.GetNotificationsAsync(row.filter, {}));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_THAT(IdsOf(result.Value()), ElementsAreArray(row.expected));
    }
}

// Finds tickets by a match they hold, whatever its position. t2 was built from the single id m2
// and so holds it twice, yet it is listed once.
TEST_F(ReadRepositoryTest, TicketsThatHoldAMatch)
{
    Seed(Collections::Tickets,
        std::vector { TicketOver("t1", UtcAt(2026, 6, 1), UtcAt(2026, 6, 2), { "m1", "m2" }),
            TicketOver("t2", UtcAt(2026, 6, 1), UtcAt(2026, 6, 2), { "m2" }),
            TicketOver("t3", UtcAt(2026, 6, 1), UtcAt(2026, 6, 2), { "m3", "m4" }) },
        { DatabaseRegion::Europe });
    {
        LogCapture capture;
        auto result = Await(repository.GetTicketsByMatchIdAsync("m2", {}));
        ASSERT_TRUE(result.IsSuccess());
        EXPECT_THAT(IdsOf(result.Value()), ElementsAre("t1", "t2"));
        EXPECT_THAT(capture.Messages(LogLevel::Info), ElementsAre("Retrieved 2 tickets that include matchId 'm2'."));
    }
    // Recording starts after the successful read above, so the zero at the end speaks for the
    // refused call alone.
    RecordOperations();
    LogCapture capture;
    auto outcome = OutcomeOf(Await(repository.GetTicketsByMatchIdAsync("", {})));
    EXPECT_EQ(outcome.title, "GetTicketsByMatchIdAsync had an exception.");
    // An empty match id is reported as null, as in the reads by id, but under the parameter name
    // of this read, matchId. The log line still quotes the empty id.
    EXPECT_EQ(outcome.message, "Value cannot be null.\nParameter name: matchId");
    EXPECT_THAT(capture.Messages(LogLevel::Error),
        ElementsAre("Error retrieving tickets for matchId '': Value cannot be null.\nParameter name: matchId"));
    EXPECT_EQ(AllOperations(), 0);
}
