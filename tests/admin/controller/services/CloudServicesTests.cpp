// The push sending service: the exact log entry of a send, with and without a deep link, its success, and a
// cancelled send.

#include "../AdminTest.h"

#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/services/CloudServices.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Cancellation.h"

using namespace AdminApp::Controller;
using Common::DeepLinkingUtils::Domain::DeepLinkingData;
using Common::DeepLinkingUtils::Domain::DeepLinkingType;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;

// Checks a push send from start to finish: a test starts the send, runs the engine loop until the
// returned task completes, and then reads the result and the captured Info messages. The fixture
// supplies the same notification to the tests that need one, so the expected log text can be
// written out in full. The text without a link is checked directly through SimulationLogText, with
// no task or loop.
class CloudServicesTest : public AdminTest {
protected:
    Dtos::NotificationAdminDtoRef Notification()
    {
        // The second address holds quotes to bring out the escaping: "2" in the address becomes
        // \"2\" in the logged list. The seconds value 9 shows the padding, logged as 09.
        return std::make_shared<Dtos::NotificationAdminDto>("n-1", Dtos::NotificationAudience::Vip, "Goal!",
            Local(2026, 5, 10, 21, 5, 9), "Five new tips",
            std::vector<std::string> { "https://a/1", "https://b/\"2\"" }, std::nullopt);
    }
};

TEST_F(CloudServicesTest, SendLogsTheNotificationAndSucceeds)
{
    LogCapture log;
    Services::CloudServices service;
    DeepLinkingData link(DeepLinkingType::Matches, "m-42");
    auto task = service.SendCloudPushNotification(Notification(), true, link, {});
    EXPECT_FALSE(task.IsCompleted()) << "waits for the next update step";
    ASSERT_TRUE(Platform::Engine::Engine::RunUntil([&] { return task.IsCompleted(); }, 1.0));
    auto result = task.GetResult();
    EXPECT_TRUE(result.IsSuccess());

    auto entries = log.Messages(LogLevel::Info);
    // An assertion and not an expectation, because entries[0] is read next and would be out of
    // range on an empty list.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0],
        "[SIMULATION] Push Notification Sent:\n"
        "  Id: n-1\n"
        "  Title: Goal!\n"
        "  Message: Five new tips\n"
        "  Audience: Vip\n"
        "  LocalDateTime: 05/10/2026 21:05:09\n"
        "  IsCloudSaved: True\n"
        "  UrlPayloads: [\"https://a/1\",\"https://b/\\\"2\\\"\"]\n"
        "  DeepLinkUrl: " +
            link.Url());
    EXPECT_FALSE(link.Url().empty());
}

TEST_F(CloudServicesTest, LogTextWithoutDeepLinkOrUrl)
{
    auto notification = Notification();
    // An empty list is still logged, as [], whereas a missing link is logged as null.
    notification->SetUrlPayloads({});
    auto text = Services::CloudServices::SimulationLogText(*notification, false, std::nullopt);
    EXPECT_NE(text.find("  IsCloudSaved: False\n  UrlPayloads: []\n  DeepLinkUrl: null"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("DeepLinkUrl: null"));

    // A link whose id was not usable has no URL and adds nothing after the label.
    auto withEmptyLink =
        Services::CloudServices::SimulationLogText(*notification, false, DeepLinkingData(DeepLinkingType::Tickets, ""));
    EXPECT_TRUE(withEmptyLink.ends_with("\n  DeepLinkUrl: ")) << withEmptyLink;
}

TEST_F(CloudServicesTest, CancelledSendFaultsAndLogsNothing)
{
    LogCapture log;
    Services::CloudServices service;
    Platform::Tasks::CancellationTokenSource source;
    auto task = service.SendCloudPushNotification(Notification(), false, std::nullopt, source.Token());
    // The cancel comes after the send has started but before the loop runs. The task is then still
    // waiting for its first update step, so nothing has been logged yet.
    source.Cancel();
    Platform::Engine::Engine::RunUntil([&] { return task.IsCompleted(); }, 1.0);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW((void)task.GetResult(), Platform::Tasks::OperationCanceledException);
    EXPECT_TRUE(log.Messages(LogLevel::Info).empty());
}

TEST_F(CloudServicesTest, SendWithoutNotificationFaultsInsteadOfCrashing)
{
    LogCapture log;
    Services::CloudServices service;
    // The call itself does not throw: the error is kept in the task and appears only at GetResult,
    // which is why EXPECT_THROW wraps that line and not this one.
    auto task = service.SendCloudPushNotification(nullptr, false, std::nullopt, {});
    Platform::Engine::Engine::RunUntil([&] { return task.IsCompleted(); }, 1.0);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW((void)task.GetResult(), std::invalid_argument);
    EXPECT_TRUE(log.Messages(LogLevel::Info).empty());
}
