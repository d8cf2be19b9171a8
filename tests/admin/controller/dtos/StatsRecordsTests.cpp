// The admin statistics records: counting a day's matches and tickets, the stored forms (also through stored
// documents), copies, and the exact summary texts with their win-rate rounding.

#include "../AdminTest.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/LockingTypeStatsAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/SportTypeStatsAdminDto.h"
#include "admin/controller/dtos/StatsSummaryDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "common/database/domain/StoredDocument.h"

#include <memory>
#include <vector>

using namespace AdminApp::Controller::Dtos;
namespace Domain = Common::Database::Domain;
using W = WinStatus;
using L = LockingType;

namespace {

// The helpers below share this number to give each record a distinct id. It is not reset between
// cases, so an expected value must not contain one of these ids.
int counter = 0;

PredictionAdminDtoRef Pick(W status, L tier = L::Free)
{
    return std::make_shared<PredictionAdminDto>("p" + std::to_string(++counter), "text", status, tier);
}

// The teams and competition are bare fillers; the sport, the predictions and the start are what
// the counts depend on. The default start lies on the day of the fixed clock.
MatchAdminDtoRef Game(SportType sport, std::vector<PredictionAdminDtoRef> predictions,
    AdminTest::DateTime start = AdminTest::Local(2026, 5, 10, 20))
{
    return std::make_shared<MatchAdminDto>("m" + std::to_string(++counter), "f", start,
        std::make_shared<CompetitionAdminDto>("1", "C", std::nullopt, std::nullopt, std::nullopt, nullptr), sport,
        std::make_shared<TeamAdminDto>("1", "A", 0), std::make_shared<TeamAdminDto>("2", "B", 0),
        std::move(predictions));
}

// Builds a ticket with a single match that holds a pick for each status, so the list of statuses
// alone decides the ticket's outcome. The competition and both teams are null, which the counting
// has to tolerate.
TicketAdminDtoRef TicketOf(
    L tier, std::vector<W> statuses, AdminTest::DateTime start = AdminTest::Local(2026, 5, 10, 20))
{
    std::vector<TicketPredictionAdminDtoRef> picks;
    for (W status : statuses)
        picks.push_back(std::make_shared<TicketPredictionAdminDto>("p" + std::to_string(++counter), "t", status));
    auto match = std::make_shared<TicketMatchAdminDto>(
        "m" + std::to_string(++counter), start, nullptr, SportType::Football, nullptr, nullptr, std::move(picks));
    return std::make_shared<TicketAdminDto>("t" + std::to_string(++counter), "T", tier, std::vector { match });
}

// The three counts go in the order wins, losses, undefined; as plain ints they can be swapped
// without a compile error.
LockingTypeStatsAdminDtoRef Tier(L tier, int wins, int loses, int undefined)
{
    return std::make_shared<LockingTypeStatsAdminDto>(tier, wins, loses, undefined);
}

} // namespace

class StatsRecordsTest : public AdminTest { };

TEST_F(StatsRecordsTest, CountsADaysMatchesBySportAndTier)
{
    std::vector<MatchAdminDtoRef> matches {
        Game(SportType::Football, { Pick(W::Win), Pick(W::Loss, L::LockedWithVip) }, Local(2026, 5, 10, 23, 30)),
        Game(SportType::Tennis, { Pick(W::Undefined, L::LockedWithAd) }),
        Game(SportType::Football, { Pick(W::Win) }),
        Game(SportType::Football, {}),
    };
    // Events count matches and insights count predictions: 2 + 1 + 1 + 0 gives 4 insights. The
    // last game has no predictions and still counts as an event.
    auto day = DailyStatsAdminDto::FromMatches(matches);
    EXPECT_EQ(day->Id(), "10-05-2026");
    // The 23:30 start is cut to midnight, so the record stands for the day and not for a match
    // time.
    EXPECT_EQ(day->LocalDateTime(), Local(2026, 5, 10));
    EXPECT_EQ(day->TotalEvents(), 4);
    EXPECT_EQ(day->TotalInsights(), 4);
    ASSERT_EQ(day->Stats().size(), 2u);
    const auto& football = *day->Stats()[0];
    EXPECT_EQ(football.SportType(), SportType::Football);
    EXPECT_EQ(football.TotalEvents(), 3);
    EXPECT_EQ(football.TotalInsights(), 3);
    ASSERT_EQ(football.StatsByLockingType().size(), 2u);
    EXPECT_EQ(football.StatsByLockingType()[0]->LockingType(), L::Free);
    // The two free wins come from different football matches, so the tiers are added up over the
    // sport, not kept per match.
    EXPECT_EQ(football.StatsByLockingType()[0]->Wins(), 2);
    EXPECT_EQ(football.StatsByLockingType()[1]->LockingType(), L::LockedWithVip);
    EXPECT_EQ(football.StatsByLockingType()[1]->Loses(), 1);
    EXPECT_EQ(day->Stats()[1]->StatsByLockingType()[0]->Undefined(), 1);

    // In the zone set next, three hours ahead of UTC, 22:30 on 3 July is 01:30 on 4 July. The
    // empty day must take the local date; the UTC date would give "03-07-2026".
    SetUtcNow(Utc(2026, 7, 3, 22, 30));
    SetZone("<+03>-3");
    auto empty = DailyStatsAdminDto::FromMatches({});
    EXPECT_EQ(empty->Id(), "04-07-2026") << "today in local time";
    EXPECT_EQ(empty->TotalEvents(), 0);
    EXPECT_TRUE(empty->Stats().empty());
}

TEST_F(StatsRecordsTest, CountsTicketsByOutcomeOnTheirEndDay)
{
    // The first ticket's match starts at 01:00 on 11 May and the others on 10 May. The day's id
    // below is the 11th.
    std::vector<TicketAdminDtoRef> tickets { TicketOf(L::LockedWithVip, { W::Win, W::Win }, Local(2026, 5, 11, 1)),
        TicketOf(L::LockedWithVip, { W::Win, W::Loss }), TicketOf(L::LockedWithVip, { W::Undefined }),
        TicketOf(L::Free, { W::Win }) };
    auto day = TicketsStatsAdminDto::FromTickets(tickets);
    EXPECT_EQ(day->Id(), "11-05-2026");
    EXPECT_EQ(day->TotalTickets(), 4);
    ASSERT_EQ(day->StatsByLockingType().size(), 2u);
    // Tickets are counted, not picks. Two wins make a won ticket, a win with a loss makes a lost
    // one, and a lone undefined pick leaves the ticket undefined: 1, 1 and 1 from five picks.
    const auto& vip = *day->StatsByLockingType()[0];
    EXPECT_EQ(vip.LockingType(), L::LockedWithVip);
    EXPECT_EQ(vip.Wins(), 1);
    EXPECT_EQ(vip.Loses(), 1);
    EXPECT_EQ(vip.Undefined(), 1);
    EXPECT_EQ(day->StatsByLockingType()[1]->Wins(), 1);

    // Without tickets there is no start to read, so the day comes from the clock that SetUp fixed
    // at 10 May.
    auto none = TicketsStatsAdminDto::FromTickets({});
    EXPECT_EQ(none->Id(), "10-05-2026");
    EXPECT_EQ(none->TotalTickets(), 0);
}

TEST_F(StatsRecordsTest, StoredFormsKeepLossesAndRecomputeTheDay)
{
    // A zone behind UTC tests the day more strictly: a midnight taken as UTC by mistake would read
    // back as 21:00 on the day before.
    SetZone("America/Sao_Paulo");
    auto record = std::make_shared<DailyStatsAdminDto>(Local(2025, 3, 7, 15, 40), 3, 5,
        std::vector { std::make_shared<SportTypeStatsAdminDto>(
            SportType::Hockey, 3, 5, std::vector { Tier(L::LockedWithAd, 2, 1, 2) }) });
    EXPECT_EQ(record->Id(), "07-03-2025");
    // The constructor already drops the 15:40, so the id and the time agree before anything is
    // stored.
    EXPECT_EQ(record->LocalDateTime(), Local(2025, 3, 7));

    auto stored = record->ToDb();
    EXPECT_EQ(stored.Id, "07-03-2025");
    EXPECT_EQ(stored.Stats->at(0).SportType, "Hockey");
    // The losses have to be stored as their own number; 2 wins, 1 loss and 2 undefined make up the
    // 5 insights.
    EXPECT_EQ(stored.Stats->at(0).StatsByLockingType->at(0), Domain::LockingTypeStats("LockedWithAd", 2, 1, 2));

    // Through the stored document the day reads back as a UTC instant (03:00 UTC); read in local time it is
    // the same day again, and the stored id is never trusted.
    auto document = Domain::ToDocument(stored);
    document["Id"] = Platform::Firebase::Firestore::FieldValue::String("garbage");
    auto back = DailyStatsAdminDto::FromDb(Domain::FromDocument<Domain::DailyStats>(document));
    EXPECT_EQ(back->Id(), "07-03-2025");
    EXPECT_EQ(back->LocalDateTime(), Local(2025, 3, 7));
    EXPECT_EQ(back->TotalInsights(), 5);
    EXPECT_EQ(back->Stats()[0]->StatsByLockingType()[0]->Loses(), 1);

    // As with matches, an unknown tier reads as Free, so its counts end up among the free ones.
    Domain::LockingTypeStats unknownTier("Platinum", 1, 2, 3);
    EXPECT_EQ(LockingTypeStatsAdminDto::FromDb(unknownTier)->LockingType(), L::Free);
    Domain::SportTypeStats unknownSport("cricket", 1, 1, {});
    // Makes the tier list absent rather than empty. The admin record has no absent state for it
    // and gives an empty list.
    unknownSport.StatsByLockingType.reset();
    auto sport = SportTypeStatsAdminDto::FromDb(unknownSport);
    EXPECT_EQ(sport->SportType(), SportType::Football);
    EXPECT_TRUE(sport->StatsByLockingType().empty());

    // 23:59 local would be 02:59 UTC on 8 March if the time were kept. The id after the round trip
    // must still be the 7th.
    auto tickets =
        std::make_shared<TicketsStatsAdminDto>(Local(2025, 3, 7, 23, 59), 2, std::vector { Tier(L::Free, 1, 1, 0) });
    auto ticketsBack = TicketsStatsAdminDto::FromDb(
        Domain::FromDocument<Domain::DailyTicketStats>(Domain::ToDocument(tickets->ToDb())));
    EXPECT_EQ(ticketsBack->Id(), "07-03-2025");
    EXPECT_EQ(ticketsBack->TotalTickets(), 2);
    EXPECT_EQ(ticketsBack->StatsByLockingType()[0]->Loses(), 1);
}

TEST_F(StatsRecordsTest, ClonesShareNothing)
{
    auto day = std::make_shared<DailyStatsAdminDto>(Local(2025, 3, 7, 15), 1, 1,
        std::vector {
            std::make_shared<SportTypeStatsAdminDto>(SportType::Box, 1, 1, std::vector { Tier(L::Free, 1, 0, 0) }) });
    auto copy = day->Clone();
    EXPECT_EQ(copy->Id(), "07-03-2025");
    // Compares addresses on both levels: the sport entry and the tier entry inside it must be new
    // objects. Copying just the outer list would leave the tiers shared.
    EXPECT_NE(copy->Stats()[0], day->Stats()[0]);
    EXPECT_NE(copy->Stats()[0]->StatsByLockingType()[0], day->Stats()[0]->StatsByLockingType()[0]);
    EXPECT_EQ(copy->Stats()[0]->StatsByLockingType()[0]->Wins(), 1);

    auto tickets = std::make_shared<TicketsStatsAdminDto>(Local(2025, 3, 7), 1, std::vector { Tier(L::Free, 0, 1, 0) });
    auto ticketsCopy = tickets->Clone();
    EXPECT_NE(ticketsCopy->StatsByLockingType()[0], tickets->StatsByLockingType()[0]);
    EXPECT_EQ(ticketsCopy->StatsByLockingType()[0]->Loses(), 1);
}

TEST_F(StatsRecordsTest, WinRateRoundsHalvesAwayFromZeroInSinglePrecision)
{
    // Pick() defaults to the free tier, so the free text alone shows the rate under test.
    auto freeText = [](int wins, int losses) {
        std::vector<PredictionAdminDtoRef> picks;
        for (int i = 0; i < wins; ++i) picks.push_back(Pick(W::Win));
        for (int i = 0; i < losses; ++i) picks.push_back(Pick(W::Loss));
        return PredictionAdminDto::ToSummaryDto(picks).FreeText();
    };
    // 1 of 8 is 12.5 and 29 of 200 is 14.5; rounding halves to even would give 12 and 14 instead
    // of 13 and 15. In double precision 0.145 * 100 falls just below 14.5 and would also give 14.
    // With 0 of 0 the rate is 0, so the division by zero must be avoided.
    struct Case {
        int wins, losses;
        const char* rate;
    } cases[] = { { 2, 1, "67" }, { 1, 7, "13" }, { 29, 171, "15" }, { 1, 2, "33" }, { 0, 3, "0" }, { 0, 0, "0" },
        { 5, 0, "100" } };
    // The "WR: " before the number and the "%" after it pin the match, so an expected 0 cannot be
    // found inside 100.
    for (const auto& test : cases)
        EXPECT_NE(freeText(test.wins, test.losses).find(std::string("WR: ") + test.rate + "%"), std::string::npos)
            << test.wins << "/" << test.losses;
}

TEST_F(StatsRecordsTest, PredictionAndTicketSummaryTexts)
{
    // Free picks: 3 wins, 1 loss and 2 undefined. The VIP tier has a single loss, and the last
    // game adds nothing.
    std::vector<MatchAdminDtoRef> matches {
        Game(SportType::Football, { Pick(W::Win), Pick(W::Win), Pick(W::Loss), Pick(W::Undefined) }),
        Game(SportType::Tennis, { Pick(W::Win), Pick(W::Undefined), Pick(W::Loss, L::LockedWithVip) }),
        Game(SportType::Tennis, {}),
    };
    auto summary = MatchAdminDto::ToSummaryDto(matches);
    // The coloured number counts all 6 free picks, but the rate leaves out the undefined ones: 3
    // of 4 decided is 75%. The undefined count follows on the same line after two spaces.
    EXPECT_EQ(summary.FreeText(),
        "Free: <color=#05E200FF>6</color>\n<color=#05E200>WR: 75%</color>\n3/4"
        "<color=#AA5FFF>  U: 2</color>");
    // An unused tier keeps its full text with 0% and 0/0; the "U:" part appears just when
    // something is undefined.
    EXPECT_EQ(summary.AdsText(), "Ads: <color=#FA2229FF>0</color>\n<color=#05E200>WR: 0%</color>\n0/0");
    EXPECT_EQ(summary.VipText(), "Vip: <color=#FFC44BFF>1</color>\n<color=#05E200>WR: 0%</color>\n0/1");
    // The total's rate is worked out from the summed counts, 3 of 5, and is not an average of the
    // tier rates 75, 0 and 0.
    EXPECT_EQ(summary.TotalText(), "Total: 7\n<color=#05E200>WR: 60%</color>\n3/5<color=#AA5FFF>  U: 2</color>");

    auto empty = PredictionAdminDto::ToSummaryDto({});
    EXPECT_EQ(empty.FreeText(), "Free: <color=#05E200FF>0</color>\n<color=#05E200>WR: 0%</color>\n0/0");
    EXPECT_EQ(empty.TotalText(), "Total: 0\n<color=#05E200>WR: 0%</color>\n0/0");

    // The last ticket has a win and an undefined pick and no loss, so it is still undefined. That
    // leaves one won out of two decided.
    std::vector<TicketAdminDtoRef> tickets { TicketOf(L::LockedWithAd, { W::Win }),
        TicketOf(L::LockedWithAd, { W::Loss }), TicketOf(L::LockedWithAd, { W::Win, W::Undefined }) };
    auto ticketSummary = TicketAdminDto::ToSummaryDto(tickets);
    EXPECT_EQ(ticketSummary.AdsText(),
        "Ads: <color=#FA2229FF>3</color>\n<color=#05E200>WR: 50%</color>\n1/2"
        "<color=#AA5FFF>  U: 1</color>");
    EXPECT_EQ(ticketSummary.TotalText(), "Total: 3\n<color=#05E200>WR: 50%</color>\n1/2<color=#AA5FFF>  U: 1</color>");
}

TEST_F(StatsRecordsTest, PeriodSummaryTexts)
{
    // The event and insight totals are fixed at 1 and do not agree with the tiers. The summary
    // must therefore add up the tier counts, as the expected total of 10 shows.
    auto dayOf = [&](std::vector<LockingTypeStatsAdminDtoRef> tiers) {
        return std::make_shared<DailyStatsAdminDto>(Local(2026, 5, 10), 1, 1,
            std::vector { std::make_shared<SportTypeStatsAdminDto>(SportType::Football, 1, 1, std::move(tiers)) });
    };
    // Over both days the free tier has 3 wins, 1 loss and 2 undefined, and VIP has 4 undefined.
    std::vector<DailyStatsAdminDtoRef> days { dayOf({ Tier(L::Free, 2, 1, 0), Tier(L::LockedWithVip, 0, 0, 4) }),
        dayOf({ Tier(L::Free, 1, 0, 2) }) };
    auto summary = DailyStatsAdminDto::ToSummaryDto(days);
    // The period texts are laid out differently from the prediction ones: "U:" gets its own line
    // and the text ends in a line break. Changing one layout must not change the other.
    EXPECT_EQ(summary.FreeText(),
        "Free: <color=#05E200FF>6</color>\n<color=#05E200>WR: 75%</color>\n3/4\n"
        "<color=#AA5FFF>U: 2</color>\n");
    // A tier with nothing counted shrinks to its label and 0, without colour or rate.
    EXPECT_EQ(summary.AdsText(), "Ads: 0");
    // Four picks and none decided: the count is 4, while the rate stays at 0% over 0/0.
    EXPECT_EQ(summary.VipText(),
        "Vip: <color=#FFC44BFF>4</color>\n<color=#05E200>WR: 0%</color>\n0/0\n"
        "<color=#AA5FFF>U: 4</color>\n");
    // Unlike the tier texts, the total keeps two spaces before "U:" even though it stands on its
    // own line.
    EXPECT_EQ(summary.TotalText(), "Total: 10\n<color=#05E200>WR: 75%</color>\n3/4\n<color=#AA5FFF>  U: 6</color>\n");

    // No days at all gives empty strings, whereas an empty prediction list above still gives full
    // texts.
    auto none = DailyStatsAdminDto::ToSummaryDto({});
    EXPECT_EQ(none.FreeText(), "");
    EXPECT_EQ(none.TotalText(), "");

    // A day without tiers is not the same as no days: the tiers use the short form, but the total
    // keeps its rate line.
    auto bare = DailyStatsAdminDto::ToSummaryDto(std::vector { dayOf({}) });
    EXPECT_EQ(bare.FreeText(), "Free: 0");
    EXPECT_EQ(bare.VipText(), "Vip: 0");
    EXPECT_EQ(bare.TotalText(), "Total: 0\n<color=#05E200>WR: 0%</color>\n0/0\n");

    // Ticket days use the same layout. Nothing is undefined here, so the "U:" line is left out and
    // the text ends after 1/2.
    auto ticketDays = TicketsStatsAdminDto::ToSummaryDto(std::vector { std::make_shared<TicketsStatsAdminDto>(
        Local(2026, 5, 10), 2, std::vector { Tier(L::LockedWithAd, 1, 1, 0) }) });
    EXPECT_EQ(ticketDays.AdsText(), "Ads: <color=#FA2229FF>2</color>\n<color=#05E200>WR: 50%</color>\n1/2\n");
    EXPECT_EQ(ticketDays.FreeText(), "Free: 0");
    EXPECT_EQ(ticketDays.TotalText(), "Total: 2\n<color=#05E200>WR: 50%</color>\n1/2\n");
}
