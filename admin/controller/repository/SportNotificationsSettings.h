#pragma once

// When a newly published match is announced with a push notification for its sport: the fewest new matches
// of that sport and day worth an announcement, the sport's label in the title, and the metadata keys under
// which an announcement records what it announced, so the next decision can compare against it.

#include "common/database/dtos/Enumerations.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace AdminApp::Controller::Repository {

class SportNotificationsSettings {
public:
    struct SportSetting {
        // New matches since the last announcement of the sport and day needed for another one.
        std::int32_t MinimumMatches { 1 };
        // The sport as the notification title names it (with its emoji).
        std::string_view Label;
    };

    // The row of `sport`; none for a sport that is never announced.
    static std::optional<SportSetting> SportSettings(Common::Dtos::SportType sport);

    // The announced day, "dd-MM-yyyy".
    static constexpr std::string_view MatchesUtcDateMetadataKey = "MatchesUTCDate";
    // The number of matches of that sport and day when it was announced (decimal text).
    static constexpr std::string_view MatchesCountMetadataKey = "MatchesCount";
    // The SportType name.
    static constexpr std::string_view MatchesSportTypeMetadataKey = "SportType";

    // No sport is announced more often than this.
    static constexpr int MinimumHoursBetweenAnnouncements = 4;
    // How many of the newest notifications an announcement decision looks at.
    static constexpr std::int32_t RecentNotificationsCount = 30;
};

} // namespace AdminApp::Controller::Repository
