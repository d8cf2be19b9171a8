// Sections: settings and dispatch; one request; the day of a sport; football's pages; a day's matches.

#include "admin/providers/dashboard/DashboardSportsApi.h"

#include "admin/controller/localmemory/ImagesUtility.h"
#include "admin/providers/dashboard/DashboardApiResponses.h"
#include "admin/providers/support/ProviderSupport.h"
#include "framework/utility/TextCompare.h"
#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/Log.h"
#include "platform/http/HttpClient.h"

namespace AdminApp::Controller::ExternalApis::DashboardApi {

namespace {

using namespace Domain;
using Abstractions::MatchListResult;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Common::Dtos::SportType;
using Platform::Tasks::CancellationToken;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using BrimwoodFramework::Utility::Json::JsonConvert;
using LocalMemory::ImagesUtility;
using Platform::Engine::Log;
using Platform::Tasks::Task;

// Answers a request for one sport's day with admin match records. The public call picks a
// per-sport method, which builds the day's URL and gives CachedDayAsync the configuration error,
// if there is one, together with a download callback. Football's callback loops over pages while
// the other sports send one request, and both kinds go through FetchPassAsync for sending, status
// checks and binding. The day record then reaches MatchesOfAsync, which fetches logos after a
// download and converts the fixtures. The settings members are written during construction and
// only read afterwards, so overlapping calls share no changing state here.
constexpr std::string_view emptyResponse = "Empty response from Dashboard API.";

std::string sportName(SportType sport) { return Common::Dtos::EnumName(sport); }

// The host name of a base URL, without port: what x-rapidapi-host names.
std::string hostOf(const std::string& baseUrl)
{
    auto scheme = baseUrl.find("://");
    std::string rest = scheme == std::string::npos ? baseUrl : baseUrl.substr(scheme + 3);
    std::string authority = rest.substr(0, rest.find('/'));
    // A bracketed IPv6 host holds colons of its own, so it is cut after the closing bracket
    // instead of at the first colon: "[a:b]:80" gives "[a:b]".
    if (!authority.empty() && authority.front() == '[') return authority.substr(0, authority.find(']') + 1);
    // Without a port find returns npos, and substr then keeps the whole authority.
    return authority.substr(0, authority.find(':'));
}

MatchListResult failure(std::string title, std::optional<std::string> message = std::nullopt)
{
    return MatchListResult::Failure(Error(std::move(title), std::move(message)));
}

// A JSON value as a message shows it: a string without quotes, anything else as JSON text.
std::string valueText(const nlohmann::json& value)
{
    if (value.is_string()) return value.get<std::string>();
    // Indent -1 keeps the text on one line. The replace handler substitutes invalid UTF-8, where
    // the default handler would throw while an error message is being built.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The provider's own error report, for a response that holds no fixtures. An object's properties are
// listed in the order the provider wrote them, which the bound record (keys sorted) no longer knows, so they
// are read again from the body.
Error errorsFailure(const nlohmann::json& errors, const std::string& body)
{
    // Clips after joining, so the limit covers the whole message and not each part. Two parts "a:
    // 1" and "b: 2" give "a: 1; b: 2".
    auto join = [](const std::vector<std::string>& parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : "") + parts[i];
        return Support::ClipForMessage(text);
    };
    std::vector<std::string> parts;
    if (errors.is_object()) {
        // The body passed the reader's depth check already.
        auto ordered = nlohmann::ordered_json::parse(body, nullptr, false);
        // Stays null when the body read again has no object under an Errors key; a failed parse
        // gives a discarded value, which is not an object either. The key is compared ignoring
        // case because the binding matched it that way.
        const nlohmann::ordered_json* object = nullptr;
        if (ordered.is_object())
            for (auto it = ordered.begin(); it != ordered.end() && !object; ++it)
                if (BrimwoodFramework::Utility::EqualsIgnoringCase(it.key(), "Errors") && it.value().is_object()) object = &it.value();
        // Each ordered value is dumped and parsed again because valueText takes the plain json
        // type, which differs from ordered_json. When no object was found, the bound record
        // supplies the parts in sorted key order.
        if (object)
            for (auto it = object->begin(); it != object->end(); ++it)
                parts.push_back(it.key() + ": " + valueText(nlohmann::json::parse(it.value().dump())));
        else
            for (auto it = errors.begin(); it != errors.end(); ++it) parts.push_back(it.key() + ": " + valueText(it.value()));
        return Error("Dashboard API returned errors. ", join(parts));
    }
    // Array items have no key, so each one stands alone in the message.
    if (errors.is_array()) {
        for (const auto& item : errors) parts.push_back(valueText(item));
        return Error("Dashboard API returned errors.", join(parts));
    }
    // Reached by a plain value such as a string or a number. Its text goes into the title, so it
    // is clipped here as well.
    return Error("Unexpected errors format: " + Support::ClipForMessage(valueText(errors)), std::nullopt);
}

// Works for every sport because the records share the names Teams, Home, Away and Logo. The caller
// must pass a record whose Response is present. Usability is not checked and repeats are kept, so
// a team playing twice contributes its logo twice.
template <class Response>
std::vector<std::string> logoUrls(const Response& record)
{
    std::vector<std::string> urls;
    for (const auto& fixture : *record.Response) {
        if (!fixture.Teams) continue;
        // Points at the optionals to treat both sides alike without copying them. An absent side,
        // an absent logo and an empty logo text are all passed over.
        for (const auto* side : { &fixture.Teams->Home, &fixture.Teams->Away })
            if (*side && (*side)->Logo && !(*side)->Logo->empty()) urls.push_back(*(*side)->Logo);
    }
    return urls;
}

// The usable fixtures as admin records, in the provider's order. Fixtures that fail the sport's validity rule
// or cannot be converted are dropped; each conversion failure gets a warning, and the count one line.
template <class Response>
MatchListResult convert(SportType sport, const Response& record)
{
    Abstractions::MatchList matches;
    std::size_t total = record.Response->size();
    for (const auto& fixture : *record.Response) {
        // An unusable fixture gets no warning of its own; it shows only in the count logged at the
        // end.
        if (!fixture.IsUsable()) continue;
        auto match = fixture.ToMatchAdminDto();
        if (match.IsFailure()) {
            Log::Warning("Skipped a " + sportName(sport) + " fixture that cannot be converted: " +
                match.FirstError().TitleText());
            continue;
        }
        matches.push_back(match.Value());
    }
    // With 10 fixtures, 2 unusable and 1 failing conversion, this logs 7 out of 10. The result is
    // still a success, even when no match is left.
    if (matches.size() < total)
        Log::Error("Found " + std::to_string(matches.size()) + " filtered " + sportName(sport) + " matches from a total of " +
            std::to_string(total) + ".");
    return matches;
}

} // namespace

// --- Settings and dispatch ---

DashboardSportsApi::DashboardSportsApi()
{
    // A load failure is kept instead of thrown, so the object can always be constructed, and
    // NotConfigured hands the error out later.
    auto settings = ProviderSettings::Load();
    if (settings.IsFailure()) {
        _settingsError = settings.FirstError();
        return;
    }
    *this = DashboardSportsApi(settings.Value());
}

DashboardSportsApi::DashboardSportsApi(const ProviderSettings& settings)
{
    // Returns before the key and URLs are copied, so after a validation failure they stay empty
    // and _settingsError explains why.
    if (auto valid = settings.Validate(); valid.IsFailure()) {
        _settingsError = valid.FirstError();
        return;
    }
    // A sport missing from the map gets an empty URL. That disables downloads for this sport
    // alone, since NotConfigured checks the URL of the sport asked for.
    auto url = [&](SportType sport) {
        auto it = settings.SportsBaseUrls.find(sport);
        return it == settings.SportsBaseUrls.end() ? std::string() : it->second;
    };
    _apiKey = settings.SportsApiKey;
    _footballBaseUrl = url(SportType::Football);
    _nflBaseUrl = url(SportType::NFL);
    _hockeyBaseUrl = url(SportType::Hockey);
    _handballBaseUrl = url(SportType::Handball);
    _basketballBaseUrl = url(SportType::Basketball);
    _volleyballBaseUrl = url(SportType::Volleyball);
    _baseballBaseUrl = url(SportType::Baseball);
    _timeoutSeconds = settings.TimeoutSeconds;
}

std::vector<Common::Dtos::SportType> DashboardSportsApi::SupportedSportTypes() const
{
    // Must list the same sports as the switch in GetLiveMatchesAsync; a sport listed here without
    // a case there would get the "not supported" failure.
    return { SportType::Football, SportType::NFL, SportType::Hockey, SportType::Handball, SportType::Basketball,
        SportType::Volleyball, SportType::Baseball };
}

Task<MatchListResult> DashboardSportsApi::GetLiveMatchesAsync(
    SportType sportType, DateTime localDate, bool forceUpdate, CancellationToken cancellationToken)
{
    switch (sportType) {
    case SportType::Football:
        co_return co_await GetFootballLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    case SportType::NFL:
        co_return co_await GetNflLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    case SportType::Hockey:
        co_return co_await GetHockeyLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    case SportType::Handball:
        co_return co_await GetHandballLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    case SportType::Basketball:
        co_return co_await GetBasketballLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    case SportType::Volleyball:
        co_return co_await GetVolleyballLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    case SportType::Baseball:
        co_return co_await GetBaseballLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    // An unknown sport is answered with a failed result and reaches neither the cache nor the
    // network.
    default:
        co_return failure("Sport type '" + sportName(sportType) + "' is not supported.");
    }
}

Task<MatchListResult> DashboardSportsApi::GetNflLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token)
{
    // Not a coroutine itself: it passes on FetchDayAsync's task. The title is turned into a
    // std::string because a string_view does not convert implicitly.
    return FetchDayAsync<DashboardApiNflResponse>(SportType::NFL, _nflBaseUrl, std::string(emptyResponse), localDate, forceUpdate, token);
}

Task<MatchListResult> DashboardSportsApi::GetHockeyLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token)
{
    return FetchDayAsync<DashboardApiHockeyResponse>(
        SportType::Hockey, _hockeyBaseUrl, std::string(emptyResponse), localDate, forceUpdate, token);
}

Task<MatchListResult> DashboardSportsApi::GetHandballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token)
{
    return FetchDayAsync<DashboardApiHandballResponse>(
        SportType::Handball, _handballBaseUrl, std::string(emptyResponse), localDate, forceUpdate, token);
}

Task<MatchListResult> DashboardSportsApi::GetBasketballLiveMatchesAsync(
    DateTime localDate, bool forceUpdate, CancellationToken token)
{
    return FetchDayAsync<DashboardApiBasketballResponse>(SportType::Basketball, _basketballBaseUrl,
        "Empty response from Dashboard API Basketball.", localDate, forceUpdate, token);
}

Task<MatchListResult> DashboardSportsApi::GetVolleyballLiveMatchesAsync(
    DateTime localDate, bool forceUpdate, CancellationToken token)
{
    return FetchDayAsync<DashboardApiVoleyballResponse>(
        SportType::Volleyball, _volleyballBaseUrl, std::string(emptyResponse), localDate, forceUpdate, token);
}

Task<MatchListResult> DashboardSportsApi::GetBaseballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token)
{
    return FetchDayAsync<DashboardApiBaseballResponse>(
        SportType::Baseball, _baseballBaseUrl, std::string(emptyResponse), localDate, forceUpdate, token);
}

std::optional<Error> DashboardSportsApi::NotConfigured(SportType sport, const std::string& baseUrl) const
{
    // The stored settings error comes first because it names the real cause; the empty key and
    // URLs are only its consequence. An empty optional means a download may go ahead. Callers hand
    // the outcome to CachedDayAsync instead of returning it themselves, so that a cached day can
    // still be read.
    if (_settingsError) return _settingsError;
    if (_apiKey.empty() || baseUrl.empty())
        return Error("Dashboard API is not configured.",
            "The provider settings hold no API key or no base URL for " + sportName(sport) + ".");
    return std::nullopt;
}

// --- One request ---

template <class Response>
Task<Result<Response>> DashboardSportsApi::FetchPassAsync(
    std::string baseUrl, std::string url, std::string emptyTitle, CancellationToken token)
{
    using Outcome = Result<Response>;
    auto request = Platform::Http::HttpRequest::Get(url)
                       .WithHeader("x-rapidapi-key", _apiKey)
                       .WithHeader("x-rapidapi-host", hostOf(baseUrl))
                       .WithTimeout(_timeoutSeconds);
    // Set before the request is moved into SendAsync, so the size limit applies while the body is
    // being received.
    request.MaxResponseBytes = MaxResponseBytes;
    Platform::Http::HttpResponse response;
    // Collects both ways a send can fail, a thrown exception and an error recorded in the
    // response, so that they share one log line and one failure.
    std::optional<std::string> sendError;
    try {
        response = co_await Platform::Http::HttpClient::SendAsync(std::move(request), token);
        // Status 0 means that no HTTP answer came. The error kind is tested separately, so a body
        // refused while being processed fails here whatever its status is.
        if (response.StatusCode == 0 || response.ErrorKind == Platform::Http::HttpErrorKind::DataProcessingError)
            sendError = response.Error;
    } catch (const std::exception& e) {
        sendError = e.what();
    }
    if (sendError) {
        Log::Error("Error fetching data from API: " + *sendError);
        co_return Outcome::Failure(Error("Error fetching data from Dashboard API.", *sendError));
    }
    // Only 200 to 299 goes on to binding; a 304 or a 404 fails with its status name, and its body
    // is not bound.
    if (response.StatusCode < 200 || response.StatusCode > 299) {
        std::string status = Platform::Http::HttpStatusCodeName(response.StatusCode);
        Log::Error("API returned an error: " + status);
        co_return Outcome::Failure(Error("API returned an error code: " + status, std::nullopt));
    }
    std::optional<Response> record;
    // Binding throws on malformed JSON or wrong types. Turning that into a failure keeps one bad
    // answer from escaping the coroutine as an exception.
    try {
        record = JsonConvert::DeserializeObject<Response>(response.Body);
    } catch (const std::exception& e) {
        std::string message = Support::ClipForMessage(e.what());
        Log::Error("Invalid response from Dashboard API: " + message);
        co_return Outcome::Failure(Error("Invalid response from Dashboard API.", message));
    }
    if (!record) co_return Outcome::Failure(Error(emptyTitle, std::nullopt));
    // Reported errors fail the pass only when no fixtures came with them; errors beside a filled
    // list are ignored. This test must precede the next one, or a response with errors and no list
    // would get the generic empty title.
    if (record->Errors && (!record->Response || record->Response->empty()))
        co_return Outcome::Failure(errorsFailure(*record->Errors, response.Body));
    // Past this line Response is present, and the callers dereference it without checking. An
    // empty list without errors still succeeds here: DownloadDayAsync turns it into a failure, and
    // the football loop simply gathers nothing from it.
    if (!record->Response) co_return Outcome::Failure(Error(emptyTitle, std::nullopt));
    co_return Outcome(std::move(*record));
}

// --- The day of a sport ---

template <class Response>
Task<MatchListResult> DashboardSportsApi::FetchDayAsync(SportType sport, std::string baseUrl, std::string emptyTitle,
    DateTime localDate, bool forceUpdate, CancellationToken token)
{
    std::string url = baseUrl + "/games?date=" + localDate.ToString("yyyy-MM-dd") + "&timezone=" + _timeZone;
    // The callback copies its strings and token, so it does not depend on this frame's locals, but
    // it holds a bare this, so the object must outlive the running task. It is no coroutine:
    // DownloadDayAsync takes its arguments by value and keeps its own copies.
    auto day = co_await Support::CachedDayAsync<Response>(sport, localDate, forceUpdate, NotConfigured(sport, baseUrl),
        [this, sport, baseUrl, url, emptyTitle, token] {
            return DownloadDayAsync<Response>(sport, baseUrl, url, emptyTitle, token);
        },
        token);
    // Carries the error over into the match list's result type, since the two results hold
    // different values.
    if (day.IsFailure()) co_return MatchListResult::FailureFrom(day);
    co_return co_await MatchesOfAsync(sport, std::move(day).Value(), token);
}

template <class Response>
Task<Result<std::optional<Response>>> DashboardSportsApi::DownloadDayAsync(
    SportType sport, std::string baseUrl, std::string url, std::string emptyTitle, CancellationToken token)
{
    using Outcome = Result<std::optional<Response>>;
    auto pass = co_await FetchPassAsync<Response>(baseUrl, url, emptyTitle, token);
    if (pass.IsFailure()) co_return Outcome::FailureFrom(pass);
    if (pass.Value().Response->empty())
        co_return Outcome::Failure(Error("No " + sportName(sport) + " matches found.", std::nullopt));
    co_return Outcome::Success(std::optional<Response>(std::move(pass).Value()));
}

// --- Football's pages ---

Task<MatchListResult> DashboardSportsApi::GetFootballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token)
{
    constexpr SportType sport = SportType::Football;
    std::string url = _footballBaseUrl + "/fixtures?date=" + localDate.ToString("yyyy-MM-dd") + "&timezone=" + _timeZone;
    // The URL carries no page parameter; DownloadFootballAsync adds one from the second page on.
    // As with the other sports, the callback holds this, which must outlive the task.
    auto day = co_await Support::CachedDayAsync<DashboardApiFootballResponse>(
        sport, localDate, forceUpdate, NotConfigured(sport, _footballBaseUrl),
        [this, url, token] { return DownloadFootballAsync(url, token); }, token);
    if (day.IsFailure()) co_return MatchListResult::FailureFrom(day);
    co_return co_await MatchesOfAsync(sport, std::move(day).Value(), token);
}

Task<Result<std::optional<DashboardApiFootballResponse>>> DashboardSportsApi::DownloadFootballAsync(
    std::string url, CancellationToken token)
{
    using Outcome = Result<std::optional<DashboardApiFootballResponse>>;
    constexpr SportType sport = SportType::Football;
    std::vector<DashboardApiFootballResponse::MatchData> gathered;
    // The page number the provider reported in the previous pass, not the loop's own counter. Any
    // real first answer compares as an advance over 0.
    int previousCurrent = 0;
    // Has no condition of its own; the breaks and the failure return end it. With 3 pages
    // reported, passes 1 and 2 go on and pass 3 stops because Current has reached Total.
    for (int page = 1;; ++page) {
        std::string pageUrl = page == 1 ? url : url + "&page=" + std::to_string(page);
        auto pass = co_await FetchPassAsync<DashboardApiFootballResponse>(
            _footballBaseUrl, pageUrl, std::string(emptyResponse), token);
        // A failure on a later page discards everything gathered so far, so a partial day is never
        // handed back as a complete one.
        if (pass.IsFailure()) co_return Outcome::FailureFrom(pass);
        const auto& paging = pass.Value().Paging;
        // A provider that answers every page with the same one would otherwise be asked for ever, and its
        // fixtures gathered again each time.
        if (page > 1 && paging && paging->Current <= previousCurrent) {
            Log::Warning("Dashboard API repeated page " + std::to_string(paging->Current) + " of " + sportName(sport) +
                "; no further pages are asked.");
            // Leaves before the fixtures are added. If page 2 is answered with Current 1 again, 1
            // <= 1 stops here and page 1's fixtures stay in the list once.
            break;
        }
        auto& fixtures = *pass.Value().Response;
        // Moves the fixtures, since pass is dropped at the end of this iteration. Paging is a
        // separate member, so the reference to it stays valid for the tests below.
        gathered.insert(gathered.end(), std::make_move_iterator(fixtures.begin()), std::make_move_iterator(fixtures.end()));
        // An answer without paging counts as the only page. The last test stops by the loop's
        // counter even when the reported current page lags behind the total.
        if (!paging || paging->Current >= paging->Total || page + 1 > paging->Total) break;
        // Tested after the last-page check, so a day of exactly 25 pages ends without a warning.
        // With 26 reported, the warning comes after pass 25, and the fixtures gathered until then
        // are kept.
        if (page >= MaxPages) {
            Log::Warning("Dashboard API reports " + std::to_string(paging->Total) + " pages of " + sportName(sport) +
                "; only the first " + std::to_string(MaxPages) + " are asked.");
            break;
        }
        previousCurrent = paging->Current;
    }
    // Judged over all pages together, so one empty page does not fail a day that has fixtures
    // elsewhere.
    if (gathered.empty()) co_return Outcome::Failure(Error("No " + sportName(sport) + " matches found.", std::nullopt));

    // Built afresh instead of reusing a page's record: Results counts the merged fixtures, while
    // Errors and Paging stay absent because a single page's values would not describe the whole
    // day.
    DashboardApiFootballResponse record;
    record.Results = int(gathered.size());
    record.Response = std::move(gathered);
    record.LastFetched = DateTime::Now();
    co_return Outcome::Success(std::optional<DashboardApiFootballResponse>(std::move(record)));
}

// --- A day's matches ---

template <class Response>
Task<MatchListResult> DashboardSportsApi::MatchesOfAsync(
    SportType sport, Support::CachedDay<Response> day, CancellationToken token)
{
    // Every download gives a record (a day without fixtures fails), and so does every cache read.
    const Response& record = *day.Value;
    // A day read from the cache skips the image download. The record refers into day, a by-value
    // parameter kept in the coroutine frame, so it stays valid across this wait.
    if (day.Downloaded) co_await ImagesUtility::DownloadBulkImagesAsync(sport, logoUrls(record), token);
    co_return convert(sport, record);
}

} // namespace AdminApp::Controller::ExternalApis::DashboardApi
