#pragma once

// The client's analytics events: their names, their parameter names, and one builder per event that puts
// the values in the order and form the event is sent in. Every event goes through
// FirebaseServices::SendEvent. Free text (match, team, competition and ticket names) is cut to its first
// 100 characters, counted in UTF-16 units (the ticket name and the teams of a match).
//
//   FirebaseServices::SendEvent(AnalyticsEvents::TicketClicked(ticket.Id, ticket.Name));

#include "framework/services/firebase/EventValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace BrimwoodFramework::Services::FirebaseSDK {

struct AnalyticsEvent {
    std::string Name;
    EventValues Values;
};

namespace AnalyticsEvents {

inline constexpr std::size_t MaxFreeTextLength = 100;

// The text cut to its first `maxUnits` UTF-16 units. A character that needs two units is kept whole or
// left out, never split; bytes that are not UTF-8 count one unit each and are kept as they are.
std::string CutFreeText(std::string_view text, std::size_t maxUnits = MaxFreeTextLength);

// Event names.
namespace Names {
inline constexpr std::string_view DeepLinking = "DeepLinking";
inline constexpr std::string_view NotificationPermission = "NotificationPermission";
inline constexpr std::string_view Rewarded = "Rewarded";
inline constexpr std::string_view Interstitial = "Interstitial";
inline constexpr std::string_view RewardedNotLoaded = "RewardedNotLoaded";
inline constexpr std::string_view InterstitialNotLoaded = "InterstitialNotLoaded";
inline constexpr std::string_view RateGiven = "RateGiven";
inline constexpr std::string_view ShareButton = "ShareButton";
inline constexpr std::string_view SocialMedia = "SocialMedia";
inline constexpr std::string_view TicketClicked = "TicketClicked";
inline constexpr std::string_view SportDisplayClicked = "SportDisplayClicked";
inline constexpr std::string_view MatchClicked = "MatchClicked";
} // namespace Names

// Parameter names.
namespace Parameters {
inline constexpr std::string_view MatchId = "MatchId";
inline constexpr std::string_view Date = "Date";
inline constexpr std::string_view DeepLinkingSource = "DeepLinkingSource";
inline constexpr std::string_view TicketId = "TicketId";
inline constexpr std::string_view LockingType = "LockingType";
inline constexpr std::string_view VipOnly = "VipOnly";
inline constexpr std::string_view CanReceiveNotifications = "CanReceiveNotifications";
inline constexpr std::string_view Placement = "Placement";
inline constexpr std::string_view Stars = "Stars";
inline constexpr std::string_view Type = "Type";
inline constexpr std::string_view Id = "Id";
inline constexpr std::string_view SocialPlatform = "SocialPlatform";
inline constexpr std::string_view TicketName = "TicketName";
inline constexpr std::string_view SportType = "SportType";
inline constexpr std::string_view VIPPredictions = "VIPPredictions";
inline constexpr std::string_view Competition = "Competition";
inline constexpr std::string_view Teams = "Teams";
} // namespace Parameters

// Builders. Enumeration values arrive as their names (the callers own those enumerations); dates as
// "yyyy-MM-dd". Booleans are sent as "True"/"False".
AnalyticsEvent DeepLinkingMatch(std::string matchId, std::string date, std::string source);
AnalyticsEvent DeepLinkingTicket(std::string ticketId, std::string lockingType, std::string source);
AnalyticsEvent DeepLinkingFilter(std::string date, bool vipOnly, std::string source);
AnalyticsEvent NotificationPermission(bool canReceiveNotifications);
// `name` is one of Rewarded, Interstitial, RewardedNotLoaded, InterstitialNotLoaded.
AnalyticsEvent AdPlacement(std::string_view name, std::string placement);
// The star count is sent as text.
AnalyticsEvent RateGiven(int stars);
AnalyticsEvent ShareButton(std::string type, std::string id);
AnalyticsEvent SocialMedia(std::string socialPlatform);
AnalyticsEvent TicketClicked(std::string ticketId, std::string_view ticketName);
// "SportType" is left out when the tile has no sport.
AnalyticsEvent SportDisplayClicked(std::optional<std::string> sportType, bool vipPredictions);
// "Teams" is "<team one> - <team two>", cut as free text.
AnalyticsEvent MatchClicked(std::string matchId, std::string sportType, std::string competition,
    std::string_view teamOne, std::string_view teamTwo);

} // namespace AnalyticsEvents

} // namespace BrimwoodFramework::Services::FirebaseSDK
