#pragma once

// The links that point into the app, for the whole system: building them (the links the client shares and
// the admin app writes into tickets and push notifications), telling them apart from other URLs, parsing
// them into DeepLinkingData, and opening any URL.
//
// Link forms, all on the setting WebBaseUrl (an https origin without a trailing slash):
//   match                      WebBaseUrl/zentor/events/{id}
//   ticket                     WebBaseUrl/zentor/strategies/{id}
//   events of a day, filtered  WebBaseUrl/zentor/events/filters?date=dd-MM-yyyy&vip=0|1[&sports=a,b]
// When parsing, the first path segment may also be "velmorsports", a match link may say "matches" and a
// ticket link "tickets"; scheme and host are not examined, so web and custom-scheme links read alike.
//
// The date of a filter link is the filter's local calendar date, written and read as such: a link opens
// the day it was made for in every time zone.
//
// Sections: settings and intake, opening, parsing, building.

#include "common/database/utility/MatchesFilterInfo.h"
#include "common/ui/deeplinking/Uri.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "common/ui/deeplinking/domain/DeepLinkingType.h"
#include "platform/engine/Event.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Common::DeepLinkingUtils {

// A value outside the range an argument allows; the message names the argument as "(Parameter 'name')".
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')")
        , paramName(std::move(paramName))
    {
    }
    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

class DeepLinkingUrls {
public:
    using DeepLinkingType = Domain::DeepLinkingType;
    using DeepLinkingSource = Domain::DeepLinkingSource;
    using DeepLinkingData = Domain::DeepLinkingData;
    using MatchesFilterInfo = Common::Database::Utility::MatchesFilterInfo;

    // Accepted path words (exact, case-sensitive).
    static constexpr std::array<std::string_view, 2> AvailableSecondaryPaths { "zentor", "velmorsports" };
    static constexpr std::array<std::string_view, 2> AvailableMatchesPath { "events", "matches" };
    static constexpr std::array<std::string_view, 2> AvailableTicketsPath { "strategies", "tickets" };

    // The app's own custom scheme; besides http, https and mailto it is the only scheme OpenUrl hands to the
    // system's URL opener.
    static constexpr std::string_view AppScheme = "zentor";

    // Settings and intake ----------------------------------------------------------------------------------
    static constexpr std::string_view DefaultWebBaseUrl = "https://zentor.app";
    // The origin every built link starts with. Engine::Reset restores the default.
    static const std::string& WebBaseUrl();
    // A trailing "/" is dropped, so links never get a double slash.
    static void SetWebBaseUrl(std::string webBaseUrl);

    // Where OpenUrl hands the app's own links: the deep-link intake connects here while it is enabled and
    // parses the link again to navigate. Without a listener an app link is logged and dropped.
    static Platform::Engine::Event<const Uri&, DeepLinkingSource>& DeepLinkOpened();

    // Opening ----------------------------------------------------------------------------------------------
    // Empty text: nothing happens. An app link goes to DeepLinkOpened with the source. Any other absolute
    // URL with the scheme http, https, mailto or AppScheme goes unchanged to the system's URL opener (never
    // through a shell); other schemes are refused with a warning. Text that is not an absolute URL is
    // logged as a warning and ignored. Never throws: a failure of a listener or of the opener is logged as
    // an error, so a tap handler can call this directly.
    static void OpenUrl(std::string_view url, DeepLinkingSource source);

    // Parsing ----------------------------------------------------------------------------------------------
    // The app link the URI spells, or none (with one information line in the log saying why). Never throws.
    static std::optional<DeepLinkingData> ExtractDeepLinkingData(const std::optional<Uri>& uri);
    // The same for a text; text that is not an absolute URI is a missing URI.
    static std::optional<DeepLinkingData> ExtractDeepLinkingData(std::string_view url);
    // The filter of a filter link's query: "date" (required, exactly dd-MM-yyyy, read as that local day),
    // "vip" (true only for "1") and "sports" (names matched ignoring case; unknown ones skipped with a warning).
    static std::optional<MatchesFilterInfo> TryExtractMatchesFilterInfo(const Uri& uri);
    // Splits a query (without its leading "?") on "&", each piece at its first "="; pieces without "=" are
    // skipped, keys and values are percent-decoded ("+" stays "+"), a later key overwrites an earlier one.
    static std::map<std::string, std::string> ParseQueryParams(std::string_view query);

    // Building ---------------------------------------------------------------------------------------------
    // The identifier link of the type; empty text with the error "Invalid ID." when the identifier is not a
    // usable document id (see IsValidDocumentId). MatchesFiltering gives the "events" form.
    static std::string CreateDeepLinkingUrl(DeepLinkingType type, std::string_view id);
    // The filter link; empty text with the error "FilterInfo is null." for no filter, or "Invalid type for
    // MatchesFilterInfo deep linking." for a type other than MatchesFiltering.
    static std::string CreateDeepLinkingUrl(DeepLinkingType type, const std::optional<MatchesFilterInfo>& filterInfo);
    // The path word of a type ("events", "strategies", "events"); throws ArgumentOutOfRangeException on the
    // argument "type" with "Invalid DeepLinkingType" for any other value.
    static std::string_view SwitchPathByType(DeepLinkingType type);

    // Whether an identifier can name a document: not empty, no "/", and neither "." nor "..". Identifiers
    // from links pass this before they reach a read.
    static bool IsValidDocumentId(std::string_view id);
    // Whether the system's URL opener may receive URLs of this (lower-case) scheme.
    static bool IsSchemeAllowedOutside(std::string_view scheme);

private:
    static std::optional<DeepLinkingData> ExtractFromSegments(const Uri& uri);
};

} // namespace Common::DeepLinkingUtils
