// The admin repository's reads against the embedded store: the match cache (hits, forced reads, a day that
// only holds published matches, failures that leave it as it was), team logos in batches, the notification
// cache, reads by id, legacy ticket completion, the statistics reads, and the failure of every read on a
// cancelled token.

#include "AdminRepositoryTest.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace AdminApp::Controller::Dtos;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Every test drives the repository of the base fixture and checks two things: what a read returns
// and how many store operations it cost. The usual order is to seed, call RecordFromHere so that
// the counts start from zero, read, and then compare the counts. Zero operations means the answer
// came from the cache, and one Europe query means the day was really fetched. Seeding again after
// a read changes the store but not the cache, which is how the tests tell the two sources apart.
class CachesAndReadsTest : public AdminRepositoryTest {
protected:
    // Three matches on 12 May (UTC, so also local) and one on 13 May.
    void SeedTwelfth()
    {
        // "c" and "next" are one minute apart on either side of midnight. A day range that
        // included its upper end would bring "next" into the 12th and break the expectations of
        // exactly a, b and c.
        SeedMatches({ StoredMatch("a", Utc(2026, 5, 12, 10)), StoredMatch("b", Utc(2026, 5, 12, 15)),
            StoredMatch("c", Utc(2026, 5, 12, 23, 59)), StoredMatch("next", Utc(2026, 5, 13, 0, 0)) });
    }
    // Counts queries in the Europe region alone. Tests pair it with AllOperations, which would
    // also show a read sent to another region or a read of a single document.
    int EuropeQueries() const { return Operations(DatabaseRegion::Europe, OpKind::RunQuery); }
};

} // namespace

TEST_F(CachesAndReadsTest, ADayIsReadOnceThenAnsweredFromTheCacheUntilForced)
{
    SeedTwelfth();
    RecordFromHere();
    // The time of day in the argument does not matter: asked for 09:00, the read returns matches
    // from 10:00 to 23:59. The later call with 18:00 must find the same cached day.
    EXPECT_THAT(IdsOf(Day(Local(2026, 5, 12, 9))), UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(EuropeQueries(), 1);

    // A match added behind the cache's back is not seen until the day is forced.
    SeedMatches({ StoredMatch("late", Utc(2026, 5, 12, 20)) });
    RecordFromHere();
    // Emptied so that the three loads expected below belong to the cached read and not to the
    // first one.
    imageLoads->clear();
    auto cached = Day(Local(2026, 5, 12, 18));
    EXPECT_THAT(IdsOf(cached), UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(AllOperations(), 0) << "a cached day asks no database";
    ASSERT_EQ(imageLoads->size(), 3u) << "logos are loaded again on cached matches";
    for (const auto& load : *imageLoads) EXPECT_TRUE(load.forced);

    // The recording has run since before the cached read, so the totals checked below are zero for
    // that read plus one for this forced one.
    auto forced = Day(Local(2026, 5, 12), true);
    EXPECT_THAT(IdsOf(forced), UnorderedElementsAre("a", "b", "c", "late"));
    EXPECT_EQ(EuropeQueries(), 1);
    EXPECT_EQ(AllOperations(), 1) << "reads go to the read database only";

    // The forced read replaced the day: the cache now answers with the new match as the same objects.
    RecordFromHere();
    auto again = Day(Local(2026, 5, 12));
    EXPECT_EQ(AllOperations(), 0);
    ASSERT_EQ(again.size(), 4u);
    // The search compares the references and not the ids, so a cache that rebuilt its matches on
    // each read would fail here even with equal content.
    for (const auto& match : again)
        EXPECT_NE(std::find(forced.begin(), forced.end(), match), forced.end()) << match->Id();
}

TEST_F(CachesAndReadsTest, AnEmptyCachedDayIsReadAgainAndOtherDaysStayApart)
{
    SeedTwelfth();
    RecordFromHere();
    // Nothing is stored on the 11th. An empty result leaves nothing in the cache to answer with,
    // so the second call queries again and the count reaches two.
    EXPECT_THAT(Day(Local(2026, 5, 11)), IsEmpty());
    EXPECT_THAT(Day(Local(2026, 5, 11)), IsEmpty());
    EXPECT_EQ(EuropeQueries(), 2) << "a day with no cached match is always read";
    // "next" starts exactly at 00:00, so this checks the lower end of the day range, which has to
    // be inclusive.
    EXPECT_THAT(IdsOf(Day(Local(2026, 5, 13))), ElementsAre("next"));
    EXPECT_THAT(IdsOf(Day(Local(2026, 5, 12))), UnorderedElementsAre("a", "b", "c"));
}

TEST_F(CachesAndReadsTest, ADayKnownOnlyFromPublishedMatchesIsReadWhole)
{
    SeedTwelfth();
    // Publishing on a day that was never read puts the match in the cache; the next read of that day must still
    // bring the other matches of the day.
    ASSERT_TRUE(Publish(AdminMatch("new", Utc(2026, 5, 12, 18))).success);
    // The cache must not take one held match as proof that it holds the day. If it did, this would
    // return "new" alone, without the three seeded matches.
    EXPECT_THAT(IdsOf(Day(Local(2026, 5, 12))), UnorderedElementsAre("a", "b", "c", "new"));
}

TEST_F(CachesAndReadsTest, AFailedReadOfTheReadDatabaseLeavesTheCacheAsItWas)
{
    SeedTwelfth();
    ASSERT_EQ(Day(Local(2026, 5, 12)).size(), 3u);
    // "late" is stored after the day was cached, so it serves as a marker: it would show up below
    // if the failed forced read had changed the cache.
    SeedMatches({ StoredMatch("late", Utc(2026, 5, 12, 20)) });

    Firestore::InjectFault(DbId(DatabaseRegion::Europe), ErrorCode::Unavailable, 1, "Europe is down");
    auto forced = Await(repository->GetMatchesByDateAsync(Local(2026, 5, 12), true, {}));
    ASSERT_TRUE(forced.IsFailure());
    // The title names the inner read and not GetMatchesByDateAsync, so the error of the failing
    // step is passed up with its own title. A cancelled token gives the outer name instead, as the
    // table in the last test shows.
    EXPECT_EQ(forced.FirstError().TitleText(), "GetMatchesAsync had an exception.");

    // Another region failing changes nothing for reads.
    Firestore::InjectFault(DbId(DatabaseRegion::Africa), ErrorCode::Unavailable, 5);
    RecordFromHere();
    EXPECT_THAT(IdsOf(Day(Local(2026, 5, 12))), UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(AllOperations(), 0);
}

TEST_F(CachesAndReadsTest, LogosLoadInBatchesOfAHundred)
{
    // Reads go to the read database only, so the day is seeded there alone.
    std::vector<Match> matches;
    // The starts are five minutes apart, so the last one is at 149 * 5 = 745 minutes, or 12:25,
    // and all 150 matches stay on the 12th.
    for (int i = 0; i < 150; ++i)
        matches.push_back(StoredMatch("m" + std::to_string(i), Utc(2026, 5, 12, 0, 0).AddMinutes(i * 5)));
    Seed(Collections::Matches, matches, { DatabaseRegion::Europe });

    // Each load waits one frame; the loader sees how many are under way at once.
    auto inFlight = std::make_shared<int>(0);
    // The counters are shared pointers because the loader captures by value: each copy of it still
    // counts in the same three integers, which the test can read afterwards.
    auto most = std::make_shared<int>(0);
    auto loads = std::make_shared<int>(0);
    // Replaces the fixture's repository by one with a counting loader. This has to come before the
    // day is read, since the loader is given at construction.
    repository = std::make_unique<AdminRepository>(std::make_shared<AdminApp::Controller::Services::CloudServices>(),
        [=](SportType, MatchAdminDtoRef, bool, CancellationToken token) -> Platform::Tasks::Task<void> {
            // Both counts rise before the suspension and inFlight falls after it, so inFlight is
            // the number of loads waiting at that moment.
            ++*loads;
            *most = std::max(*most, ++*inFlight);
            // Without this wait each load would finish in one go and the highest number under way
            // would stay at 1, whatever the batch size.
            co_await Platform::Tasks::NextFrame(token);
            --*inFlight;
        });
    EXPECT_EQ(Day(Local(2026, 5, 12)).size(), 150u);
    EXPECT_EQ(*loads, 150);
    // The 150 loads run as a batch of 100 and one of 50. Starting them all together would give 150
    // here, and one after the other would give 1.
    EXPECT_EQ(*most, 100);
}

TEST_F(CachesAndReadsTest, NotificationsComeFromTheCacheOnlyWhenItHoldsTheWholeCount)
{
    // Seeded oldest first, while the reads below expect newest first, so the order has to come
    // from the repository and not from the order of insertion.
    SeedNotifications({ Announcement("old", Local(2026, 5, 8, 9), "Football", "08-05-2026", "5"),
        Announcement("mid", Local(2026, 5, 9, 9), "Tennis", "09-05-2026", "3"),
        Announcement("new", Local(2026, 5, 10, 9), "Box", "10-05-2026", "1") });
    auto read = [&](int count, bool force) {
        // The lambda returns a value, so it cannot use the ASSERT macros, which return void. It
        // records a failure with EXPECT and hands back an empty list, so that Value is not called
        // on a failed result.
        auto result = Await(repository->GetNotificationsAsync({ count, std::nullopt }, force, {}));
        EXPECT_TRUE(result.IsSuccess());
        return result.IsSuccess() ? IdsOf(result.Value()) : std::vector<std::string> {};
    };

    RecordFromHere();
    EXPECT_THAT(read(2, false), ElementsAre("new", "mid"));
    EXPECT_THAT(read(2, false), ElementsAre("new", "mid"));
    EXPECT_EQ(AllOperations(), 1) << "the second read is answered from the cache";

    // The cache holds two and five are asked for, so the store is read and gives all three it has.
    EXPECT_THAT(read(5, false), ElementsAre("new", "mid", "old")) << "more than the cache holds";
    // Three cached are still fewer than five, so this reads once more. The total is 1 for the
    // count of two, 0 for its repeat, and 1 for each read of five.
    EXPECT_THAT(read(5, false), ElementsAre("new", "mid", "old"));
    EXPECT_EQ(AllOperations(), 3) << "a count the cache cannot fill always reads";

    // A forced read replaces the fetched notifications by their stored versions.
    auto changed = Announcement("mid", Local(2026, 5, 9, 9), "Tennis", "09-05-2026", "4");
    changed->SetTitle("Changed elsewhere");
    SeedNotifications({ changed });
    // By now the cache could fill a count of two, so without the force flag this would return the
    // old title.
    auto forced = Await(repository->GetNotificationsAsync({ 2, std::nullopt }, true, {}));
    ASSERT_TRUE(forced.IsSuccess());
    ASSERT_EQ(forced.Value().size(), 2u);
    // "mid" is the second newest, hence index 1.
    EXPECT_EQ(forced.Value()[1]->Title(), "Changed elsewhere");
}

TEST_F(CachesAndReadsTest, ByIdsTheCacheAnswersFirstAndTheRestIsReadButNotCached)
{
    SeedTwelfth();
    ASSERT_EQ(Day(Local(2026, 5, 12)).size(), 3u);
    RecordFromHere();
    // "b" is cached, "next" is stored on a day not yet read, and "gone" exists nowhere. The result
    // puts the cached match first although "next" was asked for first, and leaves out the unknown
    // id without an error. The two misses share a single query.
    auto read = Await(repository->GetMatchesByIdsAsync({ "next", "b", "gone" }, {}));
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_THAT(IdsOf(read.Value()), ElementsAre("b", "next"));
    EXPECT_EQ(EuropeQueries(), 1);

    // "next" did not join the cache: its day is still read.
    RecordFromHere();
    EXPECT_THAT(IdsOf(Day(Local(2026, 5, 13))), ElementsAre("next"));
    EXPECT_EQ(EuropeQueries(), 1);
}

TEST_F(CachesAndReadsTest, LegacyTicketMatchesAreRebuiltFromTheirMatchesAndCompleteOnesKept)
{
    auto evening = Utc(2026, 5, 12, 19);
    SeedMatches({ StoredMatch("m1", Utc(2026, 5, 12, 10), "Tennis",
                      { Prediction("p1", "Set 1", "Free", "Win"), Prediction("p2", "Aces", "LockedWithVip", "Loss"),
                          Prediction("p3", "Tie-break", "Free", "Undefined") }),
        StoredMatch("m2", Utc(2026, 5, 12, 12), "Football", {}) });
    // "m3" is not among the seeded matches on purpose. It can survive in the ticket only if a
    // complete match is taken as stored, without looking up its document.
    auto complete = AdminMatch("m3", evening, "Basketball",
        { Prediction("q1", "Over 180", "Free", "Win"), Prediction("q2", "Home wins", "Free", "Loss") });

    // Covers three cases in one ticket: "m1" selects two of its three predictions, "m2" selects an
    // id that its match does not have, and "deleted" has no match document at all.
    Ticket legacy("legacy", "Old form", "Free",
        { LegacyTicketMatch("m1", Utc(2026, 5, 12, 10), { "p1", "p3" }),
            LegacyTicketMatch("m2", Utc(2026, 5, 12, 12), { "x" }),
            LegacyTicketMatch("deleted", Utc(2026, 5, 12, 11), { "p9" }) });
    // A ticket written after the move to the complete form, still holding one legacy match.
    auto mixed = StoredTicket("mixed", { complete });
    mixed.Matches.push_back(LegacyTicketMatch("m1", Utc(2026, 5, 12, 10), { "p2" }));
    // Built again from its parts because the push changed the list alone. The constructor receives
    // nothing but these four values, so the period has to be derived from the matches, here 10:00
    // to 19:00.
    mixed = Ticket(mixed.Id, mixed.Name, mixed.LockingType, mixed.Matches);
    Ticket gone(
        "gone", "All deleted", "LockedWithAd", { LegacyTicketMatch("deleted", Utc(2026, 5, 12, 11), { "p9" }) });
    SeedTickets({ legacy, mixed, gone });

    // Every match time in the three tickets lies on 12 May, so a single read of that day must
    // return them all.
    auto tickets = TicketsOf(Local(2026, 5, 12));
    ASSERT_EQ(tickets.size(), 3u);
    auto byId = [&](const std::string& id) {
        for (const auto& ticket : tickets)
            if (ticket->Id() == id) return ticket;
        // Records the failure and still returns a ticket, since the lambda needs a value. Calling
        // front is valid because the size was asserted above.
        ADD_FAILURE() << id;
        return tickets.front();
    };
    auto predictionIds = [](const TicketMatchAdminDtoRef& match) {
        std::vector<std::string> ids;
        // The list can be absent, and this helper shows an absent list and an empty one alike as
        // no ids.
        if (match->Predictions())
            for (const auto& prediction : *match->Predictions()) ids.push_back(prediction->Id());
        return ids;
    };

    auto rebuilt = byId("legacy");
    ASSERT_EQ(rebuilt->Matches().size(), 2u) << "the match that no longer exists is dropped";
    EXPECT_EQ(rebuilt->Matches()[0]->Id(), "m1");
    EXPECT_FALSE(rebuilt->Matches()[0]->IsLegacy());
    // The legacy entry was seeded with an id, a time and prediction ids, so the sport and the
    // competition checked here have to come from the stored match.
    EXPECT_EQ(rebuilt->Matches()[0]->SportType(), SportType::Tennis);
    ASSERT_TRUE(rebuilt->Matches()[0]->Competition());
    EXPECT_EQ(rebuilt->Matches()[0]->Competition()->Name(), "Premier League");
    EXPECT_THAT(predictionIds(rebuilt->Matches()[0]), ElementsAre("p1", "p3"));
    EXPECT_THAT(predictionIds(rebuilt->Matches()[1]), IsEmpty()) << "a match without predictions";
    // The period spans the two matches that remain, 10:00 to 12:00.
    EXPECT_EQ(rebuilt->LocalPeriodStart(), Local(2026, 5, 12, 10));
    EXPECT_EQ(rebuilt->LocalPeriodEnd(), Local(2026, 5, 12, 12));

    // The complete match keeps both its predictions; only the legacy one is rebuilt.
    auto kept = byId("mixed");
    ASSERT_EQ(kept->Matches().size(), 2u);
    // The stored order is kept: "m3" comes first although "m1" starts nine hours earlier.
    EXPECT_EQ(kept->Matches()[0]->Id(), "m3");
    EXPECT_THAT(predictionIds(kept->Matches()[0]), ElementsAre("q1", "q2"));
    EXPECT_THAT(predictionIds(kept->Matches()[1]), ElementsAre("p2"));

    // A ticket that loses all its matches stays in the result with an empty list. It has no match
    // times left to take a period from.
    auto empty = byId("gone");
    EXPECT_THAT(empty->Matches(), IsEmpty());
    // Both ends are the time of the read (the virtual clock has moved on by a few frames since).
    EXPECT_EQ(empty->LocalPeriodStart(), empty->LocalPeriodEnd());
    EXPECT_LE(DateTime::Now() - empty->LocalPeriodEnd(), std::chrono::seconds(1));
    EXPECT_GE(DateTime::Now() - empty->LocalPeriodEnd(), std::chrono::seconds(0));

    // Completion is not written back.
    auto stored = Stored<Ticket>(DatabaseRegion::Europe, Collections::Tickets, "legacy");
    ASSERT_TRUE(stored);
    // A missing sport is what the legacy form looks like in the store, so finding it still missing
    // shows that the document was not rewritten.
    EXPECT_FALSE(stored->Matches[0].SportType.has_value());
}

TEST_F(CachesAndReadsTest, StatisticsReadsConvertEveryStoredDay)
{
    Seed(Collections::MatchesStats,
        std::vector { DailyStats(Local(2026, 5, 3), 4, 9, {}), DailyStats(Local(2026, 5, 5), 1, 2, {}) });
    Seed(Collections::TicketsStats, std::vector { DailyTicketStats(Local(2026, 5, 4), 2, {}) });
    // Ten days are asked for and two are stored. The result has two entries, so days without a
    // document are not filled in with zeros.
    auto matches = Await(repository->GetMatchesStatsAsync({ Local(2026, 5, 1), Local(2026, 5, 10) }, {}));
    ASSERT_TRUE(matches.IsSuccess());
    ASSERT_EQ(matches.Value().size(), 2u);
    EXPECT_EQ(matches.Value()[0]->Id(), "03-05-2026");
    EXPECT_EQ(matches.Value()[0]->TotalInsights(), 9);
    auto tickets = Await(repository->GetTicketsStatsAsync({ Local(2026, 5, 1), Local(2026, 5, 10) }, {}));
    ASSERT_TRUE(tickets.IsSuccess());
    ASSERT_EQ(tickets.Value().size(), 1u);
    EXPECT_EQ(tickets.Value()[0]->LocalDateTime(), Local(2026, 5, 4));
    EXPECT_EQ(tickets.Value()[0]->TotalTickets(), 2);
}

TEST_F(CachesAndReadsTest, EveryReadFailsOnACancelledTokenWithItsOwnTextsAndAsksNoDatabase)
{
    SeedTwelfth();
    // The day is cached first so that the rows for the 12th and for match "a" could be answered
    // without a database. They must fail all the same, which means the token is checked even when
    // the cache has the answer.
    ASSERT_EQ(Day(Local(2026, 5, 12)).size(), 3u);
    // The calls return results with different value types. Declaring the function with the plain
    // Result lets each one convert to it, so a single table can hold them all.
    struct Row {
        std::string log;
        std::string title;
        std::function<BrimwoodFramework::Utility::Functional::Result::Result<>(AdminRepository&, CancellationToken)>
            call;
    };
    const std::vector<Row> rows {
        { "Error retrieving notifications: ", "GetNotificationsAsync had an exception.",
            [](auto& r, auto t) {
                return Await(r.GetNotificationsAsync({ 5, std::nullopt }, false, t));
            } },
        { "Error getting matches by date: ", "GetMatchesByDateAsync had an exception.",
            [](auto& r, auto t) { return Await(r.GetMatchesByDateAsync(Local(2026, 5, 12), false, t)); } },
        { "Error getting matches by ids: ", "GetMatchesByIdsAsync had an exception.",
            [](auto& r, auto t) { return Await(r.GetMatchesByIdsAsync({ "a" }, t)); } },
        { "Error getting tickets by date: ", "GetTicketsByDateAsync had an exception.",
            [](auto& r, auto t) { return Await(r.GetTicketsByDateAsync(Local(2026, 5, 12), t)); } },
        { "Error getting tickets by match id: ", "GetTicketsByMatchIdAsync had an exception.",
            [](auto& r, auto t) { return Await(r.GetTicketsByMatchIdAsync("a", t)); } },
        { "Error retrieving stats: ", "GetMatchesStatsAsync had an exception.",
            [](auto& r, auto t) {
                return Await(r.GetMatchesStatsAsync({ Local(2026, 5, 1), Local(2026, 5, 2) }, t));
            } },
        { "Error retrieving stats: ", "GetTicketsStatsAsync had an exception.",
            [](auto& r, auto t) {
                return Await(r.GetTicketsStatsAsync({ Local(2026, 5, 1), Local(2026, 5, 2) }, t));
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        // Created inside the loop so that each row has its own capture. ElementsAre then demands
        // exactly one error per call.
        LogCapture log;
        RecordFromHere();
        auto outcome = OutcomeOf(row.call(*repository, Cancelled()));
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.title, row.title);
        EXPECT_EQ(outcome.message, "The operation was canceled.");
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(row.log + "The operation was canceled."));
        EXPECT_EQ(AllOperations(), 0);
    }
    // The cache is untouched.
    EXPECT_EQ(Day(Local(2026, 5, 12)).size(), 3u);
}
