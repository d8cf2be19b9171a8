// Sections: settings and dispatch; the three-day window; one provider day; one page.

#include "admin/providers/bets/BetsSportsApi.h"

#include "admin/providers/bets/BetsApiResponses.h"
#include "admin/providers/support/ProviderSupport.h"
#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/Log.h"
#include "platform/http/HttpClient.h"

#include <cmath>
#include <set>

namespace AdminApp::Controller::ExternalApis::BetsApi {

namespace {

using namespace Domain;
using Abstractions::MatchListResult;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using BrimwoodFramework::Utility::Json::JsonConvert;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Common::Dtos::SportType;
using Platform::Engine::Log;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;
using PlainResult = Result<void>;

std::string sportName(SportType sport) { return Common::Dtos::EnumName(sport); }

Error fetchFailure(const std::string& message)
{
    Log::Error("Error fetching data from API: " + message);
    return Error("Error fetching data from BetSports API.", message);
}

// Events of a page join the day: appended to the day's record, or the page becomes the record.
template <class Response>
void merge(std::optional<Response>& day, Response page)
{
    if (page.EventCount() == 0) return;
    if (!day) {
        day = std::move(page);
        return;
    }
    if (!day->Results) day->Results.emplace();
    auto& events = *page.Results;
    day->Results->insert(day->Results->end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
}

// Pages of an endpoint and day from the provider's numbers, within 1..MaxPages.
int pageCount(const BetsApiPager& pager)
{
    double quotient = std::ceil(double(pager.Total) / double(pager.Per_Page));
    if (!std::isfinite(quotient) || quotient < 1) return 1;
    if (quotient > BetsSportsApi::MaxPages) {
        Log::Warning("BetSports API reports " + std::to_string(pager.Total) + " events of " +
            std::to_string(pager.Per_Page) + " per page; only the first " + std::to_string(BetsSportsApi::MaxPages) +
            " pages are asked.");
        return BetsSportsApi::MaxPages;
    }
    return int(quotient);
}

} // namespace

// --- Settings and dispatch ---

BetsSportsApi::BetsSportsApi()
{
    auto settings = ProviderSettings::Load();
    if (settings.IsFailure()) {
        _settingsError = settings.FirstError();
        return;
    }
    *this = BetsSportsApi(settings.Value());
}

BetsSportsApi::BetsSportsApi(const ProviderSettings& settings)
{
    if (auto valid = settings.Validate(); valid.IsFailure()) {
        _settingsError = valid.FirstError();
        return;
    }
    if (!settings.BetsBaseUrl.empty()) {
        _endedBaseUrl = settings.BetsBaseUrl + "/v3/events/ended";
        _upcomingBaseUrl = settings.BetsBaseUrl + "/v3/events/upcoming";
    }
    _token = settings.BetsToken;
    _timeoutSeconds = settings.TimeoutSeconds;
}

std::vector<SportType> BetsSportsApi::SupportedSportTypes() const { return { SportType::Tennis, SportType::TableTennis }; }

Task<MatchListResult> BetsSportsApi::GetLiveMatchesAsync(
    SportType sportType, DateTime localDate, bool forceUpdate, CancellationToken cancellationToken)
{
    if (sportType == SportType::TableTennis)
        co_return co_await GetTableTennisLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    if (sportType == SportType::Tennis) co_return co_await GetTennisLiveMatchesAsync(localDate, forceUpdate, cancellationToken);
    co_return MatchListResult::Failure(Error("Sport type '" + sportName(sportType) + "' is not supported.", std::nullopt));
}

Task<MatchListResult> BetsSportsApi::GetTableTennisLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token)
{
    return LiveMatchesAsync<BetsApiTableTennisResponse>(SportType::TableTennis, _tableTennisSportId, localDate, forceUpdate, token);
}

Task<MatchListResult> BetsSportsApi::GetTennisLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token)
{
    return LiveMatchesAsync<BetsApiTennisResponse>(SportType::Tennis, _tennisApiSportId, localDate, forceUpdate, token);
}

// --- The three-day window ---

template <class Response>
Task<MatchListResult> BetsSportsApi::LiveMatchesAsync(
    SportType sport, std::string sportId, DateTime localDate, bool forceUpdate, CancellationToken token)
{
    DateTime day = localDate.Date();
    std::vector<DateTime> keys { day.AddDays(-1), day, day.AddDays(1) };
    std::optional<Error> notConfigured = NotConfigured();
    std::vector<Task<Result<Support::CachedDay<Response>>>> days;
    for (const DateTime& key : keys)
        days.push_back(Support::CachedDayAsync<Response>(sport, key, forceUpdate, notConfigured,
            [this, sportId, key, token] { return FetchMatchesForDateAsync<Response>(sportId, key, token); }, token));
    auto outcomes = co_await Platform::Tasks::WhenAll(std::move(days));
    for (auto& outcome : outcomes)
        if (outcome.IsFailure()) co_return MatchListResult::FailureFrom(outcome);

    std::vector<typename Response::MatchData> kept;
    std::set<std::string> seen;
    std::size_t total = 0;
    for (const auto& outcome : outcomes) {
        const auto& record = outcome.Value().Value;
        if (!record || !record->Results) continue;
        for (const auto& event : *record->Results) {
            ++total;
            if (event.IsUsable() && seen.insert(event.Id()).second) kept.push_back(event);
        }
    }
    if (kept.size() != total)
        Log::Error("Found " + std::to_string(kept.size()) + " filtered " + sportName(sport) + " matches from a total of " +
            std::to_string(total) + ".");

    Abstractions::MatchList matches;
    for (const auto& event : kept)
        if (event.LocalTime().Date() == day) matches.push_back(event.ToMatchAdminDto());
    co_return matches;
}

std::optional<Error> BetsSportsApi::NotConfigured() const
{
    if (_settingsError) return _settingsError;
    if (_endedBaseUrl.empty() || _token.empty())
        return Error("BetSports API is not configured.",
            "The provider settings hold no base URL or no token for the betting-events provider.");
    return std::nullopt;
}

// --- One provider day ---

template <class Response>
Task<Result<std::optional<Response>>> BetsSportsApi::FetchMatchesForDateAsync(
    std::string sportId, DateTime dateKey, CancellationToken token)
{
    using Outcome = Result<std::optional<Response>>;
    try {
        DateTime today = DateTime::Now().Date();
        std::vector<std::string> endpoints;
        if (dateKey.Date() < today.AddDays(-1))
            endpoints = { _endedBaseUrl };
        else if (dateKey.Date() > today.AddDays(1))
            endpoints = { _upcomingBaseUrl };
        else
            endpoints = { _endedBaseUrl, _upcomingBaseUrl };

        std::optional<Response> day;
        for (const std::string& endpoint : endpoints) {
            auto first = co_await RequestPageAsync<Response>(endpoint, sportId, dateKey, 1, token);
            if (first.IsFailure()) co_return Outcome::FailureFrom(first);
            std::optional<BetsApiPager> pager = first.Value().Pager;
            merge(day, std::move(first).Value());
            int pages = pager ? pageCount(*pager) : 1;
            if (pages < 2) continue;
            std::vector<Task<PlainResult>> further;
            for (int page = 2; page <= pages; ++page)
                further.push_back(FetchMatchesForPageAsync<Response>(endpoint, sportId, dateKey, page, day, token));
            auto outcomes = co_await Platform::Tasks::WhenAll(std::move(further));
            for (auto& outcome : outcomes)
                if (outcome.IsFailure()) co_return Outcome::FailureFrom(outcome);
        }
        // A day without events is no record, so it is not cached and is asked again next time.
        co_return Outcome::Success(std::move(day));
    } catch (const std::exception& e) {
        // Reporting success here would count a day with missing events as fetched.
        Log::Error(std::string("Failed with exception: ") + e.what());
        co_return Outcome::Failure(Error("BetSports API failed with an exception.", Support::ClipForMessage(e.what())));
    }
}

// --- One page ---

template <class Response>
Task<PlainResult> BetsSportsApi::FetchMatchesForPageAsync(std::string endpoint, std::string sportId, DateTime dateKey,
    int page, std::optional<Response>& day, CancellationToken token)
{
    auto outcome = co_await RequestPageAsync<Response>(endpoint, sportId, dateKey, page, token);
    if (outcome.IsFailure()) co_return PlainResult::FailureFrom(outcome);
    merge(day, std::move(outcome).Value());
    co_return PlainResult::Success();
}

template <class Response>
Task<Result<Response>> BetsSportsApi::RequestPageAsync(
    std::string endpoint, std::string sportId, DateTime dateKey, int page, CancellationToken token)
{
    using Outcome = Result<Response>;
    std::string url = endpoint + "?sport_id=" + sportId + "&token=" + _token + "&day=" + dateKey.ToString("yyyyMMdd") +
        "&page=" + std::to_string(page);
    auto request = Platform::Http::HttpRequest::Get(std::move(url)).WithTimeout(_timeoutSeconds);
    request.MaxResponseBytes = MaxResponseBytes;
    Platform::Http::HttpResponse response;
    try {
        response = co_await Platform::Http::HttpClient::SendAsync(std::move(request), token);
    } catch (const std::exception& e) {
        co_return Outcome::Failure(fetchFailure(e.what()));
    }
    if (response.StatusCode == 0 || response.ErrorKind == Platform::Http::HttpErrorKind::DataProcessingError)
        co_return Outcome::Failure(fetchFailure(response.Error));
    if (response.StatusCode < 200 || response.StatusCode > 299) {
        std::string status = Platform::Http::HttpStatusCodeName(response.StatusCode);
        Log::Error("API returned an error: " + status);
        co_return Outcome::Failure(Error("API returned an error code: " + status, std::nullopt));
    }
    std::optional<Response> record;
    try {
        record = JsonConvert::DeserializeObject<Response>(response.Body);
    } catch (const std::exception& e) {
        co_return Outcome::Failure(fetchFailure(Support::ClipForMessage(e.what())));
    }
    if (!record) {
        Log::Error("API returned a null response");
        co_return Outcome::Failure(Error("API returned a null response", std::nullopt));
    }
    if (record->Success != 1) {
        std::string text = "API returned an internal error code: " + std::to_string(record->Success);
        Log::Error(text);
        co_return Outcome::Failure(Error(text, std::nullopt));
    }
    co_return Outcome(std::move(*record));
}

} // namespace AdminApp::Controller::ExternalApis::BetsApi
