/*
 * Turns the app's values into named events: each builder pairs parameter names with values and
 * hands the list to one shared helper that assembles the event. The list keeps the order in which
 * the pairs are written, so moving a line changes the order of sending. Nothing is sent from here,
 * so a builder works whether or not the service is up. Ticket names and joined team names first
 * pass through the cutter, which walks UTF-8 text character by character while counting UTF-16
 * units.
 */
#include "framework/services/firebase/AnalyticsEvents.h"

namespace BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents {

namespace {

// The length in bytes of the UTF-8 sequence starting at `at` and how many UTF-16 units it stands for;
// a byte that does not start a valid sequence is one byte and one unit.
std::pair<std::size_t, std::size_t> nextCharacter(std::string_view text, std::size_t at)
{
    auto byte = static_cast<unsigned char>(text[at]);
    // The top bits of the first byte give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xF0 >> 3 is
    // 0x1E, so four. A continuation byte such as 0x82 matches no pattern and gives 0.
    std::size_t length = byte < 0x80 ? 1
        : (byte >> 5) == 0x6         ? 2
        : (byte >> 4) == 0xE         ? 3
        : (byte >> 3) == 0x1E        ? 4
                                     : 0;
    // This must come before the loop, which reads up to length - 1 bytes beyond `at`. A sequence
    // cut off by the end of the text is counted byte by byte.
    if (length == 0 || at + length > text.size()) return { 1, 1 };
    // Continuation bytes carry the top bits 10. When one does not, only the first byte is
    // consumed, so the next call starts on the byte that broke the sequence.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) >> 6) != 0x2) return { 1, 1 };
    // Four-byte sequences stand for code points above U+FFFF, which UTF-16 writes as a surrogate
    // pair.
    return { length, length == 4 ? 2 : 1 };
}

AnalyticsEvent make(std::string_view name, EventValues values) { return { std::string(name), std::move(values) }; }

// A string_view does not convert to std::string implicitly, so the braced lists below need this
// explicit copy.
std::string key(std::string_view name) { return std::string(name); }

} // namespace

std::string CutFreeText(std::string_view text, std::size_t maxUnits)
{
    std::size_t at = 0;
    std::size_t units = 0;
    while (at < text.size()) {
        auto [bytes, width] = nextCharacter(text, at);
        // With 99 units counted and a limit of 100, a four-byte character would make 101, so the
        // loop stops before it and 99 units are kept.
        if (units + width > maxUnits) break;
        units += width;
        at += bytes;
    }
    return std::string(text.substr(0, at));
}

AnalyticsEvent DeepLinkingMatch(std::string matchId, std::string date, std::string source)
{
    return make(Names::DeepLinking,
        { { key(Parameters::MatchId), std::move(matchId) }, { key(Parameters::Date), std::move(date) },
            { key(Parameters::DeepLinkingSource), std::move(source) } });
}

AnalyticsEvent DeepLinkingTicket(std::string ticketId, std::string lockingType, std::string source)
{
    return make(Names::DeepLinking,
        { { key(Parameters::TicketId), std::move(ticketId) }, { key(Parameters::LockingType), std::move(lockingType) },
            { key(Parameters::DeepLinkingSource), std::move(source) } });
}

AnalyticsEvent DeepLinkingFilter(std::string date, bool vipOnly, std::string source)
{
    return make(Names::DeepLinking,
        { { key(Parameters::Date), std::move(date) }, { key(Parameters::VipOnly), vipOnly },
            { key(Parameters::DeepLinkingSource), std::move(source) } });
}

AnalyticsEvent NotificationPermission(bool canReceiveNotifications)
{
    return make(
        Names::NotificationPermission, { { key(Parameters::CanReceiveNotifications), canReceiveNotifications } });
}

AnalyticsEvent AdPlacement(std::string_view name, std::string placement)
{
    return make(name, { { key(Parameters::Placement), std::move(placement) } });
}

AnalyticsEvent RateGiven(int stars)
{
    // A bare int would become an Integer value and go out as an integer parameter, hence the
    // conversion.
    return make(Names::RateGiven, { { key(Parameters::Stars), std::to_string(stars) } });
}

AnalyticsEvent ShareButton(std::string type, std::string id)
{
    return make(
        Names::ShareButton, { { key(Parameters::Type), std::move(type) }, { key(Parameters::Id), std::move(id) } });
}

AnalyticsEvent SocialMedia(std::string socialPlatform)
{
    return make(Names::SocialMedia, { { key(Parameters::SocialPlatform), std::move(socialPlatform) } });
}

AnalyticsEvent TicketClicked(std::string ticketId, std::string_view ticketName)
{
    return make(Names::TicketClicked,
        { { key(Parameters::TicketId), std::move(ticketId) },
            { key(Parameters::TicketName), CutFreeText(ticketName) } });
}

AnalyticsEvent SportDisplayClicked(std::optional<std::string> sportType, bool vipPredictions)
{
    EventValues values;
    // The pair is added conditionally, so without a sport the event has one value instead of an
    // empty one.
    if (sportType) values.emplace_back(key(Parameters::SportType), std::move(*sportType));
    values.emplace_back(key(Parameters::VIPPredictions), vipPredictions);
    return make(Names::SportDisplayClicked, std::move(values));
}

AnalyticsEvent MatchClicked(std::string matchId, std::string sportType, std::string competition,
    std::string_view teamOne, std::string_view teamTwo)
{
    // The names are joined before the cut, so the limit covers both: a first name of 100 units
    // leaves nothing of the separator or the second name.
    std::string teams = std::string(teamOne) + " - " + std::string(teamTwo);
    return make(Names::MatchClicked,
        { { key(Parameters::MatchId), std::move(matchId) }, { key(Parameters::SportType), std::move(sportType) },
            { key(Parameters::Competition), std::move(competition) }, { key(Parameters::Teams), CutFreeText(teams) } });
}

} // namespace BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents
