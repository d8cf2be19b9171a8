/*
 * Exercises the notification centre through its permission prompt, its channels, its tray and the
 * state file behind them. Tests reach it through the static calls, through a scripted prompt
 * answer, or by writing the state file directly. A PermissionRequest takes effect on construction
 * and its status then follows engine time, so a test must run the engine before it looks for the
 * answer. Engine::Reset stands for the next start of the app.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/notifications/AndroidNotificationCenter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempHome.h"

#include <filesystem>

using namespace Platform::Notifications::Android;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;

namespace {

class NotificationCenterTest : public EngineFixture {
protected:
    ZentorTests::TempHome home;
};

} // namespace

TEST_F(NotificationCenterTest, APromptIsPendingForItsTimeThenStoresItsAnswer)
{
    EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::NotRequested);
    // The answer comes 0.3 seconds after the prompt opens; the 0.35 seconds run below go just past
    // it.
    AndroidNotificationCenter::ScriptPromptAnswer(PermissionStatus::Denied, 0.3);

    // Constructing the request is what opens the prompt; there is no separate call to show it.
    PermissionRequest request;
    // A second request while the prompt shows joins it: one dialog, one answer.
    PermissionRequest joined;
    EXPECT_EQ(AndroidNotificationCenter::PromptCount(), 1);
    EXPECT_EQ(request.Status(), PermissionStatus::RequestPending);
    EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::RequestPending);

    Engine::RunFor(0.35);
    // Both objects change without being asked again, so each follows the shared prompt.
    EXPECT_EQ(request.Status(), PermissionStatus::Denied);
    EXPECT_EQ(joined.Status(), PermissionStatus::Denied);
    EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::Denied);

    // Kept for the next start.
    Engine::Reset();
    EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::Denied);
}

TEST_F(NotificationCenterTest, AnsweredPermissionsNeedNoPrompt)
{
    for (auto status : { PermissionStatus::Allowed, PermissionStatus::DeniedDontAskAgain }) {
        AndroidNotificationCenter::SetUserPermissionToPost(status);
        PermissionRequest request;
        // The status is final straight after construction, with no engine step in between.
        EXPECT_EQ(request.Status(), status);
    }
    EXPECT_EQ(AndroidNotificationCenter::PromptCount(), 0);
}

TEST_F(NotificationCenterTest, AScriptCanChangeThePermissionInTheFileWhileTheAppRuns)
{
    home.Write(AndroidNotificationCenter::StateFilePath(), R"({"permission": "Allowed"})");
    EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::Allowed);
    // No Reset lies between the two writes, so a status read has to look at the file again and not
    // rely on the answer it gave before.
    home.Write(AndroidNotificationCenter::StateFilePath(), R"({"permission": "DeniedDontAskAgain"})");
    EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::DeniedDontAskAgain);
}

TEST_F(NotificationCenterTest, ChannelsAreRegisteredOrUpdatedByIdAndTheTrayIsCleared)
{
    AndroidNotificationChannel channel;
    channel.Id = "Live";
    channel.Name = "Live";
    channel.Importance = Importance::High;
    channel.LockScreenVisibility = LockScreenVisibility::Private;
    AndroidNotificationCenter::RegisterNotificationChannel(channel);
    channel.Description = "Updated";
    // The same id again: the entry is updated in place, so the list below holds one channel with
    // the new description.
    AndroidNotificationCenter::RegisterNotificationChannel(channel);
    AndroidNotificationCenter::RegisterNotificationChannel({}); // no id: refused

    auto channels = AndroidNotificationCenter::GetNotificationChannels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].Description, "Updated");
    EXPECT_EQ(channels[0].Importance, Importance::High);
    EXPECT_EQ(channels[0].LockScreenVisibility, LockScreenVisibility::Private);

    // Ids count up from 1 in sending order.
    EXPECT_EQ(AndroidNotificationCenter::SendNotification("A", "a", "Live"), 1);
    EXPECT_EQ(AndroidNotificationCenter::SendNotification("B", "b", "Live"), 2);
    EXPECT_EQ(AndroidNotificationCenter::DeliveredNotifications().size(), 2u);
    AndroidNotificationCenter::CancelAllDisplayedNotifications();
    EXPECT_TRUE(AndroidNotificationCenter::DeliveredNotifications().empty());
    // Clearing the tray removes notifications only; the channel stays registered.
    EXPECT_EQ(AndroidNotificationCenter::GetNotificationChannels().size(), 1u);
}

TEST_F(NotificationCenterTest, ADamagedFileCountsAsMissingAndIsKeptAsideAtTheNextChange)
{
    LogCapture log;
    std::string path = AndroidNotificationCenter::StateFilePath();
    // Three kinds of damage: broken JSON, an unknown permission name, and a channel without its
    // id.
    for (const char* text : { "{", R"({"permission": "Maybe"})", R"({"channels": [{"name": "no id"}]})" }) {
        home.Write(path, text);
        EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::NotRequested) << text;
    }
    // Setting the permission writes a new state file, and the damaged text is first kept under a
    // name ending in ".damaged".
    AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Allowed);
    EXPECT_EQ(AndroidNotificationCenter::UserPermissionToPost(), PermissionStatus::Allowed);
    // The copy holds the third text, the one in the file when the change came.
    EXPECT_EQ(Platform::Engine::ReadFile(path + ".damaged"), R"({"channels": [{"name": "no id"}]})");
    EXPECT_FALSE(log.Messages(Platform::Engine::LogLevel::Warning).empty());
}
