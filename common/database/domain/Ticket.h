#pragma once

// A named bundle of match predictions valid over a period: one document of the "tickets" collection,
// stored under its Id in every regional database.

#include "common/database/domain/TicketMatch.h"

#include <vector>

namespace Common::Database::Domain {

struct Ticket {
    // The document id (GUID text).
    OptionalText Id;
    OptionalText Name;
    // The earliest start time among the ticket's matches, UTC.
    DateTime PeriodStartUtc;
    // The latest start time among the ticket's matches, UTC; the day query and the bulk delete compare it.
    DateTime PeriodEndUtc;
    // A LockingType name: the ticket's tier.
    OptionalText LockingType;
    std::vector<TicketMatch> Matches;
    // The Id of every ticket match, in the order of Matches, duplicates kept; the query for the tickets that
    // hold a match tests membership in it.
    std::vector<OptionalText> FlatMatchIds;

    Ticket() = default;
    // Keeps its own copy of the matches, derives FlatMatchIds from them and sets the period to the earliest
    // and the latest match start (full time of day). Without matches both ends of the period are the
    // current UTC time, read once for each.
    Ticket(OptionalText id, OptionalText name, OptionalText lockingType, std::vector<TicketMatch> matches);

    friend bool operator==(const Ticket&, const Ticket&) = default;

private:
    void UpdateFlatMatches();
    void UpdateDates();
};

} // namespace Common::Database::Domain
