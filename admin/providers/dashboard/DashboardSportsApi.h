#pragma once

// The admin app's client of the sports-statistics provider: one HTTP API per sport (football, American
// football, hockey, handball, basketball, volleyball, baseball), each on its own host, answering with the
// fixtures of one day in the request zone. Each sport and day is downloaded once and kept in a day cache file
// (LocalMemoryUtils::LiveMatchesFile); later calls read the file unless the editor forces a download. After
// every download the teams' logos are stored (ImagesUtility).
//
// Every failure is a failed Result with one Error: a failed send, an error status, a body that is not the
// sport's record (malformed, hostile or of the wrong types: nothing is cached then), errors reported by the
// provider, no fixtures. A fixture that the provider sent but that cannot be used or converted is dropped
// with a log line, never sinking the day.
//
// Football pages: pass N asks for page N ("&page=N"); the loop ends when the provider reports the last page,
// when its current page does not advance (a provider that ignores the page parameter), when the counter
// passes the reported total, or after MaxPages passes.
//
// Settings (ProviderSettings) give the hosts and the key; the key travels only in the x-rapidapi-key header
// and is never logged. Main thread only; calls are independent and may overlap.

#include "admin/controller/abstractions/ISportsApi.h"
#include "admin/providers/support/ProviderSettings.h"
#include "admin/providers/support/ProviderSupport.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace AdminApp::Controller::ExternalApis::DashboardApi {

namespace Domain {
struct DashboardApiFootballResponse;
}

class DashboardSportsApi : public Abstractions::ISportsApi {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using SportType = Common::Dtos::SportType;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using MatchListResult = Abstractions::MatchListResult;

    static constexpr int MaxPages = 25;
    // A day's answer larger than this is refused (DataProcessingError) instead of filling memory.
    static constexpr std::size_t MaxResponseBytes = 16 * 1024 * 1024;

    // Settings from the admin's settings file and the environment; when they cannot be read, every download
    // fails with their error (cached days still read).
    DashboardSportsApi();
    explicit DashboardSportsApi(const ProviderSettings& settings);

    std::vector<SportType> SupportedSportTypes() const override;
    Platform::Tasks::Task<MatchListResult> GetLiveMatchesAsync(
        SportType sportType, DateTime localDate, bool forceUpdate, CancellationToken cancellationToken) override;

private:
    Platform::Tasks::Task<MatchListResult> GetFootballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);
    Platform::Tasks::Task<MatchListResult> GetNflLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);
    Platform::Tasks::Task<MatchListResult> GetHockeyLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);
    Platform::Tasks::Task<MatchListResult> GetHandballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);
    Platform::Tasks::Task<MatchListResult> GetBasketballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);
    Platform::Tasks::Task<MatchListResult> GetVolleyballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);
    Platform::Tasks::Task<MatchListResult> GetBaseballLiveMatchesAsync(DateTime localDate, bool forceUpdate, CancellationToken token);

    // One sport other than football: the day's cache or its download, then its matches.
    template <class Response>
    Platform::Tasks::Task<MatchListResult> FetchDayAsync(SportType sport, std::string baseUrl, std::string emptyTitle,
        DateTime localDate, bool forceUpdate, CancellationToken token);
    // The single request of a day other than football's; a day without fixtures fails.
    template <class Response>
    Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<std::optional<Response>>>
    DownloadDayAsync(SportType sport, std::string baseUrl, std::string url, std::string emptyTitle, CancellationToken token);
    // Football's pages gathered into one record; a day without fixtures fails.
    using FootballDownload = BrimwoodFramework::Utility::Functional::Result::Result<
        std::optional<Domain::DashboardApiFootballResponse>>;
    Platform::Tasks::Task<FootballDownload> DownloadFootballAsync(std::string url, CancellationToken token);
    // One request: send, status, binding and the checks up to an absent fixture list.
    template <class Response>
    Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<Response>> FetchPassAsync(
        std::string baseUrl, std::string url, std::string emptyTitle, CancellationToken token);
    // The matches of a day's record; after a download the teams' logos are stored first.
    template <class Response>
    Platform::Tasks::Task<MatchListResult> MatchesOfAsync(
        SportType sport, Support::CachedDay<Response> day, CancellationToken token);
    std::optional<BrimwoodFramework::Utility::Functional::Primitives::Error> NotConfigured(
        SportType sport, const std::string& baseUrl) const;

    std::string _apiKey;
    std::string _timeZone { "Europe/Bucharest" };
    std::string _footballBaseUrl;
    std::string _nflBaseUrl;
    std::string _hockeyBaseUrl;
    std::string _handballBaseUrl;
    std::string _basketballBaseUrl;
    std::string _volleyballBaseUrl;
    std::string _baseballBaseUrl;
    double _timeoutSeconds { ProviderSettings::DefaultTimeoutSeconds };
    std::optional<BrimwoodFramework::Utility::Functional::Primitives::Error> _settingsError;
};

} // namespace AdminApp::Controller::ExternalApis::DashboardApi
