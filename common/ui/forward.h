#pragma once

// The shared UI library's types, so headers can name each other's without including them.

namespace Common::Buttons {
class CustomButton;
} // namespace Common::Buttons

namespace Common::DatePicker {
class DatePickerOrchestrator;
} // namespace Common::DatePicker

namespace Common::DatePicker::Domain {
enum class StartingDay;
} // namespace Common::DatePicker::Domain

namespace Common::DatePicker::Local {
class DateDisplayObject;
} // namespace Common::DatePicker::Local

namespace Common::DeepLinkingUtils {
class DeepLinkingUrls;
class Uri;
} // namespace Common::DeepLinkingUtils

namespace Common::DeepLinkingUtils::Domain {
enum class DeepLinkingType;
enum class DeepLinkingSource;
class DeepLinkingData;
} // namespace Common::DeepLinkingUtils::Domain

namespace Common::Filtering {
class SearchFilter;
} // namespace Common::Filtering

namespace Common::PushNotifications {
struct PushNotificationUtils;
} // namespace Common::PushNotifications

namespace Common::PushNotifications::Local {
class NotificationPayloadDisplay;
} // namespace Common::PushNotifications::Local

namespace Common::Tickets {
class TicketDisplay;
class TicketDisplayPrefab;
class TicketTexts;
} // namespace Common::Tickets

namespace Common::Tickets::Domain {
class TicketDisplayData;
class TicketCompetitionData;
class TicketMatchData;
class TicketPredictionData;
} // namespace Common::Tickets::Domain

namespace Common::Tickets::Local {
class TicketCompetitionContainer;
class TicketMatchContainer;
class TicketPredictionDisplay;
} // namespace Common::Tickets::Local
