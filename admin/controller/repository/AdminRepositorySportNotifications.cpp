// The automatic announcement of a newly published match's sport.
//
// Day basis: everything is keyed on the match's local calendar day. The matches are counted on that day (the
// day the editors publish and the cache holds), the announcement's "MatchesUTCDate" entry names that same day
// as "dd-MM-yyyy", and its link opens that day's events. Keying the entry on the UTC date instead would, in the
// hours where the two dates differ, compare a day's count against another day's announcement and announce
// again or not at all. The key keeps its stored name so earlier announcements still read.

#include "admin/controller/repository/AdminRepository.h"

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/repository/RepositorySupport.h"
#include "admin/controller/repository/SportNotificationsSettings.h"
#include "admin/controller/utils/TextUtils.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "framework/utility/Guid.h"
#include "framework/utility/TextCompare.h"
#include "framework/utility/TimeUtility.h"

#include <algorithm>
#include <charconv>

namespace AdminApp::Controller::Repository {

using namespace Dtos;
using BrimwoodFramework::Utility::EqualsIgnoringCase;
using Settings = SportNotificationsSettings;

namespace {

// The metadata entry's text, or none when the entry is missing or holds no text.
const std::string* MetadataEntry(const NotificationAdminDto& notification, std::string_view key)
{
    auto found = notification.Metadata().find(std::string(key));
    if (found == notification.Metadata().end() || !found->second) return nullptr;
    return &*found->second;
}

bool EntryEquals(const NotificationAdminDto& notification, std::string_view key, std::string_view expected)
{
    const std::string* entry = MetadataEntry(notification, key);
    return entry && EqualsIgnoringCase(*entry, expected);
}

// The announced count: a whole decimal number (blanks around it allowed), else 0.
std::int32_t AnnouncedCount(const NotificationAdminDto& notification)
{
    const std::string* entry = MetadataEntry(notification, Settings::MatchesCountMetadataKey);
    if (!entry) return 0;
    std::string_view text = Utils::Trim(*entry);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? count : 0;
}

// The newest of the notifications for which `keep` holds (the first of equally new ones); null for none.
template <class Predicate>
NotificationAdminDtoRef Newest(const std::vector<NotificationAdminDtoRef>& notifications, Predicate keep)
{
    NotificationAdminDtoRef newest;
    for (const auto& notification : notifications)
        if (keep(*notification) && (!newest || notification->LocalDateTime() > newest->LocalDateTime()))
            newest = notification;
    return newest;
}

} // namespace

IAdminRepository::Task<IAdminRepository::Result<>> AdminRepository::SendNewSportsCategoryNotification(
    MatchAdminDtoRef addedMatch, CancellationToken cancellationToken)
{
    try {
        const auto setting = Settings::SportSettings(addedMatch->SportType());
        const DateTime day = addedMatch->LocalDateTime().Date();
        if (day < DateTime::Today() || !setting) co_return Result<>::Success();

        const auto count = std::int32_t(
            std::count_if(_inMemoryMatches.begin(), _inMemoryMatches.end(), [&](const MatchAdminDtoRef& match) {
                return match->SportType() == addedMatch->SportType() && Detail::IsOnDay(match->LocalDateTime(), day);
            }));
        const std::string dayKey = day.ToString("dd-MM-yyyy");
        const std::string sportName = Common::Dtos::EnumName(addedMatch->SportType());

        auto recent = co_await GetNotificationsAsync(
            NotificationsFilterInfo(Settings::RecentNotificationsCount, std::nullopt), false, cancellationToken);
        if (recent.IsFailure()) co_return Result<>::FailureFrom(recent);

        auto newestOfSport = Newest(recent.Value(), [&](const NotificationAdminDto& notification) {
            return EntryEquals(notification, Settings::MatchesSportTypeMetadataKey, sportName);
        });
        std::int32_t alreadyAnnounced = 0;
        if (newestOfSport) {
            // A date later than now gives 0 hours, so a clock set back blocks rather than floods.
            if (BrimwoodFramework::Utility::TimeUtils::TimeUtility::HoursDifference(
                    newestOfSport->LocalDateTime(), DateTime::Now()) < Settings::MinimumHoursBetweenAnnouncements)
                co_return Result<>::Success();
            auto newestOfDay = Newest(recent.Value(), [&](const NotificationAdminDto& notification) {
                return EntryEquals(notification, Settings::MatchesUtcDateMetadataKey, dayKey) &&
                    EntryEquals(notification, Settings::MatchesSportTypeMetadataKey, sportName);
            });
            if (newestOfDay) alreadyAnnounced = AnnouncedCount(*newestOfDay);
        }
        if (count - alreadyAnnounced < setting->MinimumMatches) co_return Result<>::Success();

        Common::DeepLinkingUtils::Domain::DeepLinkingData deepLink(
            Common::DeepLinkingUtils::Domain::DeepLinkingType::MatchesFiltering,
            Common::Database::Utility::MatchesFilterInfo(
                addedMatch->LocalDateTime(), false, std::vector { addedMatch->SportType() }));
        NotificationAdminDto::MetadataMap metadata {
            { std::string(Settings::MatchesUtcDateMetadataKey), dayKey },
            { std::string(Settings::MatchesCountMetadataKey), std::to_string(count) },
            { std::string(Settings::MatchesSportTypeMetadataKey), sportName },
        };
        auto notification = std::make_shared<NotificationAdminDto>(BrimwoodFramework::Utility::Guid::NewGuidText(),
            NotificationAudience::General, std::string(setting->Label) + " events were added!", DateTime::Now(),
            "Check the insights now!", std::vector { deepLink.Url() }, std::move(metadata));

        if (!_cloudServices) throw std::logic_error("No push service to send through.");
        auto pushed =
            co_await _cloudServices->SendCloudPushNotification(notification, true, deepLink, cancellationToken);
        if (pushed.IsFailure()) co_return pushed;
        co_return co_await AddOrUpdateNotificationAsync(notification, cancellationToken);
    } catch (...) {
        co_return Result<>::Failure(
            Detail::CaughtException("Error sending sports notification: ", "Error sending sports notification:"));
    }
}

} // namespace AdminApp::Controller::Repository
