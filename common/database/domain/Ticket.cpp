/*
 * Builds a ticket and derives its flat id list and period from the matches. The constructor is the
 * one place that runs both derivations, so changing Matches afterwards leaves the derived fields
 * as they were.
 */
#include "common/database/domain/Ticket.h"

#include <algorithm>

namespace Common::Database::Domain {

Ticket::Ticket(OptionalText id, OptionalText name, OptionalText lockingType, std::vector<TicketMatch> matches)
    : Id(std::move(id))
    , Name(std::move(name))
    , LockingType(std::move(lockingType))
    , Matches(std::move(matches))
{
    UpdateFlatMatches();
    UpdateDates();
}

void Ticket::UpdateFlatMatches()
{
    FlatMatchIds.clear();
    FlatMatchIds.reserve(Matches.size());
    for (const auto& match : Matches) FlatMatchIds.push_back(match.Id);
}

void Ticket::UpdateDates()
{
    if (Matches.empty()) {
        PeriodStartUtc = DateTime::UtcNow();
        PeriodEndUtc = DateTime::UtcNow();
        return;
    }
    // Dereferencing the results needs at least one match, hence the early return above. Starts of
    // 18:00, 15:00 and 20:00 give 15:00 and 20:00.
    auto [earliest, latest] = std::minmax_element(Matches.begin(), Matches.end(),
        [](const TicketMatch& a, const TicketMatch& b) { return a.UniversalDateTime < b.UniversalDateTime; });
    PeriodStartUtc = earliest->UniversalDateTime;
    PeriodEndUtc = latest->UniversalDateTime;
}

} // namespace Common::Database::Domain
