/*
 * Decides whether the internet is reachable by trying a list of endpoints in order and stopping at
 * the first convincing answer. LoadSettings lays the asset's values over the defaults,
 * BuildTestEndpoints pairs each address with a test for its response, and CreateRequest turns a
 * pair into a request for the transport. The coroutine reads the outcome of each probe, moving on
 * after a failure and leaving early on success or cancellation. Settings and endpoints are built
 * afresh for each check, so checks share no state here.
 */
#include "framework/utility/internet/NetworkConnectivity.h"

#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Reachability.h"
#include "platform/http/Redaction.h"

#include <exception>
#include <optional>
#include <utility>

namespace BrimwoodFramework::Utility::InternetUtils {

using Functional::Primitives::Error;
using Functional::Result::Result;
using Platform::Engine::Log;
using Platform::Http::HttpResponse;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;

namespace {

// Each field is optional so that a value given in the asset can be told from an absent one; a
// property set to null also stays empty and keeps its default.
struct SettingsFile {
    std::optional<std::string> connectivityCheckUrl;
    std::optional<std::vector<std::string>> largeSiteUrls;
    std::optional<std::string> makerSiteUrl;
    std::optional<double> requestTimeoutSeconds;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("connectivityCheckUrl", connectivityCheckUrl);
        fields("largeSiteUrls", largeSiteUrls);
        fields("makerSiteUrl", makerSiteUrl);
        fields("requestTimeoutSeconds", requestTimeoutSeconds);
    }
};

// The status is captured by value, since the returned test is stored in an endpoint and runs long
// after this call has ended.
std::function<bool(const HttpResponse&)> statusIs(long status)
{
    return [status](const HttpResponse& response) { return response.StatusCode == status; };
}

} // namespace

Error NetworkConnectivity::NoConnectionError() { return Error("No connection!", "You're offline."); }
Error NetworkConnectivity::NoInternetError() { return Error("No internet!", "Please check your connection!"); }
Error NetworkConnectivity::CanceledError() { return Error("CheckInternetConnectionAsync was canceled.", std::nullopt); }

NetworkConnectivity::Settings NetworkConnectivity::LoadSettings()
{
    Settings settings;
    auto asset = Platform::Engine::Resources::LoadJson(SettingsAsset);
    if (!asset) return settings;
    SettingsFile read;
    try {
        // Reading goes into a separate record because Populate may throw halfway. If the time-out
        // holds "abc", the addresses read before it are dropped too and the plain defaults are
        // returned.
        Json::JsonConvert::Populate(*asset, read);
    } catch (const std::exception& e) {
        Log::Error(std::string("NetworkConnectivity settings are not valid: ") + e.what());
        return settings;
    }
    if (read.connectivityCheckUrl) settings.ConnectivityCheckUrl = *read.connectivityCheckUrl;
    // An empty list counts as given: with [] only the connectivity check and the maker's site are
    // probed.
    if (read.largeSiteUrls) settings.LargeSiteUrls = *read.largeSiteUrls;
    if (read.makerSiteUrl) settings.MakerSiteUrl = *read.makerSiteUrl;
    // Zero, a negative number or NaN fails this comparison and leaves the default of 3 seconds.
    if (read.requestTimeoutSeconds && *read.requestTimeoutSeconds > 0)
        settings.RequestTimeoutSeconds = *read.requestTimeoutSeconds;
    return settings;
}

std::vector<NetworkConnectivity::TestEndpoint> NetworkConnectivity::BuildTestEndpoints(const Settings& settings)
{
    std::vector<TestEndpoint> endpoints;
    // The request method is left out of these initializers, so each endpoint takes the default,
    // Head.
    endpoints.push_back({ settings.ConnectivityCheckUrl, statusIs(204) });
    for (const auto& url : settings.LargeSiteUrls) endpoints.push_back({ url, statusIs(200) });
    endpoints.push_back({ settings.MakerSiteUrl, statusIs(200) });
    return endpoints;
}

Platform::Http::HttpRequest NetworkConnectivity::CreateRequest(const TestEndpoint& endpoint, double timeoutSeconds)
{
    auto request = endpoint.RequestMethod == RequestMethod::Get ? Platform::Http::HttpRequest::Get(endpoint.Url)
                                                                : Platform::Http::HttpRequest::Head(endpoint.Url);
    return request.WithTimeout(timeoutSeconds);
}

Task<Result<>> NetworkConnectivity::CheckInternetConnectionAsync(CancellationToken cancellationToken)
{
    return CheckInternetConnectionAsync(std::move(cancellationToken), &Platform::Http::HttpClient::SendAsync);
}

// Both parameters are taken by value, so they live in the coroutine's frame; references could
// dangle once the first co_await suspends.
Task<Result<>> NetworkConnectivity::CheckInternetConnectionAsync(
    CancellationToken cancellationToken, Transport transport)
{
    auto canceled = [] {
        Log::Info("CheckInternetConnectionAsync operation was canceled.");
        return Result<>::Failure(CanceledError());
    };
    // Tested ahead of reachability, so a check that is already cancelled reports cancellation even
    // on an offline device.
    if (cancellationToken.IsCancellationRequested()) co_return canceled();

    if (Platform::Http::Reachability::InternetReachability() == Platform::Http::NetworkReachability::NotReachable) {
        Log::Warning("No network reachability");
        co_return Result<>::Failure(NoConnectionError());
    }

    Settings settings = LoadSettings();
    for (const TestEndpoint& endpoint : BuildTestEndpoints(settings)) {
        if (cancellationToken.IsCancellationRequested()) co_return canceled();
        // Probe addresses are settings; whatever they hold, a log line never shows a key.
        std::string url = Platform::Http::RedactUrl(endpoint.Url);
        // Carries a cancellation out of the handler to the exit after the try statement; any other
        // exception leaves it false and the loop goes on.
        bool wasCanceled = false;
        try {
            HttpResponse response =
                co_await transport(CreateRequest(endpoint, settings.RequestTimeoutSeconds), cancellationToken);
            if (!response.IsSuccess()) {
                Log::Warning("Web request to " + url + " failed: " + response.Error);
                continue;
            }
            // An endpoint without a test can't confirm anything. A 200 answer to the first probe,
            // which wants 204, ends in the warning below and the next address is tried.
            if (endpoint.ValidateResponse && endpoint.ValidateResponse(response)) {
                Log::Info("Internet connection confirmed via " + url);
                co_return Result<>::Success();
            }
            Log::Warning("Validation failed for " + url);
        } catch (const Platform::Tasks::OperationCanceledException&) {
            wasCanceled = true;
        } catch (const std::exception& e) {
            Log::Warning("Exception when connecting to " + url + ": " + e.what());
        }
        if (wasCanceled) co_return canceled();
    }

    Log::Error("Internet connectivity check failed for all endpoints.");
    co_return Result<>::Failure(NoInternetError());
}

} // namespace BrimwoodFramework::Utility::InternetUtils
