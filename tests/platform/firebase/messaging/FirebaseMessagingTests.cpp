#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/firebase/app/FirebaseApp.h"
#include "platform/firebase/messaging/FirebaseMessaging.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <filesystem>

using namespace Platform::Firebase::Messaging;
using Platform::Engine::Connection;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;
using ZentorTests::PumpUntil;

namespace {

class MessagingTest : public EngineFixture {
protected:
    void Drop(const std::string& name, const std::string& json) const
    {
        home.Write(FirebaseMessaging::InboxPath() + "/" + name, json);
    }
    Connection Listen()
    {
        return FirebaseMessaging::MessageReceived().Connect(
            [this](const MessageReceivedEventArgs& args) { received.push_back(args.Message); });
    }
    static std::size_t InboxFiles()
    {
        std::error_code error;
        std::size_t count = 0;
        for (std::filesystem::directory_iterator it(FirebaseMessaging::InboxPath(), error), end; !error && it != end;
             it.increment(error))
            ++count;
        return count;
    }

    ZentorTests::TempHome home;
    std::vector<FirebaseMessage> received;
};

} // namespace

TEST_F(MessagingTest, ParsesTheNotificationPartTheOpenedFlagAndDataAsTexts)
{
    auto message = FirebaseMessaging::ParseMessage(R"({"notification": {"title": "Goal", "body": "Tips"},
        "opened": true, "data": {"id": "n1", "isCloudSaved": true, "urlPayloads": ["a", "b"], "gone": null}})");
    ASSERT_TRUE(message);
    ASSERT_TRUE(message->Notification);
    EXPECT_EQ(message->Notification->Title, "Goal");
    EXPECT_EQ(message->Notification->Body, "Tips");
    EXPECT_TRUE(message->NotificationOpened);
    EXPECT_EQ(message->Data,
        (std::map<std::string, std::string> {
            { "id", "n1" }, { "isCloudSaved", "true" }, { "urlPayloads", R"(["a","b"])" } }));

    // Without "data" the other top-level members are the data; a data-only message has no notification.
    auto flat = FirebaseMessaging::ParseMessage(R"({"id": "n2", "title": "T", "opened": false})");
    ASSERT_TRUE(flat);
    EXPECT_FALSE(flat->Notification);
    EXPECT_EQ(flat->Data, (std::map<std::string, std::string> { { "id", "n2" }, { "title", "T" } }));
}

TEST_F(MessagingTest, RefusesTextThatIsNotAMessage)
{
    for (const char* text : { "", "{", "[1]", R"({"data": 3})", R"({"notification": "x"})", R"({"opened": "yes"})" }) {
        std::string error;
        EXPECT_FALSE(FirebaseMessaging::ParseMessage(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST_F(MessagingTest, InboxFilesReachListenersOldestFirstAndLeaveTheFolder)
{
    Drop("b.json", R"({"data": {"id": "second"}})");
    Drop("a.json", R"({"data": {"id": "first"}})");
    // Files a writer has not finished (hidden or not yet renamed to .json) are left alone.
    Drop(".c.json", R"({"data": {"id": "hidden"}})");
    Drop("d.json.tmp", R"({"data": {"id": "partial"}})");
    std::filesystem::last_write_time(FirebaseMessaging::InboxPath() + "/b.json",
        std::filesystem::last_write_time(FirebaseMessaging::InboxPath() + "/a.json") - std::chrono::seconds(5));

    // Nobody listens: the messages wait.
    Engine::RunFor(1.0);
    EXPECT_EQ(InboxFiles(), 4u);

    auto connection = Listen();
    ASSERT_TRUE(PumpUntil([&] { return received.size() == 2; }, 5));
    EXPECT_EQ(received[0].Data.at("id"), "second");
    EXPECT_EQ(received[0].MessageId, "b");
    EXPECT_EQ(received[1].Data.at("id"), "first");
    EXPECT_EQ(InboxFiles(), 2u);
    Engine::RunFor(1.0);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(MessagingTest, TopicMessagesReachOnlySubscribedApps)
{
    auto connection = Listen();
    Drop("vip.json", R"({"data": {"id": "v", "topic": "/topics/vip"}})");
    Drop("general.json", R"({"data": {"id": "g", "topic": "general"}})");
    auto subscribed = FirebaseMessaging::SubscribeAsync("/topics/general");
    ASSERT_TRUE(PumpUntil([&] { return subscribed.IsCompleted(); }, 5));
    subscribed.GetResult();
    EXPECT_EQ(FirebaseMessaging::Subscriptions(), (std::set<std::string> { "/topics/general" }));

    ASSERT_TRUE(PumpUntil([&] { return received.size() == 1; }, 5));
    EXPECT_EQ(received[0].Data.at("id"), "g");
    // The VIP message stays for an app that subscribes to it.
    Engine::RunFor(1.0);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(InboxFiles(), 1u);
}

TEST_F(MessagingTest, AFileThatNeverParsesIsMovedAsideAfterItsGraceTime)
{
    LogCapture log;
    auto connection = Listen();
    Drop("broken.json", R"({"data": )");
    Engine::RunFor(FirebaseMessaging::UnreadableGraceSeconds / 2);
    EXPECT_EQ(InboxFiles(), 1u);
    Engine::RunFor(FirebaseMessaging::UnreadableGraceSeconds);
    EXPECT_EQ(InboxFiles(), 0u);
    EXPECT_TRUE(std::filesystem::exists(FirebaseMessaging::RejectedPath() + "/broken.json"));
    EXPECT_EQ(log.Messages(Platform::Engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(received.empty());
}

TEST_F(MessagingTest, TheTokenIsMadeOnceKeptAcrossStartsAndNeverLogged)
{
    LogCapture log;
    std::vector<std::string> tokens;
    auto connection = FirebaseMessaging::TokenReceived().Connect(
        [&](const TokenReceivedEventArgs& args) { tokens.push_back(args.Token); });
    Engine::RunFor(0.1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);

    connection.Disconnect();
    Engine::Reset(); // the next start
    auto again = FirebaseMessaging::TokenReceived().Connect(
        [&](const TokenReceivedEventArgs& args) { tokens.push_back(args.Token); });
    Engine::RunFor(0.1);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], tokens[0]);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.Message.find(tokens[0]), std::string::npos);
}

TEST_F(MessagingTest, SubscriptionFailuresAndEmptyTopicsFailTheTask)
{
    FirebaseMessaging::FailNextSubscription("offline");
    auto failed = FirebaseMessaging::SubscribeAsync("vip");
    auto empty = FirebaseMessaging::SubscribeAsync("");
    ASSERT_TRUE(PumpUntil([&] { return failed.IsCompleted() && empty.IsCompleted(); }, 5));
    EXPECT_THROW(failed.GetResult(), Platform::Firebase::FirebaseException);
    EXPECT_THROW(empty.GetResult(), Platform::Firebase::FirebaseException);
    EXPECT_TRUE(FirebaseMessaging::Subscriptions().empty());
}
