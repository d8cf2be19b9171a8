#pragma once

// One generated set of demo documents, as the write repository stores them: the matches of every day of
// the week around today, the tickets over them, the notifications, and each day's statistics.

#include "common/database/domain/DailyStats.h"
#include "common/database/domain/DailyTicketStats.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/Ticket.h"

#include <vector>

namespace Client::Demo {

struct DemoDataSet {
    // In ascending start time.
    std::vector<Common::Database::Domain::Match> Matches;
    // Day by day, in the order of the ticket templates.
    std::vector<Common::Database::Domain::Ticket> Tickets;
    // Newest first.
    std::vector<Common::Database::Domain::Notification> Notifications;
    // One of each per generated day, in date order.
    std::vector<Common::Database::Domain::DailyStats> MatchStats;
    std::vector<Common::Database::Domain::DailyTicketStats> TicketStats;
};

} // namespace Client::Demo
