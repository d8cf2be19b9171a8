#pragma once

// A message for the app's users: one document of the "notifications" collection, stored under its Id in
// every regional database.

#include "common/database/domain/NotificationPayload.h"
#include "common/database/dtos/Enumerations.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Common::Database::Domain {

struct Notification {
    // Extra values by key. The automatic per-sport notifications hold "MatchesUTCDate" (a day as
    // dd-MM-yyyy), "MatchesCount" (a decimal count) and "SportType" (a SportType name).
    using MetadataMap = std::map<std::string, OptionalText>;

    // The document id (GUID text).
    OptionalText Id;
    // The notification's time, UTC; the notifications query orders by it, newest first.
    DateTime UniversalDateTime;
    OptionalText Title;
    OptionalText Message;
    // A NotificationAudience name.
    OptionalText Audience;
    // Links shown with the notification, in order.
    std::vector<NotificationPayload> Payloads;
    // Absent, or a map of text to text.
    std::optional<MetadataMap> Metadata;

    Notification() = default;
    // One payload per URL, in order (an absent URL gives a payload with an absent text); no URL list gives no
    // payloads. The audience is stored as its name; the metadata as given, absent included.
    Notification(OptionalText id, DateTime universalDateTime, OptionalText title, OptionalText message,
        Dtos::NotificationAudience audience, std::optional<std::vector<OptionalText>> payloadUrls,
        std::optional<MetadataMap> metadata);

    friend bool operator==(const Notification&, const Notification&) = default;
};

} // namespace Common::Database::Domain
