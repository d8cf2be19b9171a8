/*
 * Derives the words and the badge outcome a ticket card shows, without touching the interface. The
 * header is worked out in one pass that counts matches, predictions and wins and notes whether an
 * undecided or lost prediction occurs; the remaining functions format a single match or
 * prediction.
 */
#include "common/ui/tickets/TicketTexts.h"

#include <algorithm>

namespace Common::Tickets {

using Common::Dtos::WinStatus;

namespace {

constexpr const char* DayFormat = "dd.MM.yyyy";

// Only exactly 1 takes the singular: "1 event", but "0 events" and "2 events".
std::string Count(std::size_t count, const char* one, const char* many)
{
    return "\u2022 " + std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

TicketHeaderTexts TicketTexts::Header(const Domain::TicketDisplayData& data)
{
    std::size_t matches = 0;
    std::size_t predictions = 0;
    std::size_t wins = 0;
    bool anyUndecided = false;
    bool anyLost = false;
    for (const auto& competition : data.Competitions()) {
        matches += competition.Matches().size();
        for (const auto& match : competition.Matches()) {
            for (const auto& prediction : match.Predictions()) {
                ++predictions;
                wins += prediction.WinStatus() == WinStatus::Win;
                anyUndecided |= prediction.WinStatus() == WinStatus::Undefined;
                anyLost |= prediction.WinStatus() == WinStatus::Loss;
            }
        }
    }

    TicketHeaderTexts texts;
    texts.matchesText = Count(matches, "event", "events");
    texts.predictionsText = Count(predictions, "insight", "insights");
    // Undecided outranks lost: one open prediction keeps the ticket pending even when another has
    // already failed. Once all are decided, a single loss makes it lost, so three wins out of four
    // read "3 / 4" with the Lost badge.
    if (anyUndecided) {
        texts.statusText = "TBD";
        texts.badge = TicketBadge::Pending;
    } else {
        texts.statusText = std::to_string(wins) + " / " + std::to_string(predictions);
        texts.badge = anyLost ? TicketBadge::Lost : TicketBadge::Won;
    }
    const auto& start = data.LocalPeriodStart();
    const auto& end = data.LocalPeriodEnd();
    // Compares calendar days only, so a period from 10:00 to 22:00 on one day shows a single date.
    texts.dateText = start.Date() != end.Date()
        ? "Interval: " + start.ToString(DayFormat) + " - " + end.ToString(DayFormat)
        : "Date: " + start.ToString(DayFormat);
    texts.idText = "ID: " + data.Id();
    return texts;
}

std::string TicketTexts::Teams(const Domain::TicketMatchData& match)
{
    return match.TeamNameOne() + " - " + match.TeamNameTwo();
}

std::string TicketTexts::MatchDate(const Domain::TicketMatchData& match)
{
    return match.LocalDateTime().ToString("dd.MM.yyyy, HH:mm");
}

// The sprite numbers follow the order of the list set in TicketDisplayPrefab's prediction
// template.
std::string TicketTexts::PredictionRow(const Domain::TicketPredictionData& prediction, bool hideData)
{
    switch (prediction.WinStatus()) {
    case WinStatus::Loss:
        return prediction.PredictionText() + " <sprite=1>";
    case WinStatus::Win:
        return prediction.PredictionText() + " <sprite=0>";
    case WinStatus::Undefined:
        break;
    }
    // Reached only by undecided predictions, so hideData never conceals a won or lost one.
    return hideData ? "Locked insight" : prediction.PredictionText();
}

} // namespace Common::Tickets
