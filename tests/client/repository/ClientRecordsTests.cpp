// The client records: conversion of stored records with their defaults, the grouping of a day's matches,
// the ticket outcome and its index, the ticket card records, and the picture lookups.

#include "ClientTest.h"

#include "client/repository/dtos/MatchClientDto.h"
#include "client/repository/dtos/NotificationClientDto.h"
#include "client/repository/dtos/TicketClientDto.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/Ticket.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace ClientApp::Repository::Dtos;
using namespace Common::Database::Domain;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using Platform::Engine::LogCapture;

namespace {

// Status and tier are plain text, as in the store, so a case can pass values that do not parse.
// Mind the order: this helper takes the status first, while Prediction takes the tier first.
Prediction StoredPrediction(std::string id, std::string status, std::string tier = "Free")
{
    return Prediction(id, "Over 2.5 " + id, tier, status);
}

// The defaults lead to the German flag. The country name stays "Germany" whatever code is passed,
// so the flag depends only on the code and the region.
Competition StoredCompetition(std::string id, std::string name, std::optional<std::string> code = "de",
    std::optional<std::string> region = "Europe")
{
    return Competition(id, name, std::string("Germany"), code, region);
}

// The competition is optional because a match without one is a case of its own. The score is fixed
// at 2 to 1, which lets a case tell a kept score from the default of 0.
Match StoredMatch(std::string id, BrimwoodFramework::Utility::TimeUtils::DateTime utc,
    std::optional<Competition> competition, std::string sport, std::vector<Prediction> predictions)
{
    return Match(id, "p-" + id, utc, std::move(competition), sport, Team("1", std::string("Home"), 2, std::nullopt),
        Team("2", std::string("Away"), 1, std::nullopt), false, std::move(predictions));
}

// Reduces matches to their ids, so a failed comparison prints a short list that shows the order.
std::vector<std::string> Ids(const std::vector<MatchClientDto>& matches)
{
    std::vector<std::string> ids;
    for (auto& match : matches) ids.push_back(match.Id());
    return ids;
}

// Keeps the nesting, so one comparison checks the order of the groups and the order inside each
// group.
std::vector<std::vector<std::string>> GroupIds(const std::vector<std::vector<MatchClientDto>>& groups)
{
    std::vector<std::vector<std::string>> ids;
    for (auto& group : groups) ids.push_back(Ids(group));
    return ids;
}

class ClientRecordsTest : public ClientTest {
protected:
    // The fixed day matters to the grouping cases: against it, 21 March is an upcoming day and 18
    // March a past one.
    void SetUp() override
    {
        ClientTest::SetUp();
        repository = AddRepository();
        // Today is 20 March 2026, 12:00 UTC.
        SetUtcNow(Utc(2026, 3, 20, 12, 0));
    }

    // Only for matches that have a competition; TryFromDb returns an empty optional for the
    // others. The check is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    MatchClientDto Convert(const Match& match)
    {
        auto converted = MatchClientDto::TryFromDb(match);
        EXPECT_TRUE(converted.has_value());
        return *converted;
    }

    ClientRepository* repository { nullptr };
};

} // namespace

TEST_F(ClientRecordsTest, MatchConvertsWithLocalTimeParsedNamesPicturesAndDefaults)
{
    // Berlin is still on winter time on 20 March, one hour ahead of UTC, so the stored 18:30
    // becomes 19:30.
    SetZone("Europe/Berlin");
    // The three predictions cover three kinds of stored text: lower-case names that must still
    // parse, names that match nothing and fall back to Undefined and Free, and values that are
    // missing altogether.
    Match stored = StoredMatch("m1", Utc(2026, 3, 20, 18, 30), StoredCompetition("c1", "Bundesliga"), "football",
        { StoredPrediction("p1", "win", "lockedwithvip"), StoredPrediction("p2", "Nonsense", "Gold"),
            Prediction("p3", std::nullopt, std::nullopt, std::nullopt) });
    // The two teams are damaged in different ways: the second is missing entirely, the first only
    // loses its name.
    stored.TeamTwo.reset();
    stored.TeamOne->Name.reset();

    MatchClientDto match = Convert(stored);
    EXPECT_EQ(match.Id(), "m1");
    EXPECT_EQ(match.LocalDateTime(), Local(2026, 3, 20, 19, 30));
    EXPECT_EQ(match.SportType(), SportType::Football);
    EXPECT_EQ(match.MatchSprite(), football);
    EXPECT_EQ(match.Competition().Name(), "Bundesliga");
    EXPECT_EQ(match.Competition().Country(), "Germany");
    EXPECT_EQ(match.Competition().FlagSprite(), flagDe);
    // A team without a name keeps its score; a missing team scores 0.
    EXPECT_EQ(match.TeamOne().Name(), "Unknown Team");
    EXPECT_EQ(match.TeamOne().Score(), 2);
    EXPECT_EQ(match.TeamTwo().Name(), "Unknown Team");
    EXPECT_EQ(match.TeamTwo().Score(), 0);

    // Asserted, because the checks below index into the list.
    ASSERT_EQ(match.Predictions().size(), 3u);
    EXPECT_EQ(match.Predictions()[0].Status(), WinStatus::Win);
    EXPECT_EQ(match.Predictions()[0].LockingType(), LockingType::LockedWithVip);
    EXPECT_EQ(match.Predictions()[1].Status(), WinStatus::Undefined);
    EXPECT_EQ(match.Predictions()[1].LockingType(), LockingType::Free);
    EXPECT_EQ(match.Predictions()[2].Text(), "");
    EXPECT_EQ(match.Predictions()[2].Status(), WinStatus::Undefined);
    // Each prediction also carries the local time of its match.
    EXPECT_EQ(match.Predictions()[2].MatchLocalDateTime(), Local(2026, 3, 20, 19, 30));

    // An unknown sport reads as Football; a sport without an icon has none.
    EXPECT_EQ(Convert(StoredMatch("m2", Utc(2026, 3, 20), StoredCompetition("c", "C"), "Curling", {})).SportType(),
        SportType::Football);
    // NFL is a known sport, so it does not fall back to Football; it merely has no icon in this
    // fixture, which gives a null sprite.
    EXPECT_EQ(
        Convert(StoredMatch("m3", Utc(2026, 3, 20), StoredCompetition("c", "C"), "NFL", {})).MatchSprite(), nullptr);
}

TEST_F(ClientRecordsTest, CompetitionFlagFallsBackFromCountryToRegionToNone)
{
    // One row per step of the fallback: the country code is tried first, then the region, and with
    // neither there is no picture.
    struct Case {
        std::optional<std::string> code;
        std::optional<std::string> region;
        SpriteRef expected;
    };
    // " GB " finds its flag despite the spaces and capitals. "xx" is no known code, so the region
    // decides: "europe" gives its picture, while "Atlantis" is unknown too and gives null.
    const std::vector<Case> cases {
        { " GB ", "Europe", flagGb },
        { "xx", "europe", europe },
        { std::nullopt, "Europe", europe },
        { "xx", "Atlantis", nullptr },
        { std::nullopt, std::nullopt, nullptr },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto competition = CompetitionClientDto::FromDb(
            Competition("c", std::string("Cup"), std::nullopt, cases[i].code, cases[i].region));
        EXPECT_EQ(competition.FlagSprite(), cases[i].expected) << "case " << i;
    }
}

TEST_F(ClientRecordsTest, MatchWithoutCompetitionIsSkippedWithAWarningNamingIt)
{
    // The capture has to exist before the conversions, since it is there to catch the warnings
    // they write.
    LogCapture log;
    EXPECT_FALSE(MatchClientDto::TryFromDb(StoredMatch("broken-1", Utc(2026, 3, 20), std::nullopt, "Tennis", {})));
    EXPECT_TRUE(log.Contains("Match broken-1 has no competition and is left out."));

    // In a ticket only that match goes; the rest of the ticket stays.
    TicketMatch good("t-good", Utc(2026, 3, 20, 10), StoredCompetition("c", "Cup"), "Tennis", std::nullopt,
        std::nullopt, { TicketPrediction("tp", std::string("x"), std::string("Win")) });
    // The match that will be left out carries a Loss, the good one a Win. If the dropped match
    // still counted, the ticket's outcome below would be Loss.
    TicketMatch bad("t-bad", Utc(2026, 3, 20, 11), std::nullopt, "Tennis", std::nullopt, std::nullopt,
        { TicketPrediction("tp2", std::string("y"), std::string("Loss")) });
    Ticket ticket("k", std::string("Ticket"), std::string("LockedWithAd"), { good, bad });
    auto converted = TicketClientDto::FromDb(ticket);
    ASSERT_EQ(converted.TicketMatches().size(), 1u);
    EXPECT_EQ(converted.TicketMatches()[0].Id(), "t-good");
    // Win shows that the outcome is taken from the matches that remain after the conversion.
    EXPECT_EQ(converted.WinStatus(), WinStatus::Win);
    EXPECT_TRUE(log.Contains("Ticket match t-bad has no competition and is left out."));
}

TEST_F(ClientRecordsTest, NotificationConvertsToLocalTimeUnseenWithEveryPayload)
{
    // Tokyo is nine hours ahead of UTC all year, so 22:00 on 20 March becomes 07:00 on 21 March
    // and the date changes as well.
    SetZone("Asia/Tokyo");
    // The payloads hold a duplicate and a missing value. Both must survive: three stored entries
    // give three converted ones, with the missing one as an empty string, so positions do not
    // shift.
    Notification stored("n1", Utc(2026, 3, 20, 22, 0), std::string("Title"), std::nullopt,
        Common::Dtos::NotificationAudience::Vip,
        std::vector<OptionalText> { std::string("zentor://a"), std::string("zentor://a"), std::nullopt }, std::nullopt);
    auto notification = NotificationClientDto::FromDb(stored);
    EXPECT_EQ(notification.Id(), "n1");
    EXPECT_EQ(notification.LocalDateTime(), Local(2026, 3, 21, 7, 0));
    EXPECT_EQ(notification.Message(), "");
    EXPECT_FALSE(notification.IsSeen());
    EXPECT_EQ(notification.UrlPayloads(), (std::vector<std::string> { "zentor://a", "zentor://a", "" }));
    // Marked as seen before the round trip through JSON. A new notification starts unseen, so a
    // lost flag would show up below.
    notification.SetAsSeen();
    EXPECT_TRUE(notification.IsSeen());

    auto back = NotificationClientDto::FromJson(notification.ToJson());
    EXPECT_EQ(back.LocalDateTime(), notification.LocalDateTime());
    EXPECT_EQ(back.UrlPayloads(), notification.UrlPayloads());
    EXPECT_TRUE(back.IsSeen());
    // An object without the expected fields is refused with an exception and not filled with
    // defaults.
    EXPECT_THROW(NotificationClientDto::FromJson(nlohmann::json::object()), std::exception);
}

TEST_F(ClientRecordsTest, VipFilterCloneAndUnlockWorkOnCopies)
{
    // The two VIP predictions, "b" and "d", stand apart and have different results, so the filter
    // must keep their order and must look at the tier alone. "c" is locked too, but with an ad,
    // and must go.
    MatchClientDto match = Convert(StoredMatch("m", Utc(2026, 3, 20), StoredCompetition("c", "C"), "Football",
        { StoredPrediction("a", "Win", "Free"), StoredPrediction("b", "Win", "LockedWithVip"),
            StoredPrediction("c", "Win", "LockedWithAd"), StoredPrediction("d", "Loss", "LockedWithVip") }));
    auto vip = match.ToVipOnlyPredictions();
    ASSERT_EQ(vip.Predictions().size(), 2u);
    EXPECT_EQ(vip.Predictions()[0].Id(), "b");
    EXPECT_EQ(vip.Predictions()[1].Id(), "d");
    // The filtered copy keeps the pictures that were already looked up for the match.
    EXPECT_EQ(vip.MatchSprite(), match.MatchSprite());
    EXPECT_EQ(vip.Competition().FlagSprite(), match.Competition().FlagSprite());

    // A match without VIP predictions still gives a match, with an empty list; dropping it is left
    // to the caller.
    auto none = Convert(StoredMatch("n", Utc(2026, 3, 20), StoredCompetition("c", "C"), "Football",
                            { StoredPrediction("a", "Win", "Free") }))
                    .ToVipOnlyPredictions();
    EXPECT_TRUE(none.Predictions().empty());
    EXPECT_TRUE(Convert(StoredMatch("e", Utc(2026, 3, 20), StoredCompetition("c", "C"), "Football", {}))
                    .Clone()
                    .Predictions()
                    .empty());

    // Unlocking prediction "b" in the clone must leave the original locked, which proves that the
    // clone has its own predictions and shares none with the source.
    MatchClientDto clone = match.Clone();
    clone.MutablePredictions()[1].Unlock();
    EXPECT_EQ(clone.Predictions()[1].LockingType(), LockingType::Free);
    EXPECT_EQ(match.Predictions()[1].LockingType(), LockingType::LockedWithVip);
    EXPECT_EQ(clone.MatchSprite(), match.MatchSprite());
}

TEST_F(ClientRecordsTest, UpcomingDayGroupsBySportThenUndecidedCountThenNameLatestKickOffFirst)
{
    // Builds the given number of predictions with status Undefined and ids "u0", "u1" and so on,
    // so the count per match can be read off the table below.
    auto undecided = [](int count) {
        std::vector<Prediction> predictions;
        for (int i = 0; i < count; ++i) predictions.push_back(StoredPrediction("u" + std::to_string(i), "Undefined"));
        return predictions;
    };
    // The input order differs from the expected one on purpose. Tennis stands first and has the
    // highest count, 9, so only a rule that puts the sport before the count can move it to the
    // end.
    std::vector<MatchClientDto> day {
        Convert(StoredMatch("tennis-1", Utc(2026, 3, 21, 9), StoredCompetition("t", "ATP"), "Tennis", undecided(9))),
        Convert(
            StoredMatch("liga-early", Utc(2026, 3, 21, 10), StoredCompetition("l", "liga"), "Football", undecided(1))),
        Convert(
            StoredMatch("cup-1", Utc(2026, 3, 21, 11), StoredCompetition("k", "Ärzte Cup"), "Football", undecided(3))),
        Convert(StoredMatch("zeta-1", Utc(2026, 3, 21, 11), StoredCompetition("zz", "Zeta"), "Football", undecided(5))),
        Convert(
            StoredMatch("liga-late", Utc(2026, 3, 21, 15), StoredCompetition("l", "liga"), "Football", undecided(2))),
        Convert(StoredMatch(
            "bund-1", Utc(2026, 3, 21, 12), StoredCompetition("b", "Bundesliga"), "Football", undecided(3))),
        // Left out: no predictions, and an empty competition name.
        Convert(StoredMatch("empty", Utc(2026, 3, 21, 12), StoredCompetition("b", "Bundesliga"), "Football", {})),
        Convert(StoredMatch("noname", Utc(2026, 3, 21, 12), StoredCompetition("z", ""), "Football", undecided(5))),
    };
    // Football before tennis whatever the counts; Zeta's 5 undecided first; then 3 each for Ärzte Cup,
    // Bundesliga and liga (over its two matches), so the name decides in the culture's order (byte order
    // would put "Ärzte" last); inside liga the latest kick-off first.
    EXPECT_EQ(GroupIds(MatchClientDto::GroupByCompetition(day)),
        (std::vector<std::vector<std::string>> {
            { "zeta-1" }, { "cup-1" }, { "bund-1" }, { "liga-late", "liga-early" }, { "tennis-1" } }));

    // The same competition id under two names makes two groups in this mode.
    std::vector<MatchClientDto> renamed {
        Convert(StoredMatch("a", Utc(2026, 3, 21, 9), StoredCompetition("x", "Old name"), "Football", undecided(1))),
        Convert(StoredMatch("b", Utc(2026, 3, 21, 9), StoredCompetition("x", "New name"), "Football", undecided(1))),
    };
    // Here the name separates the groups although the id "x" is the same; on a past day, tested in
    // the next case, the id alone joins them.
    EXPECT_EQ(MatchClientDto::GroupByCompetition(renamed).size(), 2u);
    // An empty day gives no groups at all, not one empty group.
    EXPECT_TRUE(MatchClientDto::GroupByCompetition({}).empty());
}

TEST_F(ClientRecordsTest, PastDayGroupsBySportAndIdOrderedByWins)
{
    // Turns a list of status names into predictions "p0", "p1" and so on, in the given order.
    auto results = [](std::vector<std::string> statuses) {
        std::vector<Prediction> predictions;
        for (std::size_t i = 0; i < statuses.size(); ++i)
            predictions.push_back(StoredPrediction("p" + std::to_string(i), statuses[i]));
        return predictions;
    };
    // Tennis has 3 wins, more than any football competition, and still comes last because the
    // sport is compared first. Competition "x" reaches its 2 wins from 0 in x-1 and 2 in x-2.
    std::vector<MatchClientDto> day {
        Convert(StoredMatch(
            "ten", Utc(2026, 3, 18, 9), StoredCompetition("t", "ATP"), "Tennis", results({ "Win", "Win", "Win" }))),
        Convert(StoredMatch(
            "x-1", Utc(2026, 3, 18, 10), StoredCompetition("x", "Old name"), "Football", results({ "Loss" }))),
        Convert(
            StoredMatch("y-1", Utc(2026, 3, 18, 11), StoredCompetition("y", "Alpha"), "Football", results({ "Win" }))),
        Convert(StoredMatch(
            "x-2", Utc(2026, 3, 18, 12), StoredCompetition("x", "New name"), "Football", results({ "Win", "Win" }))),
    };
    // Same id, two names: one group, its matches by wins (x-2 first); 2 wins beat Alpha's 1.
    EXPECT_EQ(GroupIds(MatchClientDto::GroupByCompetition(day)),
        (std::vector<std::vector<std::string>> { { "x-2", "x-1" }, { "y-1" }, { "ten" } }));
}

TEST_F(ClientRecordsTest, TicketOutcomeAndIndexFollowTheTable)
{
    // The index and the status are checked separately, because the same index can go with
    // different outcomes: an empty ticket and a wholly undecided one both have index 0, but the
    // first is Win and the second Undefined.
    struct Case {
        std::vector<std::string> statuses;
        int index;
        WinStatus status;
    };
    // Read by index: 0 means nothing is decided, 1 some are won and none lost, 2 there is a loss
    // while others are open, 3 all are won, 4 all are decided with at least one loss. One loss
    // settles the status at once, even with open predictions.
    const std::vector<Case> cases {
        { {}, 0, WinStatus::Win },
        { { "Undefined", "Undefined" }, 0, WinStatus::Undefined },
        { { "Win", "Undefined" }, 1, WinStatus::Undefined },
        { { "Win", "Loss", "Undefined" }, 2, WinStatus::Loss },
        { { "Loss", "Undefined" }, 2, WinStatus::Loss },
        { { "Win", "Win" }, 3, WinStatus::Win },
        { { "Win", "Loss" }, 4, WinStatus::Loss },
        { { "Loss" }, 4, WinStatus::Loss },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The predictions spread over two matches: the outcome is over all of them.
        std::vector<TicketPrediction> first, second;
        // Even positions go to the first match and odd ones to the second. For Win, Loss,
        // Undefined the first match gets Win and Undefined and the second gets Loss, so no single
        // match shows the whole outcome. With one status the second match stays empty.
        for (std::size_t p = 0; p < cases[i].statuses.size(); ++p)
            (p % 2 ? second : first).emplace_back("p" + std::to_string(p), std::string("text"), cases[i].statuses[p]);
        Ticket ticket("k", std::string("T"), std::string("Free"),
            { TicketMatch("m1", Utc(2026, 3, 20, 9), StoredCompetition("c", "C"), "Football", std::nullopt,
                  std::nullopt, first),
                TicketMatch("m2", Utc(2026, 3, 20, 10), StoredCompetition("c", "C"), "Football", std::nullopt,
                    std::nullopt, second) });
        auto converted = TicketClientDto::FromDb(ticket);
        EXPECT_EQ(converted.WinStatusIndex(), cases[i].index) << "case " << i;
        EXPECT_EQ(converted.WinStatus(), cases[i].status) << "case " << i;
    }
}

TEST_F(ClientRecordsTest, TicketDisplayDataGroupsAndOrdersTheMatches)
{
    // London is still on GMT on 20 March, so the local hours checked below equal the stored UTC
    // hours.
    SetZone("Europe/London");
    // Puts the match id into the team names and the tip, so "a" gives "Home a" and "Tip a" and the
    // checks can tell which match landed where. The country code is always "gb".
    auto match = [&](std::string id, int hour, std::string competitionId, std::string name, std::string sport) {
        return TicketMatch(id, Utc(2026, 3, 20, hour), StoredCompetition(competitionId, name, "gb"), sport,
            Team("1", "Home " + id, 0, std::nullopt), Team("2", "Away " + id, 0, std::nullopt),
            { TicketPrediction("p-" + id, "Tip " + id, std::string("Win")) });
    };
    // The order is mixed on purpose: the tennis match at 8:00 is earlier than the football ones
    // that are kept, yet belongs last, and "b" is listed before "a" at the same hour. The match
    // "none" has an empty competition name and must disappear.
    Ticket ticket("k1", std::string("Weekend"), std::string("LockedWithVip"),
        { match("ten", 8, "t", "ATP", "Tennis"), match("b", 12, "c", "Premier", "Football"),
            match("a", 12, "c", "Premier", "Football"), match("z", 9, "d", "Cup", "Football"),
            match("none", 7, "e", "", "Football") });
    auto data = TicketClientDto::FromDb(ticket).ToTicketDisplayData();

    EXPECT_EQ(data.Id(), "k1");
    EXPECT_EQ(data.Name(), "Weekend");
    // Five matches in four named or unnamed football and tennis competitions become three groups,
    // because the one without a name is left out.
    ASSERT_EQ(data.Competitions().size(), 3u);
    EXPECT_EQ(data.Competitions()[0].CompetitionName(), "Cup");
    EXPECT_EQ(data.Competitions()[1].CompetitionName(), "Premier");
    EXPECT_EQ(data.Competitions()[2].CompetitionName(), "ATP");
    EXPECT_EQ(data.Competitions()[1].FlagSprite(), flagGb);
    // Same time: by match id.
    ASSERT_EQ(data.Competitions()[1].Matches().size(), 2u);
    EXPECT_EQ(data.Competitions()[1].Matches()[0].TeamNameOne(), "Home a");
    EXPECT_EQ(data.Competitions()[1].Matches()[1].TeamNameOne(), "Home b");
    EXPECT_EQ(data.Competitions()[1].Matches()[0].MatchSprite(), football);
    EXPECT_EQ(data.Competitions()[2].Matches()[0].MatchSprite(), tennis);
    ASSERT_EQ(data.Competitions()[0].Matches()[0].Predictions().size(), 1u);
    EXPECT_EQ(data.Competitions()[0].Matches()[0].Predictions()[0].PredictionText(), "Tip z");
    EXPECT_EQ(data.Competitions()[0].Matches()[0].LocalDateTime(), Local(2026, 3, 20, 9));
}

TEST_F(ClientRecordsTest, PictureLookupsCompareTrimmedLowerCaseNames)
{
    // The stored key has a capital and a trailing space, so this checks that the table's own names
    // are normalised and not just the text being looked up.
    repository->countryImages.emplace(repository->countryImages.begin(), "Fr ", "test/fr");
    // The sprite is created under the path that the new table entry names, before the first lookup
    // asks for it.
    auto flagFr = MakeSprite("test/fr");
    EXPECT_EQ(repository->SpriteByCountryCode(" FR "), flagFr);
    EXPECT_EQ(repository->SpriteByCountryCode("de"), flagDe);
    EXPECT_EQ(repository->SpriteByCountryCode(""), nullptr);
    // Only the ends are trimmed; a space inside the code stays, so "d e" does not match "de".
    EXPECT_EQ(repository->SpriteByCountryCode("d e"), nullptr);
    EXPECT_EQ(repository->SpriteByRegionCode("  EUROPE"), europe);
    EXPECT_EQ(repository->SpriteByRegionCode("Asia"), nullptr);

    auto sports = repository->GetSportData();
    // The list has an entry for each of the ten sports, with or without an icon. NFL comes last
    // with a null picture.
    ASSERT_EQ(sports.size(), 10u);
    EXPECT_EQ(sports.front().second, SportType::Football);
    EXPECT_EQ(sports.front().first, football);
    EXPECT_EQ(sports[2].second, SportType::Tennis);
    EXPECT_EQ(sports[2].first, tennis);
    EXPECT_EQ(sports.back().second, SportType::NFL);
    EXPECT_EQ(sports.back().first, nullptr);
    // Emptying the icon table must not shorten the list: the entries come from the sports, and the
    // table only supplies their pictures.
    repository->iconsBySportType.clear();
    EXPECT_EQ(repository->GetSportData().size(), 10u);
}
