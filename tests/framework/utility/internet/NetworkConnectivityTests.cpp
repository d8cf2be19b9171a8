/*
 * Checks the internet test, which tries five addresses in order and stops at the first one that
 * answers as expected. A loopback server plays all five, so the tests can count requests, hold
 * back answers and break connections without the real network. The fixture supplies the settings
 * and the reachability state; each test then sets up the routes, runs the engine until the task is
 * done and compares result, log and request list. The server and the settings must be in place
 * before the check starts.
 */
#include "framework/utility/internet/NetworkConnectivity.h"
#include "platform/engine/Resources.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Reachability.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/platform/http/LoopbackServer.h"

#include <stdexcept>

using BrimwoodFramework::Utility::Functional::Result::Result;
using BrimwoodFramework::Utility::InternetUtils::NetworkConnectivity;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Engine::Resources;
using Platform::Http::NetworkReachability;
using Platform::Http::Reachability;
using Platform::Tasks::CancellationTokenSource;
using ZentorTests::LoopbackServer;
using ZentorTests::PumpUntil;

namespace {

// Holds the loopback server and the helpers that aim the probes at it, on top of the common
// framework fixture.
class NetworkConnectivityTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // The check sends nothing while the network counts as unreachable, so the state is forced
        // here and does not depend on the machine running the tests.
        Reachability::SetOverride(NetworkReachability::ReachableViaLocalArea);
    }
    void TearDown() override
    {
        // Provided settings stand in for the shipped ones and would leak into the next test if
        // they stayed.
        Resources::ClearProvided();
        FrameworkTest::TearDown();
    }

    // The five probes point at the loopback server: /generate_204, /site1../site3, /maker. The loopback
    // server answers in milliseconds, so a short time-out keeps a case that goes wrong from waiting 3 s a probe.
    void PointProbesAtServer(double timeoutSeconds = 0.5)
    {
        // The order here is the order of probing: the 204 check, the three large sites, then the
        // maker's site. Url(0) to Url(4) follow the same numbering.
        nlohmann::json settings {
            { "connectivityCheckUrl", Url(0) },
            { "largeSiteUrls", { Url(1), Url(2), Url(3) } },
            { "makerSiteUrl", Url(4) },
            { "requestTimeoutSeconds", timeoutSeconds },
        };
        Resources::Provide(std::string(NetworkConnectivity::SettingsAsset), settings);
    }
    std::string Url(int probe) const { return server.Url(Path(probe)); }
    static std::string Path(int probe)
    {
        static const char* paths[] = { "/generate_204", "/site1", "/site2", "/site3", "/maker" };
        return paths[probe];
    }

    Result<> Check(Platform::Tasks::CancellationToken token = {})
    {
        auto task = NetworkConnectivity::CheckInternetConnectionAsync(token);
        // The task moves on only while the engine is pumped. EXPECT is used because the ASSERT
        // macros return without a value, which does not compile in a function that returns a
        // result.
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    LoopbackServer server;
};

} // namespace

TEST_F(NetworkConnectivityTest, A204AtTheFirstProbeConfirmsAtOnce)
{
    PointProbesAtServer();
    server.Route("/generate_204", 204);
    LogCapture capture;
    Result<> result = Check();
    EXPECT_TRUE(result.IsSuccess());
    // One entry in the list shows that the other four addresses were not asked once the first had
    // confirmed.
    EXPECT_EQ(server.Requests(), std::vector<std::string> { "HEAD /generate_204" });
    EXPECT_EQ(
        capture.Messages(LogLevel::Info), std::vector<std::string> { "Internet connection confirmed via " + Url(0) });
    EXPECT_TRUE(capture.Messages(LogLevel::Warning).empty());
}

TEST_F(NetworkConnectivityTest, APortalAnswering200AndBrokenSitesAreSkippedUntilOneProbeConfirms)
{
    PointProbesAtServer();
    // A sign-in portal answers 200 with its own page, so the first probe accepts nothing but 204
    // and has to reject this.
    server.Route("/generate_204", 200, "<html>Please sign in</html>");
    server.Route("/site1", 404);
    // Takes the settings just provided and swaps only the second large site for an address whose
    // connection fails, so this probe ends without any HTTP status.
    nlohmann::json settings = *Resources::LoadJson(NetworkConnectivity::SettingsAsset);
    settings["largeSiteUrls"][1] = server.DropUrl("/site2");
    Resources::Provide(std::string(NetworkConnectivity::SettingsAsset), settings);
    server.Route("/site3", 200);

    LogCapture capture;
    Result<> result = Check();
    EXPECT_TRUE(result.IsSuccess());
    auto warnings = capture.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "Validation failed for " + Url(0));
    EXPECT_EQ(warnings[1], "Web request to " + Url(1) + " failed: HTTP/1.1 404 Not Found");
    // Only the start of the line is compared, because the rest is the transport's own error text.
    EXPECT_EQ(warnings[2].rfind("Web request to " + server.DropUrl("/site2") + " failed: ", 0), 0u) << warnings[2];
    EXPECT_EQ(
        capture.Messages(LogLevel::Info), std::vector<std::string> { "Internet connection confirmed via " + Url(3) });
    // The fourth probe confirmed, so the fifth must not be sent.
    EXPECT_EQ(server.RequestCount("/maker"), 0);
}

// A transport that fails the way the HTTP client never does: by throwing, from its task.
Platform::Tasks::Task<Platform::Http::HttpResponse> ThrowingFromTheTask(
    Platform::Http::HttpRequest, Platform::Tasks::CancellationToken)
{
    throw std::runtime_error("the socket went away");
    // Never reached, but a co_return is what makes this function a coroutine. Without it the
    // exception would leave at the call, which is the case the first probe already covers.
    co_return Platform::Http::HttpResponse {};
}

TEST_F(NetworkConnectivityTest, AProbeWhoseTransportThrowsIsLoggedAndTheNextOneTried)
{
    PointProbesAtServer();
    server.Route("/site2", 200);
    // Counts the calls and so picks the behaviour: 0 throws at once, 1 fails in its task, 2 and
    // later are really sent. The lambda holds it by reference, so it has to outlive the task.
    int sent = 0;
    // The first probe throws at the call, the second from its task, the rest go over the network.
    auto transport = [&](Platform::Http::HttpRequest request, Platform::Tasks::CancellationToken token) {
        switch (sent++) {
        case 0:
            throw std::runtime_error("no route to the host");
        case 1:
            return ThrowingFromTheTask(std::move(request), std::move(token));
        default:
            return Platform::Http::HttpClient::SendAsync(std::move(request), std::move(token));
        }
    };
    LogCapture capture;
    auto task = NetworkConnectivity::CheckInternetConnectionAsync({}, transport);
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.GetResult().IsSuccess());
    EXPECT_EQ(capture.Messages(LogLevel::Warning),
        (std::vector<std::string> { "Exception when connecting to " + Url(0) + ": no route to the host",
            "Exception when connecting to " + Url(1) + ": the socket went away" }));
    EXPECT_EQ(
        capture.Messages(LogLevel::Info), std::vector<std::string> { "Internet connection confirmed via " + Url(2) });
    // The first two probes failed before reaching the network, so the server saw only the third.
    EXPECT_EQ(server.Requests(), std::vector<std::string> { "HEAD /site2" });
}

TEST_F(NetworkConnectivityTest, EveryProbeTimingOutEndsInNoInternet)
{
    // Every probe waits out its time-out here, so it is shorter still.
    PointProbesAtServer(0.25);
    // A stalled path takes the request but holds back the answer. The probes run one after
    // another, so the test waits about 5 * 0.25 = 1.25 seconds.
    for (int probe = 0; probe < 5; ++probe) server.Stall(Path(probe));

    LogCapture capture;
    Result<> result = Check();
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.FirstError().TitleText(), "No internet!");
    EXPECT_EQ(result.FirstError().MessageText(), "Please check your connection!");
    auto warnings = capture.Messages(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 5u);
    for (int probe = 0; probe < 5; ++probe)
        EXPECT_EQ(warnings[probe].rfind("Web request to " + Url(probe) + " failed: ", 0), 0u) << warnings[probe];
    // Each probe logs its own warning, but the overall failure is a single error line at the end.
    EXPECT_EQ(capture.Messages(LogLevel::Error),
        std::vector<std::string> { "Internet connectivity check failed for all endpoints." });
    EXPECT_EQ(server.RequestCount(), 5);
}

TEST_F(NetworkConnectivityTest, TheShippedProbesAreTheFiveSettingsWithAThreeSecondTimeOut)
{
    // No settings are provided in this test, so the values come from the shipped data file.
    NetworkConnectivity::Settings settings =
        NetworkConnectivity::LoadSettings(); // data/Settings/NetworkConnectivity.json
    EXPECT_EQ(settings.RequestTimeoutSeconds, 3.0);
    auto endpoints = NetworkConnectivity::BuildTestEndpoints(settings);
    ASSERT_EQ(endpoints.size(), 5u);
    EXPECT_EQ(endpoints[0].Url, "https://connectivitycheck.gstatic.com/generate_204");
    EXPECT_EQ(endpoints[4].Url, "https://www.brimwood.example");

    // The validators are called directly with handmade responses, so nothing is sent to the real
    // addresses.
    Platform::Http::HttpResponse noContent;
    noContent.StatusCode = 204;
    Platform::Http::HttpResponse ok;
    ok.StatusCode = 200;
    EXPECT_TRUE(endpoints[0].ValidateResponse(noContent));
    EXPECT_FALSE(endpoints[0].ValidateResponse(ok));
    // The remaining four want the opposite of the first: 200 passes and 204 does not.
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(endpoints[i].ValidateResponse(ok));
        EXPECT_FALSE(endpoints[i].ValidateResponse(noContent));
        EXPECT_EQ(endpoints[i].RequestMethod, NetworkConnectivity::RequestMethod::Head);
    }
    auto request = NetworkConnectivity::CreateRequest(endpoints[0], settings.RequestTimeoutSeconds);
    EXPECT_EQ(request.Method, Platform::Http::HttpMethod::Head);
    EXPECT_EQ(request.TimeoutSeconds, 3.0);

    // A time-out that is not a positive number keeps the shipped one.
    for (double timeout : { 0.0, -1.0 }) {
        // Only the time-out is given. Zero and negative values fall back to 3.0, so a bad setting
        // cannot leave a probe without time to answer.
        Resources::Provide(std::string(NetworkConnectivity::SettingsAsset), { { "requestTimeoutSeconds", timeout } });
        EXPECT_EQ(NetworkConnectivity::LoadSettings().RequestTimeoutSeconds, 3.0) << timeout;
    }
}

TEST_F(NetworkConnectivityTest, WithoutReachabilityNothingIsSent)
{
    PointProbesAtServer();
    server.Route("/generate_204", 204);
    // Overrides the reachable state from the fixture. The 204 route stays in place, so a probe
    // sent by mistake would succeed and show up.
    Reachability::SetOverride(NetworkReachability::NotReachable);
    LogCapture capture;
    auto task = NetworkConnectivity::CheckInternetConnectionAsync();
    ASSERT_TRUE(task.IsCompleted()); // at once
    Result<> result = task.GetResult();
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.FirstError().TitleText(), "No connection!");
    EXPECT_EQ(result.FirstError().MessageText(), "You're offline.");
    EXPECT_EQ(capture.Messages(LogLevel::Warning), std::vector<std::string> { "No network reachability" });
    // Gives a request started by mistake time to arrive before the count is read.
    Engine::RunFor(0.1);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(NetworkConnectivityTest, CancellingStopsTheCheckAtOnceWithoutProbingOn)
{
    PointProbesAtServer();
    // With each path stalled, the first probe stays open until the token is cancelled.
    for (int probe = 0; probe < 5; ++probe) server.Stall(Path(probe));
    CancellationTokenSource source;
    LogCapture capture;
    auto task = NetworkConnectivity::CheckInternetConnectionAsync(source.Token());
    // Waits until the first request has arrived, so the cancellation hits a transfer that is under
    // way and not one still to be sent.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));

    source.Cancel();
    // One frame is far shorter than the 0.5 second time-out, so a finished task here can only be
    // due to the cancellation.
    Engine::Step(1.0 / 60);
    ASSERT_TRUE(task.IsCompleted());
    Result<> result = task.GetResult();
    ASSERT_TRUE(result.IsFailure());
    EXPECT_EQ(result.FirstError().TitleText(), "CheckInternetConnectionAsync was canceled.");
    // The cancellation error has a title and a null message, unlike the offline errors, which
    // carry text for both.
    EXPECT_FALSE(result.FirstError().Message().has_value());
    EXPECT_TRUE(capture.Messages(LogLevel::Warning).empty());
    EXPECT_TRUE(capture.Messages(LogLevel::Error).empty());

    // Runs for as long as one probe's time-out, so a follow-up probe would have been counted by
    // now.
    Engine::RunFor(0.5);
    EXPECT_EQ(server.RequestCount(), 1);
    // The cancelled transfer must also be released by the HTTP client, not only given up by the
    // task.
    EXPECT_TRUE(PumpUntil([] { return Platform::Http::HttpClient::ActiveTransferCount() == 0; }));

    // A token cancelled before the call probes nothing.
    Result<> early = Check(source.Token());
    EXPECT_EQ(early.FirstError().TitleText(), "CheckInternetConnectionAsync was canceled.");
    // Still the one request from before: the cancelled token stopped the second check ahead of its
    // first probe.
    EXPECT_EQ(server.RequestCount(), 1);
}
