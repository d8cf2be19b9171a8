// Publishing through the admin repository against the embedded store, one scenario per consistency rule:
// a new match, an edit, a move to another day, a change of id, a deletion (and one of a match the cache does
// not hold), ticket publishing and deletion, with the tickets and both statistics following each change;
// then a failing region, a failed ticket read, the notification writes and their cache, and the failure
// texts of a cancelled or impossible publish.

#include "AdminRepositoryTest.h"

#include "admin/controller/dtos/TicketAdminDto.h"
#include "platform/engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace AdminApp::Controller::Dtos;
using Common::Database::Domain::LockingTypeStats;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Each test publishes or deletes through the repository and then looks at the consequences in
// three places: the documents in the regions, the statistics in the read database, and the cache.
// Most first read the day, because the previous version of a match is looked up among the cached
// matches, and an edit or deletion depends on finding it. The helpers flatten stored tickets and
// recorded operations into lists of strings, so that order and duplicates can be checked along
// with content.
class PublishingTest : public AdminRepositoryTest {
protected:
    // The ids of the stored ticket's matches, and the predictions of one of them as "id:status".
    static std::vector<std::string> MatchIdsOf(const Ticket& ticket)
    {
        // A match without an id gives an empty string and not a gap, so the list is as long as the
        // ticket's.
        std::vector<std::string> ids;
        for (const auto& match : ticket.Matches) ids.push_back(match.Id.value_or(""));
        return ids;
    }
    static std::vector<std::string> PredictionsOf(const Ticket& ticket, const std::string& matchId)
    {
        // Empty both when the ticket lacks the match and when the match has no predictions. Tests
        // that must tell these apart also check MatchIdsOf.
        std::vector<std::string> predictions;
        for (const auto& match : ticket.Matches)
            if (match.Id == matchId)
                for (const auto& prediction : match.Predictions)
                    predictions.push_back(prediction.Id.value_or("") + ":" + prediction.Status.value_or(""));
        return predictions;
    }
    // The days whose match statistics were written, in order.
    std::vector<std::string> StatsWrites(std::string_view collection) const
    {
        // Whatever is neither a query nor a document read counts as a write, deletions included.
        // The document id is the day, such as "12-05-2026". No region is filtered, so a day
        // written twice or in two regions appears twice.
        std::vector<std::string> days;
        for (const auto& entry : *seen)
            if (entry.operation.collection == collection && entry.operation.kind != OpKind::RunQuery &&
                entry.operation.kind != OpKind::GetDocument)
                days.push_back(entry.operation.documentId);
        return days;
    }
    void SeedTicketStats(DateTime day, int tickets)
    {
        // Goes to Europe alone, as the repository's own statistics do. The three numbers count
        // won, lost and undecided tickets, so all the seeded ones are undecided.
        Seed(Collections::TicketsStats,
            std::vector { DailyTicketStats(day, tickets, { LockingTypeStats("Free", 0, 0, tickets) }) },
            { DatabaseRegion::Europe });
    }
};

// Days are local days, so both constants are local midnights, and they serve for reading a day as
// well as for finding its statistics.
const DateTime kTwelfth(2026, 5, 12, 0, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);
const DateTime kThirteenth(2026, 5, 13, 0, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local);

} // namespace

TEST_F(PublishingTest, ANewMatchIsStoredInEveryRegionCachedAndCountedWithItsWholeDay)
{
    // The day is stored but not read, so the publish starts with a cache that knows nothing of "a"
    // and "b".
    SeedMatches({ StoredMatch("a", Utc(2026, 5, 12, 10)), StoredMatch("b", Utc(2026, 5, 12, 14)) });
    auto match = AdminMatch("new", Utc(2026, 5, 12, 18), "Football",
        { Prediction("p1", "Over", "Free", "Win"), Prediction("p2", "Corners", "LockedWithVip", "Loss") });
    ASSERT_TRUE(Publish(match).success);

    EXPECT_TRUE(InEveryRegion<Match>(Collections::Matches, "new"));
    auto stats = MatchStatsOf(kTwelfth);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->TotalEvents, 3) << "the day was read whole before counting";
    // Two predictions come from "new" and the other two from "a" and "b".
    EXPECT_EQ(stats->TotalInsights, 4);
    EXPECT_FALSE(MatchStatsOf(kTwelfth, DatabaseRegion::Africa)) << "statistics go to the read database only";

    RecordFromHere();
    // The publish itself had to read the day to count it, so it is cached whole and this read
    // costs nothing.
    auto day = Day(kTwelfth);
    EXPECT_EQ(AllOperations(), 0);
    EXPECT_THAT(IdsOf(day), UnorderedElementsAre("a", "b", "new"));
}

TEST_F(PublishingTest, AnEditRewritesEveryTicketHoldingTheMatchAndBothStatistics)
{
    auto m1 = AdminMatch("m1", Utc(2026, 5, 12, 10), "Tennis",
        { Prediction("p1", "Set 1", "Free", "Undefined"), Prediction("p2", "Aces", "Free", "Undefined") });
    auto m2 = AdminMatch("m2", Utc(2026, 5, 12, 16));
    SeedMatches({ m1->ToDb(), m2->ToDb() });
    // "both" ends at 16:00 and "only" at 10:00, so the two tickets count on the same day.
    SeedTickets({ StoredTicket("both", { m1, m2 }), StoredTicket("only", { m1 }) });
    // Caches the previous version of "m1". The publish below needs it to recognise an edit.
    ASSERT_EQ(Day(kTwelfth).size(), 2u);

    // p1 is won, p2 is gone and a new p3 appears: tickets keep what is left of their own selection.
    ASSERT_TRUE(
        Publish(Edited(m1, { Prediction("p1", "Set 1", "Free", "Win"), Prediction("p3", "New", "Free", "Loss") }))
            .success);

    for (const auto& stored : EveryRegion<Ticket>(Collections::Tickets, "both")) {
        ASSERT_TRUE(stored);
        // "p1" takes its new status, "p2" leaves because the match no longer has it, and "p3" is
        // not added because the ticket did not select it.
        EXPECT_THAT(PredictionsOf(*stored, "m1"), ElementsAre("p1:Win"));
        EXPECT_THAT(MatchIdsOf(*stored), ElementsAre("m1", "m2"));
    }
    auto only = Stored<Ticket>(DatabaseRegion::SouthAsia, Collections::Tickets, "only");
    ASSERT_TRUE(only);
    EXPECT_THAT(PredictionsOf(*only, "m1"), ElementsAre("p1:Win"));

    auto ticketStats = TicketStatsOf(kTwelfth);
    ASSERT_TRUE(ticketStats);
    EXPECT_EQ(ticketStats->TotalTickets, 2);
    ASSERT_TRUE(ticketStats->StatsByLockingType);
    // "only" is won, since its one remaining prediction is won. "both" still waits for "m2" and
    // stays undecided, which gives 1, 0, 1.
    EXPECT_THAT(*ticketStats->StatsByLockingType, ElementsAre(LockingTypeStats("Free", 1, 0, 1)));

    auto matchStats = MatchStatsOf(kTwelfth);
    ASSERT_TRUE(matchStats);
    EXPECT_EQ(matchStats->TotalEvents, 2);
    // "m1" now has "p1" and "p3", and "m2" adds its one prediction.
    EXPECT_EQ(matchStats->TotalInsights, 3);

    // The cache answers with the edited version.
    RecordFromHere();
    auto day = Day(kTwelfth);
    EXPECT_EQ(AllOperations(), 0);
    ASSERT_THAT(IdsOf(day), UnorderedElementsAre("m1", "m2"));
    for (const auto& match : day)
        if (match->Id() == "m1") EXPECT_EQ((*match->Predictions())[0]->Status(), WinStatus::Win);

    // A deleted match leaves the cache.
    ASSERT_TRUE(DeleteMatch("m2").success);
    RecordFromHere();
    EXPECT_THAT(IdsOf(Day(kTwelfth)), ElementsAre("m1"));
    EXPECT_EQ(AllOperations(), 0);
}

TEST_F(PublishingTest, AMoveToAnotherDayRecomputesBothDaysOldFirstAndMovesItsTicketsCount)
{
    auto moving = AdminMatch("m1", Utc(2026, 5, 12, 10));
    // The 12th holds "m1" and "stays", and the 13th holds three matches. The different sizes make
    // it plain which day a count came from.
    SeedMatches({ moving->ToDb(), StoredMatch("stays", Utc(2026, 5, 12, 11)), StoredMatch("x1", Utc(2026, 5, 13, 9)),
        StoredMatch("x2", Utc(2026, 5, 13, 10)), StoredMatch("x3", Utc(2026, 5, 13, 11)) });
    SeedTickets({ StoredTicket("t", { moving }) });
    // Starts the 12th at one ticket, so that the zero expected later is a real change and not a
    // missing document.
    SeedTicketStats(kTwelfth, 1);
    // Reads the 12th alone. The 13th stays unread on purpose.
    ASSERT_EQ(Day(kTwelfth).size(), 2u);

    RecordFromHere();
    ASSERT_TRUE(
        Publish(Edited(moving, { Prediction("p1", "Over 2.5", "Free", "Undefined") }, Utc(2026, 5, 13, 18))).success);

    // One entry per day also shows that neither day was written twice or in a second region.
    EXPECT_THAT(StatsWrites(Collections::MatchesStats), ElementsAre("12-05-2026", "13-05-2026"));
    ASSERT_TRUE(MatchStatsOf(kTwelfth));
    EXPECT_EQ(MatchStatsOf(kTwelfth)->TotalEvents, 1);
    // The 13th was never read: it is counted from the database, not from the one match published on it.
    ASSERT_TRUE(MatchStatsOf(kThirteenth));
    // The three stored matches plus the one that moved in. Counting the cache alone would have
    // given 1.
    EXPECT_EQ(MatchStatsOf(kThirteenth)->TotalEvents, 4);

    // The ticket now ends on the 13th: the 12th stops counting it.
    EXPECT_THAT(StatsWrites(Collections::TicketsStats), ElementsAre("12-05-2026", "13-05-2026"));
    EXPECT_EQ(TicketStatsOf(kTwelfth)->TotalTickets, 0);
    EXPECT_EQ(TicketStatsOf(kThirteenth)->TotalTickets, 1);
    auto ticket = Stored<Ticket>(DatabaseRegion::Australia, Collections::Tickets, "t");
    ASSERT_TRUE(ticket);
    // The end of the ticket's period follows the new start of its match, and that end decides on
    // which day the ticket counts.
    EXPECT_EQ(ticket->PeriodEndUtc, Utc(2026, 5, 13, 18));

    // Both days are cached as they now are.
    RecordFromHere();
    EXPECT_THAT(IdsOf(Day(kTwelfth)), ElementsAre("stays"));
    EXPECT_THAT(IdsOf(Day(kThirteenth)), UnorderedElementsAre("x1", "x2", "x3", "m1"));
    // The 13th is free as well, since the publish had to read it whole to count it.
    EXPECT_EQ(AllOperations(), 0);
}

TEST_F(PublishingTest, AVersionUnderAnotherIdReplacesThePreviousDocumentAndLeavesItsTickets)
{
    // The previous version's fixture id is the new version's id.
    auto previous =
        AdminMatch("old", Utc(2026, 5, 12, 10), "Football", { Prediction("p1", "Over", "Free", "Win") }, "fx-1");
    auto other = AdminMatch("m2", Utc(2026, 5, 12, 16));
    SeedMatches({ previous->ToDb(), other->ToDb() });
    // The two tickets show both outcomes of losing a match: "pair" has another one left and
    // "single" does not.
    SeedTickets({ StoredTicket("pair", { previous, other }), StoredTicket("single", { previous }) });
    ASSERT_EQ(Day(kTwelfth).size(), 2u);

    ASSERT_TRUE(Publish(
        AdminMatch("fx-1", Utc(2026, 5, 12, 10), "Football", { Prediction("p1", "Over", "Free", "Win") }, "fx-1"))
                    .success);

    // The old document has to be deleted, because writing under a new id does not overwrite it and
    // the fixture would then be stored twice.
    EXPECT_TRUE(InNoRegion<Match>(Collections::Matches, "old")) << "one document per fixture";
    EXPECT_TRUE(InEveryRegion<Match>(Collections::Matches, "fx-1"));
    for (const auto& stored : EveryRegion<Ticket>(Collections::Tickets, "pair")) {
        ASSERT_TRUE(stored);
        EXPECT_THAT(MatchIdsOf(*stored), ElementsAre("m2")) << "the new version joins no ticket";
    }
    // Losing its last match removes a ticket from every region, where a ticket with matches left
    // is rewritten.
    EXPECT_TRUE(InNoRegion<Ticket>(Collections::Tickets, "single"));
    // Forced, so that the store answers and not the cache. A leftover "old" document would appear
    // here.
    EXPECT_THAT(IdsOf(Day(kTwelfth, true)), UnorderedElementsAre("fx-1", "m2"));
    EXPECT_EQ(MatchStatsOf(kTwelfth)->TotalEvents, 2);
}

TEST_F(PublishingTest, DeletingTheLastMatchOfADayEmptiesItsTicketAndZeroesThatDay)
{
    auto last = AdminMatch("m1", Utc(2026, 5, 12, 10));
    SeedMatches({ last->ToDb() });
    SeedTickets({ StoredTicket("t", { last }) });
    // The count of one must fall to zero below, although the ticket has no match left to say when
    // it ended.
    SeedTicketStats(kTwelfth, 1);
    ASSERT_EQ(Day(kTwelfth).size(), 1u);

    ASSERT_TRUE(DeleteMatch("m1").success);

    EXPECT_TRUE(InNoRegion<Match>(Collections::Matches, "m1"));
    EXPECT_TRUE(InNoRegion<Ticket>(Collections::Tickets, "t"));
    // The emptied ticket stops counting on the day it ended on, not on today.
    ASSERT_TRUE(TicketStatsOf(kTwelfth));
    EXPECT_EQ(TicketStatsOf(kTwelfth)->TotalTickets, 0);
    // 10 May is the today that the ticket must not be counted on. With its matches gone, a period
    // worked out again would fall on the current time.
    EXPECT_FALSE(TicketStatsOf(Local(2026, 5, 10)));

    auto stats = MatchStatsOf(kTwelfth);
    // An emptied day still gets its statistics document with zeros. Without that write the old
    // totals would remain.
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->Id, "12-05-2026");
    EXPECT_EQ(stats->LocalDateTime.ToLocalTime(), kTwelfth);
    EXPECT_EQ(stats->TotalEvents, 0);
    EXPECT_EQ(stats->TotalInsights, 0);
    EXPECT_THAT(Day(kTwelfth), IsEmpty());
}

TEST_F(PublishingTest, DeletingAMatchTheCacheDoesNotHoldTouchesNoDatabase)
{
    // Stored in every region but not read, so the cache does not know it.
    SeedMatches({ StoredMatch("m1", Utc(2026, 5, 12, 10)) });
    RecordFromHere();
    auto outcome = DeleteMatch("m1");
    // Deletion starts from the cached match, so its day has to be read first. This refusal has a
    // title and no message, unlike a failure from an exception.
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.title, "No match found with Id: m1");
    EXPECT_EQ(outcome.message, std::nullopt);
    EXPECT_EQ(AllOperations(), 0);
    EXPECT_TRUE(InEveryRegion<Match>(Collections::Matches, "m1"));
}

TEST_F(PublishingTest, PublishingAndDeletingATicketRecomputeItsOldAndNewEndDays)
{
    auto m1 = AdminMatch("m1", Utc(2026, 5, 12, 10), "Football", { Prediction("p1", "Over", "Free", "Win") });
    auto m2 = AdminMatch("m2", Utc(2026, 5, 13, 10), "Football", { Prediction("q1", "Under", "Free", "Loss") });
    SeedMatches({ m1->ToDb(), m2->ToDb() });
    // The id is "t" both times, so the second call replaces the stored ticket and does not add
    // another one.
    auto ticket = [&](const MatchAdminDtoRef& match) {
        return std::make_shared<TicketAdminDto>(
            "t", "Evening", LockingType::LockedWithAd, std::vector { match->ToTicketMatch() });
    };
    auto run = [&](auto task) { return OutcomeOf(Await(task)).success; };

    ASSERT_TRUE(run(repository->AddOrUpdateTicketAsync(ticket(m1), {})));
    EXPECT_TRUE(InEveryRegion<Ticket>(Collections::Tickets, "t"));
    ASSERT_TRUE(TicketStatsOf(kTwelfth));
    EXPECT_EQ(TicketStatsOf(kTwelfth)->TotalTickets, 1);
    // The one prediction is won, so the ticket counts as won under its locking type. After the
    // move its only prediction is lost, and the 1 shifts to the second number.
    EXPECT_THAT(*TicketStatsOf(kTwelfth)->StatsByLockingType, ElementsAre(LockingTypeStats("LockedWithAd", 1, 0, 0)));

    // The composer moves the ticket to the 13th: the 12th no longer counts it.
    ASSERT_TRUE(run(repository->AddOrUpdateTicketAsync(ticket(m2), {})));
    EXPECT_EQ(TicketStatsOf(kTwelfth)->TotalTickets, 0);
    EXPECT_THAT(
        *TicketStatsOf(kThirteenth)->StatsByLockingType, ElementsAre(LockingTypeStats("LockedWithAd", 0, 1, 0)));

    ASSERT_TRUE(run(repository->DeleteTicketAsync("t", {})));
    EXPECT_TRUE(InNoRegion<Ticket>(Collections::Tickets, "t"));
    // The deletion finds the day to recompute from the stored ticket, since the caller passes
    // nothing but an id.
    EXPECT_EQ(TicketStatsOf(kThirteenth)->TotalTickets, 0);

    // A ticket that was never stored deletes fine and changes no statistics.
    RecordFromHere();
    // Differs from matches and notifications, where deleting an unknown id is reported as a
    // failure.
    EXPECT_TRUE(run(repository->DeleteTicketAsync("never", {})));
    EXPECT_THAT(StatsWrites(Collections::TicketsStats), IsEmpty());
}

TEST_F(PublishingTest, OneFailingRegionFailsThePublishAndKeepsTheCacheAsItWas)
{
    SeedMatches({ StoredMatch("a", Utc(2026, 5, 12, 10)) });
    ASSERT_EQ(Day(kTwelfth).size(), 1u);
    // The fault is limited to match writes in Africa, so the other regions and every read work as
    // usual.
    Firestore::InjectFault(
        DbId(DatabaseRegion::Africa), ErrorCode::Unavailable,
        [](const FirestoreOperation& operation) {
            return operation.collection == "matches" && operation.kind == OpKind::SetDocument;
        },
        "Africa is down");

    auto outcome = Publish(AdminMatch("new", Utc(2026, 5, 12, 18)));
    EXPECT_FALSE(outcome.success);
    // The title names the region, which tells the admin where the write is missing.
    EXPECT_THAT(outcome.title, ::testing::HasSubstr("had an exception for Africa"));
    EXPECT_EQ(outcome.message, "Africa is down");

    // Nothing is rolled back (Europe keeps the match), but the cache and the statistics do not take it.
    EXPECT_TRUE(Stored<Match>(DatabaseRegion::Europe, Collections::Matches, "new"));
    EXPECT_FALSE(Stored<Match>(DatabaseRegion::Africa, Collections::Matches, "new"));
    // The cache takes a match once all regions have it. Adding it earlier would show as published
    // a match that one region lacks.
    EXPECT_THAT(IdsOf(Day(kTwelfth)), ElementsAre("a"));
    EXPECT_FALSE(MatchStatsOf(kTwelfth));

    // Publishing again once the region is back brings every region in line.
    Firestore::ClearFaults(DbId(DatabaseRegion::Africa));
    // The same publish can be repeated: Europe already has the document and is written again, and
    // Africa catches up.
    ASSERT_TRUE(Publish(AdminMatch("new", Utc(2026, 5, 12, 18))).success);
    EXPECT_TRUE(InEveryRegion<Match>(Collections::Matches, "new"));
    // "a" and "new". The match left over from the failed attempt is not counted twice, because it
    // has the same id.
    EXPECT_EQ(MatchStatsOf(kTwelfth)->TotalEvents, 2);
}

TEST_F(PublishingTest, AFailedTicketReadStopsAnEditBeforeTheMatchIsWritten)
{
    auto match = AdminMatch("m1", Utc(2026, 5, 12, 10));
    SeedMatches({ match->ToDb() });
    ASSERT_EQ(Day(kTwelfth).size(), 1u);
    // Hits any operation on tickets in the database that reads go to, so the edit cannot learn
    // which tickets hold the match.
    Firestore::InjectFault(
        DbId(DatabaseRegion::Europe), ErrorCode::Unavailable,
        [](const FirestoreOperation& operation) { return operation.collection == "tickets"; }, "no tickets today");

    // The tickets are looked up before the match is written. In the other order this failure would
    // leave a changed match beside tickets that still show its old predictions.
    auto outcome = Publish(Edited(match, { Prediction("p1", "Over 2.5", "Free", "Win") }));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.title, "GetTicketsByMatchIdAsync had an exception.");
    EXPECT_EQ(outcome.message, std::nullopt) << "only the title is passed on";
    // The stored prediction keeps its old status, so the edit to "Win" did not reach the store.
    EXPECT_EQ(Stored<Match>(DatabaseRegion::Europe, Collections::Matches, "m1")->Predictions[0].Status, "Undefined");
}

TEST_F(PublishingTest, NotificationWritesKeepTheCacheInStep)
{
    auto notification = Announcement("n1", Local(2026, 5, 10, 9), "Tennis", "10-05-2026", "3");
    ASSERT_TRUE(OutcomeOf(Await(repository->AddOrUpdateNotificationAsync(notification, {}))).success);
    EXPECT_TRUE(InEveryRegion<Notification>(Collections::Notifications, "n1"));

    RecordFromHere();
    // Asks for one because the cache holds one. A larger count would go to the database.
    auto cached = Await(repository->GetNotificationsAsync({ 1, std::nullopt }, false, {}));
    ASSERT_TRUE(cached.IsSuccess());
    EXPECT_THAT(IdsOf(cached.Value()), ElementsAre("n1"));
    EXPECT_EQ(AllOperations(), 0) << "a written notification is cached";

    // An id that the cache does not hold is refused without asking the store, as with matches.
    auto missing = OutcomeOf(Await(repository->DeleteNotificationAsync("other", {})));
    EXPECT_FALSE(missing.success);
    EXPECT_EQ(missing.title, "No notification found with Id: other");
    EXPECT_EQ(missing.message, std::nullopt);
    EXPECT_EQ(AllOperations(), 0);

    ASSERT_TRUE(OutcomeOf(Await(repository->DeleteNotificationAsync("n1", {}))).success);
    EXPECT_TRUE(InNoRegion<Notification>(Collections::Notifications, "n1"));
    // With the cache empty again it cannot fill a count of one, so the empty result also confirms
    // that the store has nothing left.
    auto after = Await(repository->GetNotificationsAsync({ 1, std::nullopt }, false, {}));
    ASSERT_TRUE(after.IsSuccess());
    EXPECT_THAT(after.Value(), IsEmpty());
}

TEST_F(PublishingTest, ACancelledPublishOrDeleteFailsWithItsOwnTextsAndTouchesNothing)
{
    auto match = AdminMatch("m1", Utc(2026, 5, 12, 10));
    SeedMatches({ match->ToDb() });
    // Caches "m1", so that the cancelled deletion cannot fail merely because the match is unknown.
    ASSERT_EQ(Day(kTwelfth).size(), 1u);
    // Both calls are reduced to an Outcome here, so the rows need no common result type.
    struct Row {
        std::string log;
        std::string title;
        std::function<Outcome(AdminRepository&, CancellationToken)> call;
    };
    const std::vector<Row> rows {
        { "Error adding or updating match: ", "AddOrUpdateClientMatchAsync had an exception.",
            [&](auto& r, auto t) { return OutcomeOf(Await(r.AddOrUpdateClientMatchAsync(match, t))); } },
        { "Error in deleting match: ", "DeleteMatchAsync had an exception.",
            [](auto& r, auto t) { return OutcomeOf(Await(r.DeleteMatchAsync("m1", t))); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        LogCapture log;
        RecordFromHere();
        auto outcome = row.call(*repository, Cancelled());
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.title, row.title);
        EXPECT_EQ(outcome.message, "The operation was canceled.");
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(row.log + "The operation was canceled."));
        // The token is checked before the first operation. A publish stopped halfway would leave
        // some regions written and others not.
        EXPECT_EQ(AllOperations(), 0);
    }
}

TEST_F(PublishingTest, TwoCachedPreviousVersionsAreAnExceptionAndNothingIsWritten)
{
    // "x" is one previous version by its Id, "y" another by its fixture id.
    SeedMatches(
        { StoredMatch("x", Utc(2026, 5, 12, 10)), StoredMatch("y", Utc(2026, 5, 12, 11), "Football", {}, "x") });
    // Both have to be in the cache, since that is where previous versions are looked up.
    ASSERT_EQ(Day(kTwelfth).size(), 2u);
    RecordFromHere();
    // Publishing "x" matches the first by its id and the second by its fixture id. The lookup
    // accepts at most one, so it raises an exception and does not pick one of them.
    auto outcome = Publish(AdminMatch("x", Utc(2026, 5, 12, 12)));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.title, "AddOrUpdateClientMatchAsync had an exception.");
    EXPECT_EQ(outcome.message, "Sequence contains more than one matching element");
    // The lookup comes before any read or write, so this failure leaves the store as it was.
    EXPECT_EQ(AllOperations(), 0);
}
