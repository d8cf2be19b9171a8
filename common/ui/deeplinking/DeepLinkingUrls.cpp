/*
 * Turns app links into typed data and back, and decides where an opened URL goes. OpenUrl first
 * tries to read the URL as an app link and hands a match to the DeepLinkOpened listeners; anything
 * else goes to the system opener if its scheme is allowed. Parsing picks the link type from the
 * path segments and reads the query only for a filter link. Building joins the shared web origin,
 * a path word per type, and an id or a filter query. Parser and builder share the date format and
 * the filters word, so change those for both directions together.
 */
#include "common/ui/deeplinking/DeepLinkingUrls.h"

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/TextCompare.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/native/OpenUrl.h"

#include <algorithm>
#include <exception>

namespace Common::DeepLinkingUtils {

using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Common::Dtos::SportType;
using Platform::Engine::Log;

namespace {

constexpr std::string_view DateFormat = "dd-MM-yyyy";
constexpr std::string_view FiltersWord = "filters";

struct Settings {
    std::string webBaseUrl { DeepLinkingUrls::DefaultWebBaseUrl };
};

Settings& settings()
{
    // The one settings object behind WebBaseUrl and SetWebBaseUrl. Being static, it needs no
    // capture in the reset hook, which is registered once, on the first call.
    static Settings state;
    // Tests start every case from the default origin.
    static const int resetHook = Platform::Engine::Engine::OnReset([] { state = Settings {}; });
    (void)resetHook;
    return state;
}

// Exact, case-sensitive match, so path words must be written just as in the lists; only the
// filters word is compared without regard to case.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    return BrimwoodFramework::Utility::EqualsIgnoringCase(left, right);
}

// Changes its own copy of the text, and only ASCII letters.
std::string ToLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), BrimwoodFramework::Utility::AsciiLower);
    return text;
}

// The filter's day as a local calendar date. A filter normally holds a local time; a UTC one is first
// brought to local time, so that the written date is the day the user saw.
DateTime LocalDay(const DateTime& day) { return (day.Kind() == DateTimeKind::Utc ? day.ToLocalTime() : day).Date(); }

} // namespace

// Settings and intake ----------------------------------------------------------------------------------------

const std::string& DeepLinkingUrls::WebBaseUrl() { return settings().webBaseUrl; }

// The builders append "/zentor/" straight to the origin, so trailing slashes are dropped here to
// avoid a double slash. A text of nothing but slashes ends up empty.
void DeepLinkingUrls::SetWebBaseUrl(std::string webBaseUrl)
{
    while (webBaseUrl.ends_with('/')) webBaseUrl.pop_back();
    settings().webBaseUrl = std::move(webBaseUrl);
}

Platform::Engine::Event<const Uri&, DeepLinkingUrls::DeepLinkingSource>& DeepLinkingUrls::DeepLinkOpened()
{
    // Created on first use and shared by all callers. The reset hook in settings() doesn't touch
    // it, so listeners are not removed by that hook.
    static Platform::Engine::Event<const Uri&, DeepLinkingSource> event;
    return event;
}

// Opening ----------------------------------------------------------------------------------------------------

void DeepLinkingUrls::OpenUrl(std::string_view url, DeepLinkingSource source)
{
    if (url.empty()) return;
    // Parsing, the listeners and the system opener all run inside this try, so an exception that
    // escapes any of them ends as a log entry and never reaches the caller.
    try {
        auto uri = Uri::TryCreate(url);
        if (!uri) {
            // The text itself stays out of the log: payload URLs may carry tokens in their query.
            Log::Warning("OpenUrl ignored a text that is not an absolute URL.");
            return;
        }
        // App links are tested before the scheme check. Once a URL parses as one it never goes to
        // the system opener, even when nobody is listening.
        if (ExtractDeepLinkingData(uri)) {
            if (!DeepLinkOpened().HasListeners()) {
                Log::Warning("OpenUrl dropped an app link: no deep-link handler is listening.");
                return;
            }
            DeepLinkOpened().Invoke(*uri, source);
            return;
        }
        if (!IsSchemeAllowedOutside(uri->Scheme())) {
            Log::Warning("OpenUrl refused a URL with the scheme \"" + uri->Scheme() + "\".");
            return;
        }
        // The opener only lets through schemes the app declared; the app's own is one of them.
        Platform::Native::Application::RegisterUrlScheme(AppScheme);
        (void)Platform::Native::Application::OpenURL(url);
    } catch (const std::exception& exception) {
        Log::Error(std::string("OpenUrl failed: ") + exception.what());
    } catch (...) {
        Log::Error("OpenUrl failed.");
    }
}

// Parsing ----------------------------------------------------------------------------------------------------

std::optional<DeepLinkingUrls::DeepLinkingData> DeepLinkingUrls::ExtractDeepLinkingData(std::string_view url)
{
    return ExtractDeepLinkingData(Uri::TryCreate(url));
}

std::optional<DeepLinkingUrls::DeepLinkingData> DeepLinkingUrls::ExtractDeepLinkingData(const std::optional<Uri>& uri)
{
    // Also catches the empty result of TryCreate passed on by the text overload. Failures are
    // logged as information only, because OpenUrl sends ordinary web addresses through here as
    // well.
    if (!uri || uri->AbsolutePath().empty()) {
        Log::Info("Invalid or null URI provided.");
        return std::nullopt;
    }
    try {
        return ExtractFromSegments(*uri);
    } catch (const std::exception& exception) {
        Log::Info(std::string("Error parsing URI: ") + exception.what());
        return std::nullopt;
    }
}

std::optional<DeepLinkingUrls::DeepLinkingData> DeepLinkingUrls::ExtractFromSegments(const Uri& uri)
{
    auto segments = uri.Segments();
    // The three segments needed are the secondary path, the kind and the id or filters word.
    // Further segments are ignored.
    if (segments.size() < 3) {
        Log::Info("Invalid URL format. Expected structure not met.");
        return std::nullopt;
    }
    if (!Contains(AvailableSecondaryPaths, segments[0])) {
        Log::Info("Unknown secondary path.");
        return std::nullopt;
    }
    const std::string& kind = segments[1];
    const std::string& id = segments[2];
    bool isMatches = Contains(AvailableMatchesPath, kind);
    bool isTickets = Contains(AvailableTicketsPath, kind);
    // A GUID never holds "/" or dots, so the document-id check is a second line behind it.
    bool usableId = IsGuid(id) && IsValidDocumentId(id);

    if (isMatches && usableId) return DeepLinkingData(DeepLinkingType::Matches, id);
    // Reached only when the third segment is not a usable id. A matches link with neither an id
    // nor the filters word falls through to the final rejection.
    if (isMatches && EqualsIgnoringCase(id, FiltersWord)) {
        auto filter = TryExtractMatchesFilterInfo(uri);
        if (!filter) return std::nullopt;
        return DeepLinkingData(DeepLinkingType::MatchesFiltering, std::move(*filter));
    }
    if (isTickets && usableId) return DeepLinkingData(DeepLinkingType::Tickets, id);

    Log::Info("Invalid URL structure for known deep link types.");
    return std::nullopt;
}

// Only the date is required. Without a readable one the whole link is rejected, while a missing
// vip or sports value just gives false or an empty list.
std::optional<DeepLinkingUrls::MatchesFilterInfo> DeepLinkingUrls::TryExtractMatchesFilterInfo(const Uri& uri)
{
    std::string_view query = uri.Query();
    while (query.starts_with('?')) query.remove_prefix(1);
    auto parameters = ParseQueryParams(query);

    std::optional<DateTime> day;
    if (auto date = parameters.find("date"); date != parameters.end())
        day = DateTime::TryParseExact(date->second, DateFormat, DateTimeKind::Local);
    if (!day) {
        Log::Info("Invalid or missing date in query parameters.");
        return std::nullopt;
    }

    auto vip = parameters.find("vip");
    // Only the exact text "1" counts, so "vip=true" reads as false.
    bool hasVipPredictions = vip != parameters.end() && vip->second == "1";

    std::vector<SportType> sports;
    if (auto list = parameters.find("sports"); list != parameters.end() && !list->second.empty()) {
        std::string_view rest = list->second;
        while (true) {
            auto comma = rest.find(',');
            // With no comma left, substr takes the whole rest, so the last name is handled before
            // the loop breaks. An unknown name is logged and skipped without losing the others.
            std::string_view piece = rest.substr(0, comma);
            if (auto sport = BrimwoodFramework::Utility::TryParseEnum<SportType>(piece))
                sports.push_back(*sport);
            else
                Log::Warning("Unknown sport type: " + std::string(piece));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return MatchesFilterInfo(*day, hasVipPredictions, std::move(sports));
}

std::map<std::string, std::string> DeepLinkingUrls::ParseQueryParams(std::string_view query)
{
    std::map<std::string, std::string> parameters;
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view piece = query.substr(0, amp);
        // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its value. A
        // piece without "=" is skipped, a repeated key keeps its last value, and only the first
        // "=" divides: "a=b=c" gives key "a" with value "b=c".
        if (auto equals = piece.find('='); equals != std::string_view::npos)
            parameters[UnescapeDataString(piece.substr(0, equals))] = UnescapeDataString(piece.substr(equals + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return parameters;
}

// Building ---------------------------------------------------------------------------------------------------

std::string DeepLinkingUrls::CreateDeepLinkingUrl(DeepLinkingType type, std::string_view id)
{
    // The id becomes a single path segment, so it is checked before being joined. Callers get an
    // empty string on failure and must test for it.
    if (!IsValidDocumentId(id)) {
        Log::Error("Invalid ID.");
        return {};
    }
    return WebBaseUrl() + "/zentor/" + std::string(SwitchPathByType(type)) + "/" + std::string(id);
}

std::string DeepLinkingUrls::CreateDeepLinkingUrl(
    DeepLinkingType type, const std::optional<MatchesFilterInfo>& filterInfo)
{
    if (!filterInfo) {
        Log::Error("FilterInfo is null.");
        return {};
    }
    if (type != DeepLinkingType::MatchesFiltering) {
        Log::Error("Invalid type for MatchesFilterInfo deep linking.");
        return {};
    }
    // For a user two hours ahead of UTC, a filter holding 4 March 2024 23:30 UTC becomes 01:30 on
    // 5 March and is written as "date=05-03-2024".
    std::string query = "date=" + LocalDay(filterInfo->LocalDate()).ToString(DateFormat);
    query += std::string("&vip=") + (filterInfo->HasVipPredictions() ? "1" : "0");
    // The sports parameter is left out when no sport is chosen, which the parser reads back as an
    // empty list.
    if (!filterInfo->SportTypes().empty()) {
        std::string names;
        for (SportType sport : filterInfo->SportTypes()) {
            if (!names.empty()) names += ",";
            names += ToLower(BrimwoodFramework::Utility::EnumToString(sport));
        }
        query += "&sports=" + names;
    }
    return WebBaseUrl() + "/zentor/" + std::string(SwitchPathByType(type)) + "/" + std::string(FiltersWord) + "?" +
        query;
}

// Matches and filter links share "events"; the parser tells them apart by the third segment. The
// words returned here must stay in the lists the parser checks, or built links no longer parse.
std::string_view DeepLinkingUrls::SwitchPathByType(DeepLinkingType type)
{
    switch (type) {
    case DeepLinkingType::Matches:
        return "events";
    case DeepLinkingType::Tickets:
        return "strategies";
    case DeepLinkingType::MatchesFiltering:
        return "events";
    }
    // Reached only by a value outside the enum, such as a bad cast. The builders don't catch it,
    // so it goes on to their caller.
    throw ArgumentOutOfRangeException("type", "Invalid DeepLinkingType");
}

bool DeepLinkingUrls::IsValidDocumentId(std::string_view id)
{
    // A slash would split the id into more segments, and "." or ".." would be resolved as a step
    // within the path.
    return !id.empty() && id.find('/') == std::string_view::npos && id != "." && id != "..";
}

bool DeepLinkingUrls::IsSchemeAllowedOutside(std::string_view scheme)
{
    // The comparison is exact and lower case, and any scheme not named here is refused, including
    // an empty one.
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == AppScheme;
}

} // namespace Common::DeepLinkingUtils
