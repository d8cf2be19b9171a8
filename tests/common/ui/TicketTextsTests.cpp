/*
 * Checks how ticket data turns into display texts and a badge. Helpers build a ticket from nested
 * lists of outcomes, and a table of such tickets goes through TicketTexts::Header, which counts
 * matches and predictions and picks status, badge and date text. Prediction rows, team names and
 * match dates are checked directly on prediction and match objects, without a ticket around them.
 */
#include "common/ui/tickets/TicketTexts.h"

#include "CommonUiTest.h"

#include <gtest/gtest.h>

using namespace Common::Tickets;
using namespace Common::Tickets::Domain;
using Common::Dtos::WinStatus;

namespace {

using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

DateTime At(int y, int mo, int d, int h = 12, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local); }

// One competition per list of outcomes, one match per outcome list entry... kept simple: every prediction in
// its own match of one competition.
TicketDisplayData Ticket(
    std::vector<std::vector<WinStatus>> matches, DateTime start = At(2024, 3, 5, 9), DateTime end = At(2024, 3, 5, 22))
{
    // Each inner list becomes one match that holds all of its outcomes, so { { Win, Loss }, { Win
    // } } gives two matches and three predictions. An empty inner list still makes a match, while
    // an empty outer list makes a competition without matches.
    std::vector<TicketMatchData> built;
    for (const auto& outcomes : matches) {
        std::vector<TicketPredictionData> predictions;
        for (auto outcome : outcomes) predictions.emplace_back("Over 2.5", outcome);
        built.emplace_back("Home", "Away", At(2024, 3, 5, 20, 45), nullptr, std::move(predictions));
    }
    std::vector<TicketCompetitionData> competitions;
    competitions.emplace_back(std::move(built), "League", nullptr);
    return TicketDisplayData("T-1", "Evening", start, end, std::move(competitions));
}

} // namespace

TEST(TicketTextsTest, HeaderCountsBadgeAndDates)
{
    struct Case {
        const char* name;
        TicketDisplayData data;
        const char* matches;
        const char* predictions;
        const char* status;
        TicketBadge badge;
    };
    // One Undefined outcome is enough for "TBD" and Pending, even next to a loss. Otherwise the
    // status is won / total, and a single loss makes the badge Lost: Win, Loss, Win gives "2 / 3".
    // With no predictions nothing is undecided or lost, so "0 / 0" counts as Won. The singular
    // "event" and "insight" are used for exactly one; zero takes the plural.
    const std::vector<Case> cases {
        { "one undecided", Ticket({ { WinStatus::Undefined } }), "\u2022 1 event", "\u2022 1 insight", "TBD",
            TicketBadge::Pending },
        { "two won one lost", Ticket({ { WinStatus::Win, WinStatus::Loss }, { WinStatus::Win } }), "\u2022 2 events",
            "\u2022 3 insights", "2 / 3", TicketBadge::Lost },
        { "three won", Ticket({ { WinStatus::Win }, { WinStatus::Win }, { WinStatus::Win } }), "\u2022 3 events",
            "\u2022 3 insights", "3 / 3", TicketBadge::Won },
        { "undecided beats lost", Ticket({ { WinStatus::Loss, WinStatus::Undefined } }), "\u2022 1 event",
            "\u2022 2 insights", "TBD", TicketBadge::Pending },
        { "no predictions", Ticket({ {} }), "\u2022 1 event", "\u2022 0 insights", "0 / 0", TicketBadge::Won },
        { "no matches", Ticket({}), "\u2022 0 events", "\u2022 0 insights", "0 / 0", TicketBadge::Won },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto texts = TicketTexts::Header(c.data);
        EXPECT_EQ(texts.matchesText, c.matches);
        EXPECT_EQ(texts.predictionsText, c.predictions);
        EXPECT_EQ(texts.statusText, c.status);
        EXPECT_EQ(texts.badge, c.badge);
        // The default period runs from 09:00 to 22:00 on one day, so a single date is expected in
        // each case.
        EXPECT_EQ(texts.dateText, "Date: 05.03.2024");
        EXPECT_EQ(texts.idText, "ID: T-1");
    }

    // An evening-to-morning period spans two calendar days.
    EXPECT_EQ(TicketTexts::Header(Ticket({}, At(2024, 3, 5, 21), At(2024, 3, 6, 8))).dateText,
        "Interval: 05.03.2024 - 06.03.2024");
    // Midnight to 23:59 is the widest span in whole minutes that still falls on one calendar day.
    EXPECT_EQ(
        TicketTexts::Header(Ticket({}, At(2024, 12, 31, 0), At(2024, 12, 31, 23, 59))).dateText, "Date: 31.12.2024");
}

TEST(TicketTextsTest, RowsAndMatchLines)
{
    TicketPredictionData won("Home win", WinStatus::Win);
    TicketPredictionData lost("BTTS", WinStatus::Loss);
    TicketPredictionData open("Over 2.5", WinStatus::Undefined);
    // Hiding affects undecided predictions only: a won or lost row reads the same with either
    // flag.
    for (bool hide : { false, true }) {
        EXPECT_EQ(TicketTexts::PredictionRow(won, hide), "Home win <sprite=0>");
        EXPECT_EQ(TicketTexts::PredictionRow(lost, hide), "BTTS <sprite=1>");
    }
    EXPECT_EQ(TicketTexts::PredictionRow(open, false), "Over 2.5");
    EXPECT_EQ(TicketTexts::PredictionRow(open, true), "Locked insight");

    // Day, month, hour and minute are all single digits here, which shows the zero padding.
    TicketMatchData match("Spain", "Italy", At(2024, 7, 1, 9, 5), nullptr, {});
    EXPECT_EQ(TicketTexts::Teams(match), "Spain - Italy");
    EXPECT_EQ(TicketTexts::MatchDate(match), "01.07.2024, 09:05");
}
