#pragma once

// The stored records' names and the two value types every record uses, so headers can name each other's
// records without including them.

#include "framework/utility/DateTime.h"

#include <optional>
#include <string>

namespace Common::Database::Domain {

// A text field of a stored record. An absent text (std::nullopt) is not the empty text: it is stored as null
// and a stored null reads back as absent.
using OptionalText = std::optional<std::string>;

// Times of the records. UTC fields hold UTC times; the statistics' LocalDateTime holds a device-local time
// until it is stored, and every time read back from a document is UTC.
using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

struct Competition;
struct Team;
struct Match;
struct Prediction;
struct Ticket;
struct TicketMatch;
struct TicketPrediction;
struct Notification;
struct NotificationPayload;
struct DailyStats;
struct DailyTicketStats;
struct SportTypeStats;
struct LockingTypeStats;

} // namespace Common::Database::Domain
