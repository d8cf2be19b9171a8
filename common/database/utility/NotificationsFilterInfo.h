#pragma once

// What a caller wants of the notifications query: the newest Count notifications, optionally only some
// audiences. Read-only after construction.

#include "common/database/dtos/Enumerations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Common::Database::Utility {

class NotificationsFilterInfo {
public:
    // The audiences are kept as their stored names, in the order given, duplicates kept; no list stays no
    // list. The count is kept as given: a count the cloud refuses (0 or less) fails the query that uses it.
    NotificationsFilterInfo(std::int32_t count, std::optional<std::vector<Dtos::NotificationAudience>> audiences);

    // The most notifications to return.
    std::int32_t Count() const { return count; }
    // NotificationAudience names ("General", "Vip"); absent or empty means every audience.
    const std::optional<std::vector<std::string>>& Audiences() const { return audiences; }

private:
    std::int32_t count { 0 };
    std::optional<std::vector<std::string>> audiences;
};

} // namespace Common::Database::Utility
