// The embedded default's demo data against the embedded store on a temporary cloud folder: published once
// and only into an empty cloud, days placed by the fixed clock in the device's zone, the documents read back
// per region through the read repository, the replacement, the recovery after a failed publish, and the
// refusal of a bad marker or fixture description.

#include "tests/common/database/RepositoryTest.h"

#include "client/demo/DemoDataGenerator.h"
#include "client/demo/DemoDataPublisher.h"
#include "common/database/ReadFirestoreRepository.h"
#include "common/database/WriteFirestoreRepository.h"
#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Resources.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace Common::Database::Domain;
using namespace Client::Demo;
using Common::Database::ReadFirestoreRepository;
using Common::Database::WriteFirestoreRepository;
using Common::Database::Utility::MatchesFilterInfo;
using Common::Database::Utility::NotificationsFilterInfo;
using Common::DeepLinkingUtils::DeepLinkingUrls;
using Common::Dtos::LockingType;
using Common::Dtos::ParseStoredName;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using LinkType = Common::DeepLinkingUtils::Domain::DeepLinkingType;
using Collections = Common::Database::Utility::DatabaseUtils::Collections;

namespace {

// The durations of data/Demo/DemoFixtures.json, by sport: a match is finished once its own has passed.
int DurationMinutes(SportType sport)
{
    // The tests work out for themselves whether a match should be graded, so these numbers have to
    // change together with the fixture file. A football match from 20:00 is over at 21:55. A sport
    // without a case gets 0 and would count as over from its kick-off.
    switch (sport) {
    case SportType::Football:
        return 115;
    case SportType::Basketball:
        return 140;
    case SportType::Tennis:
        return 130;
    case SportType::Hockey:
        return 150;
    case SportType::NFL:
        return 190;
    default:
        return 0;
    }
}

// A pending prediction comes out as Undefined, which is what the checks on future days compare
// with.
WinStatus StatusOf(const OptionalText& status) { return ParseStoredName<WinStatus>(status); }

} // namespace

// Each case publishes through the real publisher and then looks at the result from outside:
// through the read repository, the document counts per region, the marker file and the recorded
// operations.
class DemoDataTest : public RepositoryTest {
protected:
    using OutcomeResult = BrimwoodFramework::Utility::Functional::Result::Result<DemoDataOutcome>;

    void SetUp() override
    {
        RepositoryTest::SetUp();
        // 22:30 on 17 March in New York: the UTC date is already the 18th, the device's today is the 17th.
        SetZone("America/New_York");
        // New York is on daylight time by mid March, four hours behind UTC. Code that took the day
        // from UTC would place the whole week one day too late, and the cases on days would
        // notice.
        SetUtcNow(Utc(2026, 3, 18, 2, 30));
    }
    void TearDown() override
    {
        // Fixture descriptions handed in with Provide would otherwise still be there for the next
        // case.
        Platform::Engine::Resources::ClearProvided();
        RepositoryTest::TearDown();
    }

    // Waits for the publisher and hands back its result unchecked, for the cases that expect a
    // failure.
    static OutcomeResult Publish(DemoDataMode mode, std::string asset = std::string(DemoFixtures::DefaultAsset))
    {
        return Await(DemoDataPublisher::PublishAsync(mode, {}, std::move(asset)));
    }
    // For cases that expect success. ASSERT_TRUE cannot be used in a function that returns a
    // value, so a failure is recorded and a default outcome returned; callers that need the data
    // therefore assert on the Action themselves. The error texts are evaluated only when the check
    // fails.
    static DemoDataOutcome Published(DemoDataMode mode)
    {
        auto result = Publish(mode);
        EXPECT_TRUE(result.IsSuccess()) << result.FirstError().TitleText() << " " << result.FirstError().MessageText();
        return result.IsSuccess() ? result.Value() : DemoDataOutcome {};
    }
    // A new process on the same cloud folder.
    static void Restart()
    {
        // What was held in memory goes and the files of the cloud folder stay, so the next publish
        // has just these to learn from what was done before. The latency is set to zero again for
        // the new process.
        Platform::Engine::Engine::Reset();
        Platform::Firebase::Firestore::Firestore::SetDefaultLatency(0);
    }

    // A failed read is recorded as a test failure before the empty list is returned, so a case
    // that expects an empty day cannot pass because of an error.
    static std::vector<Match> MatchesOn(const ReadFirestoreRepository& read, DateTime localDay)
    {
        auto result = Await(read.GetMatchesAsync(MatchesFilterInfo(localDay, false, std::nullopt), {}));
        EXPECT_TRUE(result.IsSuccess());
        return result.IsSuccess() ? result.Value() : std::vector<Match> {};
    }
    static std::vector<Ticket> TicketsOn(const ReadFirestoreRepository& read, DateTime localDay)
    {
        auto result = Await(read.GetTicketsByDateAsync(localDay, {}));
        EXPECT_TRUE(result.IsSuccess());
        return result.IsSuccess() ? result.Value() : std::vector<Ticket> {};
    }
    // Without a marker file this is a null value, on which value() throws, so a case that expects
    // a marker fails instead of reading a default.
    static nlohmann::json Marker()
    {
        auto text = Platform::Engine::ReadFile(DemoDataPublisher::MarkerPath());
        return text ? nlohmann::json::parse(*text) : nlohmann::json {};
    }
    // Every write the databases saw since RecordOperations.
    int Writes() const
    {
        // Summed over all regions and four kinds of write. The cases only ask whether the sum is
        // zero or above it, so the way documents are grouped into batches does not matter.
        int count = 0;
        for (auto kind : { OpKind::SetDocument, OpKind::UpdateDocument, OpKind::DeleteDocument, OpKind::CommitBatch })
            for (auto region : kRegions) count += Operations(region, kind);
        return count;
    }
};

TEST_F(DemoDataTest, FirstStartOnAnEmptyCloudPublishesOnceAndTheSecondStartNothing)
{
    auto first = Published(DemoDataMode::PublishIfMissing);
    ASSERT_EQ(first.Action, DemoDataAction::Published);
    EXPECT_EQ(first.CloudFolder, root.string());
    // The week is the device's today with three days on either side, here 14 to 20 March.
    EXPECT_EQ(first.Days, 7u);
    EXPECT_GT(first.Matches, 50u);
    EXPECT_GT(first.Tickets, 10u);
    EXPECT_GE(first.Notifications, 3u);
    EXPECT_EQ(first.Summary(),
        "Demo data published to the cloud folder " + root.string() + ": " + std::to_string(first.Matches) +
            " matches, " + std::to_string(first.Tickets) + " tickets and " + std::to_string(first.Notifications) +
            " notifications over 7 days.");
    // Each region holds the full set, not a share of it, so the counts equal the outcome's own
    // numbers.
    for (auto region : kRegions) {
        EXPECT_EQ(Count(region, Collections::Matches), first.Matches);
        EXPECT_EQ(Count(region, Collections::Tickets), first.Tickets);
        EXPECT_EQ(Count(region, Collections::Notifications), first.Notifications);
    }
    // The statistics go to the read database only.
    EXPECT_EQ(Count(DatabaseRegion::Europe, Collections::MatchesStats), 7u);
    EXPECT_EQ(Count(DatabaseRegion::Europe, Collections::TicketsStats), 7u);
    EXPECT_EQ(Count(DatabaseRegion::Africa, Collections::MatchesStats), 0u);
    // The marker carries a completion flag and the ids of the published matches; a later start
    // depends on both to know what is there.
    auto marker = Marker();
    EXPECT_TRUE(marker.value("Complete", false));
    EXPECT_EQ(marker["Matches"].size(), first.Matches);

    Restart();
    // Recording begins after the restart, so the writes of the first publish are not counted.
    RecordOperations();
    auto second = Published(DemoDataMode::PublishIfMissing);
    EXPECT_EQ(second.Action, DemoDataAction::AlreadyPublished);
    // The outcome counts what this start published, not what the cloud already holds.
    EXPECT_EQ(second.Matches, 0u);
    EXPECT_EQ(Writes(), 0);
    EXPECT_EQ(Count(DatabaseRegion::SouthAsia, Collections::Matches), first.Matches);
}

TEST_F(DemoDataTest, DaysFollowTheFixedClockInTheDevicesZone)
{
    ASSERT_EQ(Published(DemoDataMode::PublishIfMissing).Action, DemoDataAction::Published);
    ReadFirestoreRepository read;
    // The loop goes one day beyond each end of the week: the 13th and the 21st have to be empty,
    // the seven days between them filled.
    for (int offset = -4; offset <= 4; ++offset) {
        auto matches = MatchesOn(read, Local(2026, 3, 17).AddDays(offset));
        if (offset < -3 || offset > 3)
            EXPECT_TRUE(matches.empty()) << "day " << offset;
        else
            EXPECT_GE(matches.size(), 10u) << "day " << offset;
    }
    // The range covers all of March, so a statistics document outside the week would show up as
    // well. The comparison also fixes the order, oldest day first.
    auto stats = Await(read.GetMatchesStatsAsync({ Local(2026, 3, 1), Local(2026, 3, 31) }, {}));
    ASSERT_TRUE(stats.IsSuccess());
    std::vector<std::string> days;
    for (const auto& day : stats.Value()) days.push_back(day.Id.value_or(""));
    EXPECT_EQ(days,
        (std::vector<std::string> {
            "14-03-2026", "15-03-2026", "16-03-2026", "17-03-2026", "18-03-2026", "19-03-2026", "20-03-2026" }));
    // Kick-offs are spread over the local day, not bunched at one hour.
    std::set<int> hours;
    // The hour is taken in the device's zone: a match stored at 01:00 UTC on the 18th counts as
    // 21:00 on the 17th.
    for (const auto& match : MatchesOn(read, Local(2026, 3, 17)))
        hours.insert(match.UniversalDateTime.ToLocalTime().Hour());
    EXPECT_GE(hours.size(), 6u);
}

TEST_F(DemoDataTest, EveryRegionReadsGradedPastPendingFutureAndAllThreeTiers)
{
    ASSERT_EQ(Published(DemoDataMode::PublishIfMissing).Action, DemoDataAction::Published);
    const DateTime now = DateTime::UtcNow();
    for (auto region : kRegions) {
        SCOPED_TRACE(Databases::Available()[std::size_t(region)].Name());
        // The repository is created after the switch, so it reads this region at whatever moment
        // it picks its database.
        Databases::SetReadDatabase(region, Databases::Choice::ThisRun);
        ReadFirestoreRepository read;

        std::set<SportType> sports;
        std::set<LockingType> tiers;
        int finished = 0, pending = 0;
        // At 22:30 today has both sorts: football from 20:00 is over, football from 21:00 runs
        // until 22:55.
        for (const auto& match : MatchesOn(read, Local(2026, 3, 17))) {
            auto sport = ParseStoredName<SportType>(match.SportType);
            sports.insert(sport);
            ASSERT_TRUE(match.Competition && match.TeamOne && match.TeamTwo);
            EXPECT_FALSE(match.TeamOne->ImageUrl.has_value());
            EXPECT_TRUE(match.Competition->Name.has_value());
            // The end itself counts as over: football from 20:35 ends at exactly 22:30 and has to
            // be graded.
            bool over = match.UniversalDateTime.AddMinutes(DurationMinutes(sport)) <= now;
            (over ? finished : pending) += 1;
            bool vip = false;
            for (const auto& prediction : match.Predictions) {
                auto tier = ParseStoredName<LockingType>(prediction.LockingType);
                tiers.insert(tier);
                vip = vip || tier == LockingType::LockedWithVip;
                auto status = StatusOf(prediction.Status);
                if (over)
                    EXPECT_NE(status, WinStatus::Undefined) << *prediction.Text;
                else
                    EXPECT_EQ(status, WinStatus::Undefined) << *prediction.Text;
            }
            // The flag is stored on the match apart from its predictions, so it is worked out
            // again here and has to agree in both directions.
            EXPECT_EQ(match.HasVipPredictions, vip);
            // Scores do not go below zero, so a sum of 0 means that neither side has scored before
            // the match is over.
            if (!over) EXPECT_EQ(match.TeamOne->Score + match.TeamTwo->Score, 0);
        }
        EXPECT_GE(sports.size(), 4u);
        // All three tiers have to occur within today's matches alone.
        EXPECT_EQ(tiers.size(), 3u);
        EXPECT_GT(finished, 0);
        EXPECT_GT(pending, 0);

        int graded = 0, wins = 0, losses = 0, scored = 0;
        // Even the longest match, 190 minutes from the last minute of the 16th, ends soon after
        // 03:00 on the 17th, so nothing from yesterday may be pending.
        for (const auto& match : MatchesOn(read, Local(2026, 3, 16))) {
            // Adds one for each match with any score at all, not the number of goals.
            scored += match.TeamOne->Score + match.TeamTwo->Score > 0;
            for (const auto& prediction : match.Predictions) {
                ++graded;
                wins += StatusOf(prediction.Status) == WinStatus::Win;
                losses += StatusOf(prediction.Status) == WinStatus::Loss;
            }
        }
        // Holds only if each prediction is a win or a loss; a single Undefined one makes the sum
        // too small.
        EXPECT_EQ(wins + losses, graded);
        EXPECT_GT(wins, 0);
        EXPECT_GT(losses, 0);
        EXPECT_GT(scored, 0);
        // The 18th begins in New York at 04:00 UTC, an hour and a half after the fixed clock, so
        // none of its matches has started.
        for (const auto& match : MatchesOn(read, Local(2026, 3, 18)))
            for (const auto& prediction : match.Predictions)
                EXPECT_EQ(StatusOf(prediction.Status), WinStatus::Undefined);
    }
}

TEST_F(DemoDataTest, TicketsHoldPicksOfTheirTierAndAreWonLostOrPending)
{
    ASSERT_EQ(Published(DemoDataMode::PublishIfMissing).Action, DemoDataAction::Published);
    Databases::SetReadDatabase(DatabaseRegion::Australia, Databases::Choice::ThisRun);
    ReadFirestoreRepository read;
    // One lost pick loses the ticket, even while others are pending; it is won once all picks are
    // won, and otherwise undecided. A ticket without picks would count as won, so the loop below
    // also asserts that there are matches.
    auto outcome = [](const Ticket& ticket) {
        bool all = true;
        for (const auto& match : ticket.Matches)
            for (const auto& prediction : match.Predictions) {
                if (StatusOf(prediction.Status) == WinStatus::Loss) return WinStatus::Loss;
                all = all && StatusOf(prediction.Status) == WinStatus::Win;
            }
        return all ? WinStatus::Win : WinStatus::Undefined;
    };

    std::set<WinStatus> past;
    for (const auto& ticket : TicketsOn(read, Local(2026, 3, 16))) {
        past.insert(outcome(ticket));
        ASSERT_FALSE(ticket.Matches.empty());
        EXPECT_EQ(ticket.FlatMatchIds.size(), ticket.Matches.size());
        for (const auto& ticketMatch : ticket.Matches) {
            // The ticket holds its own copy of the match data, so the match is read by id to prove
            // that the document exists and that the two agree.
            auto match = Await(read.GetMatchByIdAsync(ticketMatch.Id, {}));
            ASSERT_TRUE(match.IsSuccess() && match.Value().HasValue());
            ASSERT_EQ(ticketMatch.Predictions.size(), 1u);
            const auto& predictions = match.Value().Value().Predictions;
            auto source = std::find_if(predictions.begin(), predictions.end(),
                [&](const Prediction& p) { return p.Id == ticketMatch.Predictions[0].Id; });
            ASSERT_NE(source, predictions.end());
            // The tiers are compared by their enum values: a pick may come from the ticket's own
            // tier or a lower one. Reordering LockingType would change what this checks.
            EXPECT_LE(
                ParseStoredName<LockingType>(source->LockingType), ParseStoredName<LockingType>(ticket.LockingType));
            // The status is stored in the match and again in the ticket, and both have to tell the
            // same result.
            EXPECT_EQ(source->Status, ticketMatch.Predictions[0].Status);
        }
    }
    // A single past day has to show a won and a lost ticket.
    EXPECT_TRUE(past.contains(WinStatus::Win));
    EXPECT_TRUE(past.contains(WinStatus::Loss));
    auto tomorrow = TicketsOn(read, Local(2026, 3, 19));
    // The 19th is two days after the device's today, so no pick can be decided yet. Without this
    // assertion an empty day would pass the loop unchecked.
    ASSERT_FALSE(tomorrow.empty());
    for (const auto& ticket : tomorrow) EXPECT_EQ(outcome(ticket), WinStatus::Undefined) << *ticket.Name;
}

TEST_F(DemoDataTest, NotificationsAreNewestFirstAndTheirLinksOpenPublishedDocuments)
{
    ASSERT_EQ(Published(DemoDataMode::PublishIfMissing).Action, DemoDataAction::Published);
    Databases::SetReadDatabase(DatabaseRegion::NorthEastAsia, Databases::Choice::ThisRun);
    ReadFirestoreRepository read;
    auto notifications = Await(read.GetNotificationsAsync(NotificationsFilterInfo(20, std::nullopt), {}));
    ASSERT_TRUE(notifications.IsSuccess());
    const auto& list = notifications.Value();
    ASSERT_GE(list.size(), 3u);
    std::set<LinkType> linked;
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i].Title.value_or(""));
        // Equal times are allowed; only a newer notification after an older one fails.
        if (i > 0) EXPECT_GE(list[i - 1].UniversalDateTime, list[i].UniversalDateTime);
        // The week holds matches of coming days, but no notification may be dated after the clock.
        EXPECT_LE(list[i].UniversalDateTime, DateTime::UtcNow());
        ASSERT_EQ(list[i].Payloads.size(), 1u);
        // An opening brace in a message would be a placeholder that was never filled in.
        EXPECT_EQ(list[i].Message->find('{'), std::string::npos);
        auto link = DeepLinkingUrls::ExtractDeepLinkingData(list[i].Payloads[0].Payload.value_or(""));
        // A notification without a link is allowed; the count of link types after the loop makes
        // sure that enough of them have one.
        if (!link) continue;
        linked.insert(link->Type());
        switch (link->Type()) {
        case LinkType::Matches: {
            auto match = Await(read.GetMatchByIdAsync(link->Id(), {}));
            ASSERT_TRUE(match.IsSuccess() && match.Value().HasValue());
            // Being found is not enough: the linked match has to be one with VIP predictions.
            EXPECT_TRUE(match.Value().Value().HasVipPredictions);
            break;
        }
        case LinkType::Tickets: {
            auto ticket = Await(read.GetTicketByIdAsync(link->Id(), {}));
            EXPECT_TRUE(ticket.IsSuccess() && ticket.Value().HasValue());
            break;
        }
        case LinkType::MatchesFiltering:
            EXPECT_EQ(link->MatchesFilterInfo()->LocalDate().Date(), Local(2026, 3, 17));
            ASSERT_TRUE(list[i].Metadata.has_value());
            EXPECT_EQ(list[i].Metadata->at("SportType"), "Football");
            {
                // The link's own filter is run, so the count in the metadata is compared with the
                // list that opening the link gives.
                auto football = Await(read.GetMatchesAsync(*link->MatchesFilterInfo(), {}));
                ASSERT_TRUE(football.IsSuccess() && !football.Value().empty());
                EXPECT_EQ(list[i].Metadata->at("MatchesCount"), std::to_string(football.Value().size()));
                // The date is the UTC date of the last match in that list and can differ from the
                // local day: a last kick-off at 21:00 on the 17th is 01:00 UTC on the 18th and
                // gives "18-03-2026".
                EXPECT_EQ(list[i].Metadata->at("MatchesUTCDate"),
                    football.Value().back().UniversalDateTime.ToString("dd-MM-yyyy"));
            }
            break;
        }
    }
    // Matches, tickets and filtered matches each have to be linked at least once, so that none of
    // the branches above goes unchecked.
    EXPECT_EQ(linked.size(), 3u);
}

TEST_F(DemoDataTest, ResetReplacesThePreviousDemoDocuments)
{
    ASSERT_EQ(Published(DemoDataMode::PublishIfMissing).Action, DemoDataAction::Published);
    // Taken now because the replacement writes a new marker, and the old ids are needed
    // afterwards.
    auto before = Marker();
    // Two days later the week has moved on: two days of statistics fall out of it.
    Restart();
    // 22:30 on the 19th in New York, so the week is now 16 to 22 March.
    SetUtcNow(Utc(2026, 3, 20, 2, 30));
    auto reset = Published(DemoDataMode::Replace);
    ASSERT_EQ(reset.Action, DemoDataAction::Published);
    for (auto region : kRegions) {
        // Equal counts mean that the old documents are gone; any left over would make the store
        // larger than the new set.
        EXPECT_EQ(Count(region, Collections::Matches), reset.Matches);
        EXPECT_EQ(Count(region, Collections::Tickets), reset.Tickets);
        EXPECT_EQ(Count(region, Collections::Notifications), reset.Notifications);
    }
    // Had the 14th and the 15th stayed, there would be nine days here.
    EXPECT_EQ(Count(DatabaseRegion::Europe, Collections::MatchesStats), 7u);
    EXPECT_EQ(Count(DatabaseRegion::Europe, Collections::TicketsStats), 7u);
    EXPECT_FALSE(Stored<Match>(DatabaseRegion::Europe, Collections::Matches, before["Matches"][0]));
    auto after = Marker();
    EXPECT_TRUE(after.value("Complete", false));
    // The new set gets new ids, so a replaced match cannot be mistaken for its predecessor.
    EXPECT_NE(after["Matches"], before["Matches"]);
}

TEST_F(DemoDataTest, AStartOnAnotherDayMovesTheWeekAlong)
{
    ASSERT_EQ(Published(DemoDataMode::PublishIfMissing).Action, DemoDataAction::Published);
    auto before = Marker();
    // Still the 17th in New York: nothing changes.
    Restart();
    // This is 23:59 in New York, the last minute of the day. The UTC date plays no part in the
    // decision to publish again.
    SetUtcNow(Utc(2026, 3, 18, 3, 59));
    EXPECT_EQ(Published(DemoDataMode::PublishIfMissing).Action, DemoDataAction::AlreadyPublished);
    // The 22nd: a week after the first start, which had nothing for that day.
    Restart();
    // Noon on the 22nd in New York, so the new week runs from the 19th to the 25th.
    SetUtcNow(Utc(2026, 3, 22, 16));
    auto moved = Published(DemoDataMode::PublishIfMissing);
    ASSERT_EQ(moved.Action, DemoDataAction::Published);
    ReadFirestoreRepository read;
    // The 18th belonged to the first week and lies just before the new one, so its matches have to
    // be removed; the 25th is the new last day.
    EXPECT_TRUE(MatchesOn(read, Local(2026, 3, 18)).empty());
    EXPECT_FALSE(MatchesOn(read, Local(2026, 3, 22)).empty());
    EXPECT_FALSE(MatchesOn(read, Local(2026, 3, 25)).empty());
    EXPECT_EQ(Count(DatabaseRegion::NorthAmerica, Collections::Matches), moved.Matches);
    EXPECT_FALSE(Stored<Match>(DatabaseRegion::NorthAmerica, Collections::Matches, before["Matches"][0]));
    // The marker keeps the device's day, and it is this that a start compares with today.
    EXPECT_EQ(Marker()["Day"], "22-03-2026");
}

TEST_F(DemoDataTest, AFailedPublishIsCleanedUpAndRedoneByTheNextStart)
{
    // The fault hits only operations on the tickets in Africa; other collections and regions work,
    // so the publish stops with part of the set written.
    Firestore::InjectFault(DbId(DatabaseRegion::Africa), ErrorCode::Unavailable,
        [](const FirestoreOperation& operation) { return operation.collection == "tickets"; });
    auto failed = Publish(DemoDataMode::PublishIfMissing);
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.FirstError().TitleText(), "Demo data: publishing failed.");
    EXPECT_NE(failed.FirstError().MessageText().find("Africa"), std::string::npos);
    // The default is true here, so the check passes only if the marker really contains the flag as
    // false.
    EXPECT_FALSE(Marker().value("Complete", true));
    // Makes sure that something was left behind; otherwise the clean-up below would have nothing
    // to prove.
    ASSERT_GT(Count(DatabaseRegion::Europe, Collections::Matches), 0u);

    Restart();
    // The unfinished marker makes this start remove the remains and publish anew, although the day
    // is the same.
    auto retried = Published(DemoDataMode::PublishIfMissing);
    ASSERT_EQ(retried.Action, DemoDataAction::Published);
    // Nothing of the failed attempt is left beside the new set.
    for (auto region : kRegions) {
        EXPECT_EQ(Count(region, Collections::Matches), retried.Matches);
        EXPECT_EQ(Count(region, Collections::Tickets), retried.Tickets);
    }
    EXPECT_TRUE(Marker().value("Complete", false));
}

TEST_F(DemoDataTest, ACloudThatHoldsOtherDataGetsNoDemoData)
{
    WriteFirestoreRepository write;
    Match editorial("m1", "p1", Utc(2026, 3, 17, 18),
        Competition("1", "League", std::nullopt, std::nullopt, std::nullopt), "Football",
        Team("h", "Home", 0, std::nullopt), Team("a", "Away", 0, std::nullopt), false, std::nullopt);
    ASSERT_TRUE(Await(write.AddOrUpdateMatchAsync(editorial, {})).IsSuccess());
    // Starts after the editor's write, so a count of zero speaks for the publisher alone.
    RecordOperations();
    auto outcome = Published(DemoDataMode::PublishIfMissing);
    EXPECT_EQ(outcome.Action, DemoDataAction::CloudInUse);
    EXPECT_EQ(Writes(), 0);
    // No marker may be left either, as it would present the editor's data as a demo set.
    EXPECT_FALSE(std::filesystem::exists(DemoDataPublisher::MarkerPath()));

    // Asked for explicitly, the demo goes in beside the editor's match, which stays.
    auto reset = Published(DemoDataMode::Replace);
    EXPECT_EQ(reset.Action, DemoDataAction::Published);
    EXPECT_GT(Writes(), 0);
    // The extra one is the editor's match: a replacement removes demo documents and does not empty
    // the collection.
    EXPECT_EQ(Count(DatabaseRegion::Europe, Collections::Matches), reset.Matches + 1);
}

TEST_F(DemoDataTest, AnUnreadableMarkerIsReportedAndKept)
{
    const std::string garbage = "{ not json";
    // WriteFileAtomic returns something that tests true on failure, so false means the file was
    // written.
    ASSERT_FALSE(Platform::Engine::WriteFileAtomic(DemoDataPublisher::MarkerPath(), garbage));
    RecordOperations();
    auto result = Publish(DemoDataMode::PublishIfMissing);
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.FirstError().TitleText(),
        "Demo data: the marker " + DemoDataPublisher::MarkerPath() + " cannot be read.");
    EXPECT_EQ(Writes(), 0);
    // The file stays as it was, byte for byte; a removed file would fail this comparison too.
    EXPECT_EQ(Platform::Engine::ReadFile(DemoDataPublisher::MarkerPath()), garbage);
}

TEST_F(DemoDataTest, AnUnusableFixtureDescriptionPublishesNothing)
{
    auto valid = Platform::Engine::Resources::LoadJson(DemoFixtures::DefaultAsset);
    ASSERT_TRUE(valid.has_value());
    // Each case changes one thing in a valid description and names a piece of text that the error
    // message has to contain.
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> spoil;
        const char* reason;
    };
    // "25:00" has the right shape but an impossible hour, so the check has to look at the values
    // too. For the unknown sport the message has to name the place in the document, not just the
    // fault.
    const std::vector<Case> cases {
        { "one team", [](nlohmann::json& j) { j["Sports"][0]["Competitions"][0]["Teams"] = { "Arsenal" }; },
            "at least two teams" },
        { "bad kick-off", [](nlohmann::json& j) { j["Sports"][1]["Competitions"][0]["KickOffs"] = { "25:00" }; },
            "not HH:mm" },
        { "unknown sport", [](nlohmann::json& j) { j["Sports"][0]["Sport"] = "Cricket"; }, "Sports[0].Sport" },
        { "no sports", [](nlohmann::json& j) { j["Sports"] = nlohmann::json::array(); }, "no sports" },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Each case begins with a fresh start and its own copy of the valid description, so
        // neither documents nor changes carry over to the next.
        FreshStart(i);
        auto fixtures = *valid;
        cases[i].spoil(fixtures);
        Platform::Engine::Resources::Provide("Demo/Spoiled", fixtures);
        auto result = Publish(DemoDataMode::PublishIfMissing, "Demo/Spoiled");
        ASSERT_TRUE(result.IsFailure());
        EXPECT_EQ(result.FirstError().TitleText(), "Demo data: the fixture description Demo/Spoiled cannot be used.");
        EXPECT_NE(result.FirstError().MessageText().find(cases[i].reason), std::string::npos)
            << result.FirstError().MessageText();
        // The description has to be checked before the first write: no match and no marker may
        // exist after the failure.
        EXPECT_EQ(Count(DatabaseRegion::Europe, Collections::Matches), 0u);
        EXPECT_FALSE(std::filesystem::exists(DemoDataPublisher::MarkerPath()));
    }
    // Nothing was provided under this name; an absent description is reported under the same title
    // as an unusable one.
    auto missing = Publish(DemoDataMode::PublishIfMissing, "Demo/Absent");
    ASSERT_TRUE(missing.IsFailure());
    EXPECT_EQ(missing.FirstError().TitleText(), "Demo data: the fixture description Demo/Absent cannot be used.");
}

TEST_F(DemoDataTest, ADayAlwaysShowsTheSameEventsWhateverTheIds)
{
    auto fixtures = DemoFixtures::Load();
    ASSERT_TRUE(fixtures.IsSuccess());
    // The second argument makes the ids differ between two runs; the events themselves must not
    // depend on it.
    auto first = DemoDataGenerator::Generate(fixtures.Value(), 1);
    auto second = DemoDataGenerator::Generate(fixtures.Value(), 2);
    ASSERT_EQ(first.Matches.size(), second.Matches.size());
    EXPECT_NE(first.Matches[0].Id, second.Matches[0].Id);
    // Takes the match by value, so clearing the ids of the copy and its predictions leaves the
    // generated set untouched for the checks further down.
    auto withoutIds = [](Match match) {
        match.Id.reset();
        for (auto& prediction : match.Predictions) prediction.Id.reset();
        return match;
    };
    for (std::size_t i = 0; i < first.Matches.size(); ++i)
        EXPECT_EQ(withoutIds(first.Matches[i]), withoutIds(second.Matches[i])) << i;
    // These are compared as they are, so the statistics may not contain anything that varies with
    // the ids.
    EXPECT_EQ(first.MatchStats, second.MatchStats);
    EXPECT_EQ(first.TicketStats, second.TicketStats);

    // Later the same day more matches are over, but the events and their texts are the same ones.
    SetUtcNow(Utc(2026, 3, 17, 21));
    auto later = DemoDataGenerator::Generate(fixtures.Value(), 1);
    ASSERT_EQ(later.Matches.size(), first.Matches.size());
    // Scores and statuses depend on the hour and are left out; kick-off, team and texts have to
    // stay the same.
    for (std::size_t i = 0; i < first.Matches.size(); ++i) {
        EXPECT_EQ(later.Matches[i].UniversalDateTime, first.Matches[i].UniversalDateTime);
        EXPECT_EQ(later.Matches[i].TeamOne->Name, first.Matches[i].TeamOne->Name);
        // Asserted before the loop, which indexes both lists by the first one's size.
        ASSERT_EQ(later.Matches[i].Predictions.size(), first.Matches[i].Predictions.size());
        for (std::size_t p = 0; p < first.Matches[i].Predictions.size(); ++p)
            EXPECT_EQ(later.Matches[i].Predictions[p].Text, first.Matches[i].Predictions[p].Text) << i;
    }
}
