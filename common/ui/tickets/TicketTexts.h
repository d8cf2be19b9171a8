#pragma once

// The texts of a ticket card, worked out from its display record alone so that both apps and the tests get
// them without a scene: the two counts, the outcome badge, the date line and the identifier line of the
// card, the team and date lines of a match block and the text of a prediction row.

#include "common/ui/tickets/domain/TicketDisplayData.h"
#include "platform/engine/Color.h"

#include <string>

namespace Common::Tickets {

// Which colour the outcome badge takes.
enum class TicketBadge { Pending, Lost, Won };

struct TicketHeaderTexts {
    std::string matchesText; // "• 3 events"
    std::string predictionsText; // "• 1 insight"
    std::string statusText; // "TBD" or "2 / 3"
    TicketBadge badge { TicketBadge::Won };
    std::string dateText; // "Date: 05.03.2024" or "Interval: 05.03.2024 - 06.03.2024"
    std::string idText; // "ID: ..."
};

class TicketTexts {
public:
    // The card's header: counts over every competition and match, the badge (TBD while any prediction is
    // undecided, else wins over all, red when any is lost), and the date or interval of the period.
    static TicketHeaderTexts Header(const Domain::TicketDisplayData& data);
    // TeamNameOne - TeamNameTwo.
    static std::string Teams(const Domain::TicketMatchData& match);
    // The match's local time as dd.MM.yyyy, HH:mm.
    static std::string MatchDate(const Domain::TicketMatchData& match);
    // The prediction followed by the win or loss mark of the text renderer's sprite sheet (index 0 the win
    // mark, 1 the loss mark); an undecided one reads "Locked insight" when `hideData`, else its text.
    static std::string PredictionRow(const Domain::TicketPredictionData& prediction, bool hideData);
};

} // namespace Common::Tickets
