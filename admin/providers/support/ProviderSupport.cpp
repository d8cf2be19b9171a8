#include "admin/providers/support/ProviderSupport.h"

#include "admin/controller/AdminController.h"

#include <date/tz.h>

#include <cctype>
#include <charconv>

namespace AdminApp::Controller::ExternalApis::Support {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace((unsigned char)text.front())) text.remove_prefix(1);
    while (!text.empty() && std::isspace((unsigned char)text.back())) text.remove_suffix(1);
    return text;
}

template <class Integer>
std::optional<Integer> parseInteger(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    Integer value {};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

AdminController* controller()
{
    return AdminController::HasInstance() ? AdminController::Instance() : nullptr;
}

} // namespace

std::string ClipForMessage(std::string_view text)
{
    if (text.size() <= MaxQuotedLength) return std::string(text);
    return std::string(text.substr(0, MaxQuotedLength)) + "...";
}

std::optional<std::int32_t> TryParseInt32(std::string_view text) { return parseInteger<std::int32_t>(text); }

std::optional<std::int64_t> TryParseInt64(std::string_view text) { return parseInteger<std::int64_t>(text); }

std::optional<DateTime> FromZoneWallClock(const DateTime& fields, std::string_view zone)
{
    try {
        const date::time_zone* timeZone = date::locate_zone(std::string(zone));
        date::local_time<std::chrono::microseconds> local { fields.SinceEpoch() };
        auto instant = timeZone->to_sys(local, date::choose::earliest);
        return DateTime::FromTimePoint(std::chrono::time_point_cast<std::chrono::system_clock::duration>(instant))
            .ToLocalTime();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<DateTime> FromUnixSeconds(std::int64_t seconds)
{
    // The calendar's years 1 to 9999, with a day to spare for the zone's offset at either end.
    constexpr std::int64_t first = -62135596800LL + 86400, last = 253402300799LL - 86400;
    if (seconds < first || seconds > last) return std::nullopt;
    try {
        return DateTime(1970, 1, 1, 0, 0, 0, BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Utc)
            .Add(std::chrono::seconds(seconds))
            .ToLocalTime();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Platform::UI::SpriteRef FlagForCountryCode(const std::optional<std::string>& countryCode)
{
    auto* owner = controller();
    return owner ? owner->SpriteByCountryCode(countryCode) : nullptr;
}

Platform::UI::SpriteRef FlagFor(const std::optional<std::string>& countryCode, const std::optional<std::string>& region)
{
    auto* owner = controller();
    if (!owner) return nullptr;
    if (auto flag = owner->SpriteByCountryCode(countryCode)) return flag;
    return owner->SpriteByRegion(region);
}

} // namespace AdminApp::Controller::ExternalApis::Support
