/*
 * Checks how links reach the app's listeners, both from inside the process through AppLinks and
 * from a second start through the LinkHandoff socket. Opened links wait in a queue until a
 * listener for their kind is connected, and are delivered as frames run. A handoff needs the app
 * to keep running frames while the other side waits for its reply, so that side runs on another
 * thread. The socket tests also cover a stale socket file, a silent peer and a plain file in the
 * socket's place.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/native/AppLinks.h"
#include "platform/native/LinkHandoff.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <cstring>
#include <filesystem>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Platform::Native;
using Platform::Engine::Connection;
using Platform::Engine::Engine;
using ZentorTests::PumpUntil;

namespace {

class AppLinksTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Links with this scheme count as custom; the https link in the first test goes to the
        // universal listeners.
        AppLinks::SetCustomScheme("zentor");
    }
    // The tests keep the returned connection in a local for as long as they expect links to arrive
    // in the vector.
    Connection ListenCustom()
    {
        return AppLinks::CustomSchemeUrlOpened().Connect([this](const std::string& link) { custom.push_back(link); });
    }
    Connection ListenUniversal()
    {
        return AppLinks::UniversalLinkOpened().Connect([this](const std::string& link) { universal.push_back(link); });
    }
    // The second start's side runs beside the frame loop, as it would in its own process.
    LinkHandoff::Outcome HandOffWhilePumping(const std::string& link, std::string* error = nullptr)
    {
        // The lambda captures by reference, which holds because get() below waits for the thread
        // before this function returns.
        auto outcome = std::async(std::launch::async, [&] { return LinkHandoff::HandOff(link, error); });
        // A wait of zero seconds only polls the future, so the frame loop keeps turning and can
        // answer the handoff.
        EXPECT_TRUE(
            PumpUntil([&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30));
        return outcome.get();
    }

    ZentorTests::TempHome home;
    std::vector<std::string> custom;
    std::vector<std::string> universal;
};

} // namespace

TEST_F(AppLinksTest, LinksWaitForTheirListenerAndGoByKind)
{
    // The scheme is matched without regard to case, and the link is later delivered exactly as it
    // was written.
    EXPECT_TRUE(AppLinks::Open("ZENTOR://open/zentor/events/1"));
    EXPECT_TRUE(AppLinks::Open("https://zentor.app/zentor/events/2"));
    Engine::RunFor(0.1);
    EXPECT_EQ(AppLinks::Waiting().size(), 2u);

    // Connecting one kind of listener must release only links of that kind; the custom link stays
    // queued until its own listener connects.
    auto universalConnection = ListenUniversal();
    Engine::RunFor(0.1);
    EXPECT_EQ(universal, (std::vector<std::string> { "https://zentor.app/zentor/events/2" }));
    EXPECT_TRUE(custom.empty());

    auto customConnection = ListenCustom();
    Engine::RunFor(0.1);
    EXPECT_EQ(custom, (std::vector<std::string> { "ZENTOR://open/zentor/events/1" }));
    EXPECT_TRUE(AppLinks::Waiting().empty());
}

TEST_F(AppLinksTest, RefusesEmptyLongAndSpacedLinksAndKeepsOnlyTheNewestWaiting)
{
    EXPECT_FALSE(AppLinks::Open(""));
    EXPECT_FALSE(AppLinks::Open("zentor://open/a b"));
    EXPECT_FALSE(AppLinks::Open("zentor://open/a\nb"));
    // The prefix adds ten characters to a tail that already has the maximum length, so the link is
    // too long by ten.
    EXPECT_FALSE(AppLinks::Open("https://x/" + std::string(AppLinks::MaxLinkLength, 'a')));
    // Three links more than fit are opened. Numbers 0, 1 and 2 are pushed out, so the oldest one
    // left is number 3.
    for (std::size_t i = 0; i < AppLinks::MaxWaiting + 3; ++i) AppLinks::Open("zentor://open/" + std::to_string(i));
    auto waiting = AppLinks::Waiting();
    ASSERT_EQ(waiting.size(), AppLinks::MaxWaiting);
    EXPECT_EQ(waiting.front(), "zentor://open/3");
}

TEST_F(AppLinksTest, ALaterStartHandsItsLinkToTheRunningAppOverAnOwnerOnlySocket)
{
    // Nothing is listening yet, so the caller learns that it is the first start and not that
    // something failed.
    EXPECT_EQ(LinkHandoff::HandOff("zentor://open/x"), LinkHandoff::Outcome::NoRunningApp);
    std::string error;
    ASSERT_TRUE(LinkHandoff::StartListening(&error)) << error;
    struct stat info { };
    // lstat does not follow symbolic links, so the checks below are about the entry at that path
    // itself.
    ASSERT_EQ(::lstat(LinkHandoff::SocketPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The mask keeps the permission bits; 0600 lets the owner read and write and gives group and
    // others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    auto connection = ListenCustom();
    EXPECT_EQ(HandOffWhilePumping("zentor://open/zentor/events/42"), LinkHandoff::Outcome::Delivered);
    // Delivered is the reply to the other side; the listener's call is waited for separately.
    ASSERT_TRUE(PumpUntil([&] { return !custom.empty(); }, 5));
    EXPECT_EQ(custom, (std::vector<std::string> { "zentor://open/zentor/events/42" }));

    // A link the app refuses is answered as such; nothing is delivered.
    EXPECT_EQ(HandOffWhilePumping("zentor://open/a b", &error), LinkHandoff::Outcome::Failed);
    EXPECT_EQ(error, "the running app refused the link");

    // Stopping closes the socket and removes its file.
    LinkHandoff::StopListening();
    EXPECT_FALSE(std::filesystem::exists(LinkHandoff::SocketPath()));
}

TEST_F(AppLinksTest, ASocketLeftBehindIsReplacedAndASilentPeerIsDropped)
{
    // A socket file whose app has ended: bound, then closed without removing the file.
    int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::string path = LinkHandoff::SocketPath();
    // bind creates the socket file but not the folders above it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    // The file is there but no process listens behind it, which must count as no running app and
    // not as a failure.
    EXPECT_EQ(LinkHandoff::HandOff("zentor://open/x"), LinkHandoff::Outcome::NoRunningApp);

    std::string error;
    ASSERT_TRUE(LinkHandoff::StartListening(&error)) << error;

    // A peer that connects and never sends a line is closed after the reply time; the app goes on.
    int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The address still holds the same path, which now leads to the new listener that replaced the
    // stale file.
    ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::send(silent, "zentor://open/partial", 21, MSG_NOSIGNAL);
    // The 21 bytes sent above are the whole text without a line end, so the app is still waiting
    // for the rest. Running half a second past the reply time lets it give up.
    Engine::RunFor(LinkHandoff::ReplySeconds + 0.5);
    char byte = 0;
    // recv returns 0 once the peer has closed the connection. If it were still open, the
    // non-blocking call would return -1 instead of hanging the test.
    EXPECT_EQ(::recv(silent, &byte, 1, MSG_DONTWAIT), 0); // closed by the app
    ::close(silent);

    auto connection = ListenCustom();
    EXPECT_EQ(HandOffWhilePumping("zentor://open/after"), LinkHandoff::Outcome::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return !custom.empty(); }, 5));
    EXPECT_EQ(custom.back(), "zentor://open/after");
}

TEST_F(AppLinksTest, AFileThatIsNotASocketIsLeftAlone)
{
    std::string path = LinkHandoff::SocketPath();
    // An ordinary file sits where the socket belongs. Unlike a stale socket it must not be
    // replaced, since it may be somebody's data.
    home.Write(path, "not a socket");
    std::string error;
    EXPECT_FALSE(LinkHandoff::StartListening(&error));
    EXPECT_NE(error.find("not a socket"), std::string::npos);
    // Failed, not NoRunningApp: an unusable path is told apart from an app that is not running.
    EXPECT_EQ(LinkHandoff::HandOff("zentor://open/x", &error), LinkHandoff::Outcome::Failed);
    EXPECT_TRUE(std::filesystem::exists(path));
}
