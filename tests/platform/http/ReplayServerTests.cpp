/*
 * Runs a replay server over a temporary folder and asks it for answers through the real HTTP
 * client. A test first writes answer files, then calls Start, then sends requests whose path and
 * parameters select a file. Credentials, refused paths, the request log and stopping during a
 * delayed answer are checked as well.
 */
#include "platform/http/HttpClient.h"
#include "platform/http/replay/ReplayServer.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

using namespace Platform::Http;
using ZentorTests::PumpUntil;
using ZentorTests::TempHome;

namespace {

class ReplayServerTest : public EngineFixture {
protected:
    // A default argument of no headers lets the same helper send requests without credentials,
    // which is how the refusals are tested.
    HttpResponse Get(const std::string& target, std::vector<HttpHeader> headers = {})
    {
        auto request = HttpRequest::Get(server->BaseUrl() + target).WithTimeout(5);
        for (auto& header : headers) request.WithHeader(header.Name, header.Value);
        auto task = HttpClient::SendAsync(std::move(request));
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    void Start()
    {
        ReplayServer::Options options;
        options.Root = home.Root() + "/replay";
        options.IgnoredParameters = { "timezone" };
        // A path prefix decides which credential is needed and where it is looked for: /stats/
        // wants a header, /bets/ a query parameter. Paths outside both, such as /logos/, need
        // none.
        options.Credentials = {
            { "/stats/", ReplayServer::Credential::Place::Header, "x-rapidapi-key", "k1" },
            { "/bets/", ReplayServer::Credential::Place::Query, "token", "t1" },
        };
        server = std::make_unique<ReplayServer>(options);
        ASSERT_TRUE(server->IsRunning());
    }

    // Declared before the server, so it is destroyed after it and the folder outlives the server
    // reading from it.
    TempHome home;
    std::unique_ptr<ReplayServer> server;
};

} // namespace

TEST_F(ReplayServerTest, AnswersFromTheFileItsPathAndParametersName)
{
    // File names hold the parameters sorted by name, without ignored ones and credentials. The
    // request page=2&timezone=Europe/Bucharest&date=2026-03-07 therefore finds
    // date=2026-03-07&page=2.json.
    home.Write(home.Root() + "/replay/stats/games/date=2026-03-07&page=2.json", R"({"page":2})");
    home.Write(home.Root() + "/replay/stats/games/_default.json", R"({"empty":true})");
    home.Write(home.Root() + "/replay/bets/ended/day=20260307&sport_id=92.json", R"({"success":1})");
    home.Write(home.Root() + "/replay/logos/33.png", "png bytes");
    home.Write(home.Root() + "/replay/stats/slow/index.json", "late");
    // A .meta file beside an answer changes its status and delays it; the body still comes from
    // the answer file.
    home.Write(home.Root() + "/replay/stats/slow/index.json.meta", "status 429\ndelay-ms 50\n");
    Start();

    std::vector<HttpHeader> key { { "x-rapidapi-key", "k1" } };
    EXPECT_EQ(Get("/stats/games?page=2&timezone=Europe/Bucharest&date=2026-03-07", key).Body, R"({"page":2})");
    // No file exists for this date, so _default.json in the same folder answers.
    EXPECT_EQ(Get("/stats/games?date=2026-03-08", key).Body, R"({"empty":true})");
    EXPECT_EQ(Get("/bets/ended?sport_id=92&token=t1&day=20260307").Body, R"({"success":1})");
    EXPECT_EQ(Get("/logos/33.png").Body, "png bytes");
    auto slow = Get("/stats/slow", key);
    EXPECT_EQ(slow.StatusCode, 429);
    EXPECT_EQ(slow.Body, "late");

    // With the key this request would get the folder's default answer, so the 401 comes from the
    // missing credential alone.
    EXPECT_EQ(Get("/stats/games?date=2026-03-07").StatusCode, 401);
    EXPECT_EQ(Get("/bets/ended?sport_id=92&token=wrong&day=20260307").StatusCode, 401);
    // %2F decodes to a slash, which would turn this into a path climbing out of the folder; it is
    // refused with 400, not looked up and answered with 404.
    EXPECT_EQ(Get("/logos/..%2F..%2Fsecret.png").StatusCode, 400);
    EXPECT_EQ(Get("/logos/missing.png").StatusCode, 404);

    // The log keeps what was asked, never the token's value.
    auto requests = server->Requests();
    ASSERT_GE(requests.size(), 3u);
    // Index 2 is the third request sent, the one to /bets/ended. Its parameters are logged sorted
    // by name, with the token masked.
    EXPECT_EQ(requests[2], "GET /bets/ended?day=20260307&sport_id=92&token=***");
    for (auto& line : requests) EXPECT_EQ(line.find("t1"), std::string::npos) << line;
}

TEST_F(ReplayServerTest, StoppingReleasesAHeldAnswer)
{
    home.Write(home.Root() + "/replay/held/index.json", "{}");
    home.Write(home.Root() + "/replay/held/index.json.meta", "delay-ms 60000\n");
    Start();
    // The client gives up after 0.3 seconds while the server still holds the answer for a minute,
    // so the server is stopped in the middle of a delay.
    auto task = HttpClient::SendAsync(HttpRequest::Get(server->BaseUrl() + "/held").WithTimeout(0.3));
    ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.GetResult().ErrorKind, HttpErrorKind::Timeout);
    server.reset(); // must not wait out the minute
}

TEST(HttpStatusCodeNameTest, NamesCommonCodesAndWritesOthersAsDigits)
{
    EXPECT_EQ(HttpStatusCodeName(200), "OK");
    EXPECT_EQ(HttpStatusCodeName(429), "TooManyRequests");
    EXPECT_EQ(HttpStatusCodeName(500), "InternalServerError");
    // A code without a name falls back to its digits.
    EXPECT_EQ(HttpStatusCodeName(599), "599");
}
