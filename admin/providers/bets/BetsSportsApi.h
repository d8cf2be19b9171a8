#pragma once

// The admin app's client of the betting-events provider, for table tennis and tennis. A request for a local
// day works on a window of three provider days (the day before, the day, the day after), because the
// provider dates events in its own zone; only events whose local start falls on the asked day are returned.
// Each provider day with at least one event is kept in a day cache file and read from it until the editor
// forces a download; a day without events is asked again next time.
//
// A provider day is asked at the ended endpoint, the upcoming one, or both (ended first) by its distance from
// today; each endpoint's further pages are asked together. Days and pages are started together and awaited
// together on the main thread; their events join the day's record as they complete.
//
// Every failure is a failed Result with one Error (the first failed day's, in day order). The page count
// comes from the provider's numbers: a count that is not finite or not positive counts as one page, and no
// more than MaxPages are asked. The token travels in the query string, so no address is ever logged or put
// into an error text.

#include "admin/controller/abstractions/ISportsApi.h"
#include "admin/providers/support/ProviderSettings.h"

#include <optional>
#include <string>

namespace AdminApp::Controller::ExternalApis::BetsApi {

class BetsSportsApi : public Abstractions::ISportsApi {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using SportType = Common::Dtos::SportType;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using MatchListResult = Abstractions::MatchListResult;
    using PlainResult = BrimwoodFramework::Utility::Functional::Result::Result<void>;

    static constexpr int MaxPages = 25;
    static constexpr std::size_t MaxResponseBytes = 16 * 1024 * 1024;

    // Settings from the admin's settings file and the environment (see ProviderSettings).
    BetsSportsApi();
    explicit BetsSportsApi(const ProviderSettings& settings);

    std::vector<SportType> SupportedSportTypes() const override;
    Platform::Tasks::Task<MatchListResult> GetLiveMatchesAsync(
        SportType sportType, DateTime localDate, bool forceUpdate, CancellationToken cancellationToken) override;

private:
    Platform::Tasks::Task<MatchListResult> GetTableTennisLiveMatchesAsync(
        DateTime localDate, bool forceUpdate, CancellationToken token);
    Platform::Tasks::Task<MatchListResult> GetTennisLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);

    template <class Response>
    Platform::Tasks::Task<MatchListResult> LiveMatchesAsync(
        SportType sport, std::string sportId, DateTime localDate, bool forceUpdate, CancellationToken token);
    // Downloads one provider day: its endpoints and their pages. No record when the day has no events.
    template <class Response>
    Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<std::optional<Response>>>
    FetchMatchesForDateAsync(std::string sportId, DateTime dateKey, CancellationToken token);
    template <class Response>
    Platform::Tasks::Task<PlainResult> FetchMatchesForPageAsync(std::string endpoint, std::string sportId, DateTime dateKey,
        int page, std::optional<Response>& day, CancellationToken token);
    // Sends one page request and reads it: status, binding, the provider's success flag.
    template <class Response>
    Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<Response>> RequestPageAsync(
        std::string endpoint, std::string sportId, DateTime dateKey, int page, CancellationToken token);
    // Why no day can be downloaded, or nothing.
    std::optional<BrimwoodFramework::Utility::Functional::Primitives::Error> NotConfigured() const;

    std::string _endedBaseUrl;
    std::string _upcomingBaseUrl;
    std::string _token;
    std::string _tableTennisSportId { "92" };
    std::string _tennisApiSportId { "13" };
    double _timeoutSeconds { ProviderSettings::DefaultTimeoutSeconds };
    std::optional<BrimwoodFramework::Utility::Functional::Primitives::Error> _settingsError;
};

} // namespace AdminApp::Controller::ExternalApis::BetsApi
