/*
 * Sends real HTTP requests to a loopback server and checks what the client hands back: answers,
 * kinds of failure, cancellation and the effect of an engine reset. Transfers end in real time
 * while tasks complete in engine frames, so the tests pump frames until a condition holds instead
 * of sleeping. The server's request log is the second witness, showing what was really sent. The
 * last test covers the reachability override, which an engine reset also clears.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Reachability.h"
#include "tests/platform/http/LoopbackServer.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Platform::Http;
using Platform::Engine::Engine;
using Platform::Tasks::CancellationTokenSource;
using Platform::Tasks::OperationCanceledException;
using Platform::Tasks::Task;
using ZentorTests::LoopbackServer;
using ZentorTests::PumpUntil;

namespace {

class HttpClientTest : public EngineFixture {
protected:
    // Pumps frames until the task has ended, then returns its result, so a test can read like
    // blocking code. A failed request comes back as a response with an ErrorKind, which the tests
    // inspect.
    HttpResponse Send(HttpRequest request)
    {
        auto task = HttpClient::SendAsync(std::move(request));
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    // A loopback port with nobody listening.
    static std::string RefusedUrl()
    {
        // Binding to port 0 lets the system pick a free port, and getsockname reads which one it
        // was. The socket never listens and is closed before the URL is returned, so a connection
        // to that port is refused.
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    // Each test gets its own server, so request counts and the log start out empty.
    LoopbackServer server;
};

// Filled in by the coroutine below, so a test can check where it resumed as well as what it
// received.
struct Observed {
    bool onMainThread { false };
    bool inFrame { false };
    HttpResponse response;
};

// The request is taken by value because the coroutine outlives the call that starts it. The
// pointer is not owned: what it points to must live until the task has ended.
Task<void> SendAndObserve(HttpRequest request, Observed* observed)
{
    observed->response = co_await HttpClient::SendAsync(std::move(request));
    // Both flags are read straight after the co_await, so they describe the thread and the frame
    // in which the coroutine resumed.
    observed->onMainThread = Engine::IsMainThread();
    observed->inFrame = Engine::InFrame();
}

} // namespace

TEST_F(HttpClientTest, AnswersCarryStatusBodyAndHeadersAndResumeOnTheMainThreadInAFrame)
{
    server.Route("/hello", LoopbackServer::Answer { 200, "hi there", { { "X-Served-By", "loopback" } } });

    Observed observed;
    auto task = SendAndObserve(HttpRequest::Get(server.Url("/hello")).WithHeader("Accept", "text/plain"), &observed);
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    // Would rethrow an exception from the coroutine, so a failure shows up here and not as an
    // empty response below.
    task.GetResult();

    EXPECT_TRUE(observed.onMainThread);
    EXPECT_TRUE(observed.inFrame);
    const HttpResponse& response = observed.response;
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Body, "hi there");
    // The server sent "X-Served-By"; finding it in lower case shows that header names are matched
    // without regard to case.
    ASSERT_NE(response.FindHeader("x-served-by"), nullptr);
    EXPECT_EQ(*response.FindHeader("x-served-by"), "loopback");
    EXPECT_EQ(server.LastHeader("Accept"), "text/plain");
    EXPECT_EQ(HttpClient::ActiveTransferCount(), 0u);
}

TEST_F(HttpClientTest, MethodsReachTheServerAsSent)
{
    server.Route("/generate_204", 204);
    server.Route("/echo", 201, "made");

    HttpResponse head = Send(HttpRequest::Head(server.Url("/generate_204")));
    EXPECT_TRUE(head.IsSuccess());
    EXPECT_EQ(head.StatusCode, 204);
    EXPECT_TRUE(head.Body.empty());

    HttpResponse post = Send(HttpRequest::Post(server.Url("/echo"), R"({"a":1})"));
    EXPECT_EQ(post.StatusCode, 201);
    EXPECT_EQ(server.LastBody(), R"({"a":1})");
    EXPECT_EQ(server.LastHeader("Content-Type"), "application/json");

    // The log is in arrival order, and each request was awaited before the next was sent, so the
    // order is fixed.
    EXPECT_EQ(server.Requests(), (std::vector<std::string> { "HEAD /generate_204", "POST /echo" }));
}

TEST_F(HttpClientTest, EachWayOfFailingHasItsKind)
{
    server.Route("/big", 200, std::string(4096, 'x'));

    HttpResponse missing = Send(HttpRequest::Get(server.Url("/missing")));
    // A 404 is an error by kind but still an answer: status, status line and body are all kept.
    EXPECT_EQ(missing.ErrorKind, HttpErrorKind::ProtocolError);
    EXPECT_EQ(missing.StatusCode, 404);
    EXPECT_EQ(missing.Error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing.Body, "not found");

    HttpResponse refused = Send(HttpRequest::Get(RefusedUrl()));
    EXPECT_EQ(refused.ErrorKind, HttpErrorKind::ConnectionError);
    // No answer arrived, so there is no status to report and it stays 0.
    EXPECT_EQ(refused.StatusCode, 0);
    EXPECT_FALSE(refused.Error.empty());

    HttpResponse dropped = Send(HttpRequest::Get(server.DropUrl()));
    EXPECT_EQ(dropped.ErrorKind, HttpErrorKind::ConnectionError);
    EXPECT_FALSE(dropped.Error.empty());

    HttpRequest tooBig = HttpRequest::Get(server.Url("/big"));
    // The body is 4096 bytes, four times this limit, so the transfer has to fail although the
    // server answers 200.
    tooBig.MaxResponseBytes = 1024;
    HttpResponse big = Send(tooBig);
    EXPECT_EQ(big.ErrorKind, HttpErrorKind::DataProcessingError);
    EXPECT_EQ(big.Error, "Response body exceeds 1024 bytes");

    server.Stall("/slow");
    HttpResponse slow = Send(HttpRequest::Get(server.Url("/slow")).WithTimeout(0.2));
    EXPECT_EQ(slow.ErrorKind, HttpErrorKind::Timeout);
    EXPECT_FALSE(slow.IsSuccess());
}

TEST_F(HttpClientTest, ErrorTextsNeverCarryTheQuery)
{
    // The refused connection produces an error text, and both secrets share the prefix SECRET, so
    // one search finds either of them.
    HttpResponse refused = Send(HttpRequest::Get(RefusedUrl() + "data?key=SECRET123&token=SECRET456"));
    // An empty text would pass the scan below without showing anything.
    EXPECT_EQ(refused.ErrorKind, HttpErrorKind::ConnectionError);
    ASSERT_FALSE(refused.Error.empty());
    EXPECT_EQ(refused.Error.find("SECRET"), std::string::npos) << refused.Error;
}

TEST_F(HttpClientTest, CancellingEndsTheTaskAtOnceAndAbortsTheTransfer)
{
    server.Stall("/slow");
    CancellationTokenSource source;
    auto task = HttpClient::SendAsync(HttpRequest::Get(server.Url("/slow")), source.Token());
    // Waits until the server has the request, so that the cancel below hits a transfer already
    // under way and not one still to be sent.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount("/slow") == 1; }));
    EXPECT_FALSE(task.IsCompleted());

    source.Cancel();
    // A single frame must be enough to end the task. The transfer itself may take longer to go
    // away, so it is pumped for separately at the end.
    Engine::Step(1.0 / 60);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceledException);
    EXPECT_TRUE(PumpUntil([] { return HttpClient::ActiveTransferCount() == 0; }));
}

TEST_F(HttpClientTest, AnAlreadyCancelledTokenSendsNothing)
{
    server.Route("/ok", 200);
    CancellationTokenSource source;
    source.Cancel();
    auto task = HttpClient::SendAsync(HttpRequest::Get(server.Url("/ok")), source.Token());
    // No frame has run since the call: with a cancelled token the task is already complete when it
    // is returned.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceledException);
    // Gives a request sent by mistake time to reach the server before the count is checked.
    Engine::RunFor(0.1);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(HttpClientTest, ResetAbortsTransfersLeftRunning)
{
    server.Stall("/slow");
    {
        auto task = HttpClient::SendAsync(HttpRequest::Get(server.Url("/slow")));
        ASSERT_TRUE(PumpUntil([&] { return server.RequestCount("/slow") == 1; }));
    }
    Engine::Reset();
    EXPECT_TRUE(PumpUntil([] { return HttpClient::ActiveTransferCount() == 0; }));

    // A request sent right after the reset is not caught by it.
    server.Route("/ok", 200);
    // Resetting directly before sending checks that the abort applies to earlier transfers and not
    // to the next one.
    Engine::Reset();
    EXPECT_TRUE(Send(HttpRequest::Get(server.Url("/ok"))).IsSuccess());
}

TEST(ReachabilityTest, OverrideWinsUntilTheEngineResets)
{
    Engine::Reset();
    Reachability::SetOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::NotReachable);
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrier);
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaCarrier);
    Engine::Reset();
    // Checks the override itself, since the real reachability depends on the machine that runs the
    // test.
    EXPECT_FALSE(Reachability::Override().has_value());
}
