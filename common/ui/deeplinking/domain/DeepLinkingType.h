#pragma once

// What an app link points at, and where a link came from. DeepLinkingSource travels beside a link to the
// deep-link intake, which reports it in its analytics.

#include "framework/utility/EnumText.h"

#include <array>
#include <string_view>

namespace Common::DeepLinkingUtils::Domain {

// One match, one ticket, or the events list of a day with filters.
enum class DeepLinkingType { Matches = 0, Tickets = 1, MatchesFiltering = 2 };

// A tapped push notification, a web or custom-scheme link from outside the app, or a payload link of a
// notification shown inside the app.
enum class DeepLinkingSource { PushNotifications = 0, SocialLinks = 1, LocalNotifications = 2 };

} // namespace Common::DeepLinkingUtils::Domain

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::DeepLinkingUtils::Domain::DeepLinkingType> {
    static constexpr std::array<std::string_view, 3> Names { "Matches", "Tickets", "MatchesFiltering" };
};

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::DeepLinkingUtils::Domain::DeepLinkingSource> {
    static constexpr std::array<std::string_view, 3> Names { "PushNotifications", "SocialLinks", "LocalNotifications" };
};
