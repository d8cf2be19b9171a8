#pragma once

// Is the internet really reachable, not merely a network attached? First the device's reachability, then a
// fixed list of well-known endpoints probed one after another (HEAD, 3-second time-out each) until one
// answers as expected:
//   1. a connectivity-check address that answers 204 with no content;
//   2.-4. three large public web sites, answering 200;
//   5. the maker's web site, answering 200.
// A network behind a login portal answers the first probe with 200 (its own page), which does not count.
//
// The addresses are settings: the asset "Settings/NetworkConnectivity" (data/Settings/NetworkConnectivity.json)
//   { "connectivityCheckUrl": "...", "largeSiteUrls": ["...", "...", "..."], "makerSiteUrl": "..." }
// with the defaults below when the asset or a field is missing. An optional "requestTimeoutSeconds" changes
// the time-out of each probe (tests only; the shipped asset keeps the 3 seconds).
//
// The check never throws for network problems; its failures are values. A cancelled check stops at once
// with the failure "CheckInternetConnectionAsync was canceled." and probes nothing more. Main thread only;
// the probes run one after another, never in parallel.

#include "framework/utility/functional/Error.h"
#include "framework/utility/functional/Result.h"
#include "platform/http/HttpRequest.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace BrimwoodFramework::Utility::InternetUtils {

class NetworkConnectivity {
public:
    enum class RequestMethod { Head, Get };

    struct TestEndpoint {
        std::string Url;
        // Whether the finished request proves connectivity.
        std::function<bool(const Platform::Http::HttpResponse&)> ValidateResponse;
        NetworkConnectivity::RequestMethod RequestMethod { NetworkConnectivity::RequestMethod::Head };
    };

    struct Settings {
        std::string ConnectivityCheckUrl { "https://connectivitycheck.gstatic.com/generate_204" };
        std::vector<std::string> LargeSiteUrls { "https://www.bing.com", "https://www.cloudflare.com",
            "https://www.baidu.com" };
        std::string MakerSiteUrl { "https://www.brimwood.example" };
        double RequestTimeoutSeconds { 3.0 };
    };

    static constexpr double RequestTimeoutSeconds = 3.0;
    static constexpr std::string_view SettingsAsset = "Settings/NetworkConnectivity";

    // How a probe is sent: HttpClient::SendAsync unless a check is given another transport.
    using Transport = std::function<Platform::Tasks::Task<Platform::Http::HttpResponse>(
        Platform::Http::HttpRequest, Platform::Tasks::CancellationToken)>;

    // Success when some probe confirmed connectivity; otherwise "No connection!" (no reachability),
    // "No internet!" (every probe failed) or "CheckInternetConnectionAsync was canceled.".
    static Platform::Tasks::Task<Functional::Result::Result<>> CheckInternetConnectionAsync(
        Platform::Tasks::CancellationToken cancellationToken = {});
    // The same check over `transport`. A probe whose transport throws (the HTTP client never does, but a
    // transport may) is logged as "Exception when connecting to <url>: <what>" and the next probe is tried;
    // tests pass such a transport to see that.
    static Platform::Tasks::Task<Functional::Result::Result<>> CheckInternetConnectionAsync(
        Platform::Tasks::CancellationToken cancellationToken, Transport transport);

    // The settings from the asset over the defaults.
    static Settings LoadSettings();
    // The probe list, built anew for each check, in probing order.
    static std::vector<TestEndpoint> BuildTestEndpoints(const Settings& settings);
    // The request of one probe.
    static Platform::Http::HttpRequest CreateRequest(
        const TestEndpoint& endpoint, double timeoutSeconds = RequestTimeoutSeconds);

    static Functional::Primitives::Error NoConnectionError();
    static Functional::Primitives::Error NoInternetError();
    static Functional::Primitives::Error CanceledError();
};

} // namespace BrimwoodFramework::Utility::InternetUtils
