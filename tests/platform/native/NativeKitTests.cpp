// The native kit's stand-ins the client's ways out use: the mail composer's drafts in the outbox, the stored
// notification permission, the visit of the app's system settings, the store review request and the device
// details.

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/native/AppSettings.h"
#include "platform/native/DeviceInfo.h"
#include "platform/native/MailComposer.h"
#include "platform/native/NotificationPermission.h"
#include "platform/native/Outbox.h"
#include "platform/native/StoreReview.h"
#include "platform/ui/Input.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempHome.h"

#include <filesystem>
#include <optional>

using namespace Platform::Native;
using Platform::Engine::Engine;

namespace {

class NativeKitTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The virtual clock reads 2026-03-14 09:26:00 UTC, the moment the draft's Date header is
        // compared with below.
        Platform::Engine::Time::SetVirtualUtcNow(std::chrono::sys_days { std::chrono::year { 2026 } / 3 / 14 } +
            std::chrono::hours { 9 } + std::chrono::minutes { 26 });
    }

    // Composes a mail and runs one engine step, which is when the queued callback fires. The
    // callback writes to a local by reference, so it has to run within that step. An empty return
    // means that no result came.
    static std::optional<MailComposeResult> ComposeAndWait(MailMessage message)
    {
        std::optional<MailComposeResult> result;
        MailComposer::Compose(std::move(message), [&](MailComposeResult r) { result = r; });
        EXPECT_FALSE(result) << "the result arrives from the queue, never inside the call";
        Engine::Step(1.0 / 60);
        return result;
    }

    // A member of the fixture, so it exists before SetUp runs and goes only after TearDown.
    ZentorTests::TempHome home;
};

} // namespace

TEST_F(NativeKitTest, AComposedMailIsAPlainTextDraftInTheOutbox)
{
    auto result =
        ComposeAndWait({ { "support@zentor.app" }, "Velmor Sports - Issue", "\n\nLine one\nModel: X", false });
    ASSERT_EQ(result, MailComposeResult::Saved);
    // An assertion that ends the test, because the next line indexes the list.
    ASSERT_EQ(MailComposer::Drafts().size(), 1u);
    const std::string& path = MailComposer::Drafts()[0];
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(Outbox::Folder()));
    EXPECT_EQ(std::filesystem::path(path).extension(), ".eml");
    auto text = Platform::Engine::ReadFile(path);
    ASSERT_TRUE(text);
    // Searching backwards from position 0 can only match at the very start, so a result of 0
    // proves that the draft opens with these three headers in this order.
    EXPECT_EQ(text->rfind("To: support@zentor.app\r\nSubject: Velmor Sports - Issue\r\n"
                          "Date: Sat, 14 Mar 2026 09:26:00 +0000\r\n",
                  0),
        0u)
        << *text;
    EXPECT_NE(text->find("Content-Type: text/plain; charset=UTF-8\r\n"), std::string::npos);
    // Each line feed of the body becomes CR LF. Of the four breaks in a row, the first ends the
    // last header, the second is the blank line before the body, and the other two are the body's
    // own leading ones.
    EXPECT_NE(text->find("\r\n\r\n\r\n\r\nLine one\r\nModel: X"), std::string::npos) << *text;

    // A second draft in the same second gets its own file.
    ComposeAndWait({ { "support@zentor.app" }, "Again", "", false });
    // Both drafts carry the same time, so the file name cannot rest on the clock alone.
    ASSERT_EQ(MailComposer::Drafts().size(), 2u);
    EXPECT_NE(MailComposer::Drafts()[0], MailComposer::Drafts()[1]);
}

TEST_F(NativeKitTest, NoTextOfTheMailCanAddAHeader)
{
    // Line breaks in the subject stay inside the subject line.
    ASSERT_EQ(ComposeAndWait({ { "support@zentor.app" }, "Hi\r\nBcc: all@example.com", "body", false }),
        MailComposeResult::Saved);
    auto text = Platform::Engine::ReadFile(MailComposer::Drafts().at(0));
    ASSERT_TRUE(text);
    // CR and LF are each replaced by one space, hence the two spaces after "Hi".
    EXPECT_NE(text->find("Subject: Hi  Bcc: all@example.com\r\n"), std::string::npos) << *text;
    // The word itself is still in the draft; what counts is that it does not begin a line, where
    // it would be read as a header.
    EXPECT_EQ(text->find("\r\nBcc:"), std::string::npos);

    // A recipient that is not one plain address fails the composer and writes nothing.
    const char* refused[] = { "support@zentor.app\r\nBcc: all@example.com", "a@b.c, d@e.f", "Name <a@b.c>", "nobody",
        "@zentor.app", "a@" };
    // In turn: a line break, two addresses in one string, a display name, no @ sign, nothing
    // before the @ and nothing after it.
    for (const char* address : refused) {
        EXPECT_EQ(ComposeAndWait({ { address }, "Hi", "body", false }), MailComposeResult::Failed) << address;
    }
    // The one draft is the accepted mail from the start of the test, so the six refusals added
    // none.
    EXPECT_EQ(MailComposer::Drafts().size(), 1u);
}

TEST_F(NativeKitTest, AScriptedCancelWritesNothingAndCanSendFollowsTheScript)
{
    EXPECT_TRUE(MailComposer::CanSendMail());
    // This only changes what the query answers. The compose below still runs to its scripted
    // result, so asking first is up to the caller.
    MailComposer::SetCanSendMail(false);
    EXPECT_FALSE(MailComposer::CanSendMail());
    MailComposer::ScriptResult(MailComposeResult::Cancelled);
    EXPECT_EQ(ComposeAndWait({ { "support@zentor.app" }, "Hi", "body", false }), MailComposeResult::Cancelled);
    EXPECT_TRUE(MailComposer::Drafts().empty());
    // Not even the folder exists: it is not made until there is a draft to write.
    EXPECT_FALSE(std::filesystem::exists(Outbox::Folder()));

    // Reset drops the scripted answer and brings back the default, which is that mail can be sent.
    Engine::Reset();
    EXPECT_TRUE(MailComposer::CanSendMail());
}

TEST_F(NativeKitTest, TheNotificationPermissionOutlivesTheRunAndADamagedRecordReadsAsNotRequested)
{
    EXPECT_EQ(NotificationPermission::Status(), NotificationPermissionStatus::NotRequested);
    NotificationPermission::SetStatus(NotificationPermissionStatus::Allowed);
    // Reset plays the part of a restart here, so the status read next has to come from the stored
    // record.
    Engine::Reset();
    EXPECT_EQ(NotificationPermission::Status(), NotificationPermissionStatus::Allowed);

    // Valid JSON with a status name that does not exist: the value is checked as well as the
    // syntax.
    home.Write(NotificationPermission::FilePath(), "{\"permission\": \"Maybe\"}");
    Engine::Reset();
    // Capturing starts just before the read, so the single warning counted below belongs to it.
    Platform::Engine::LogCapture capture;
    EXPECT_EQ(NotificationPermission::Status(), NotificationPermissionStatus::NotRequested);
    EXPECT_EQ(capture.Messages(Platform::Engine::LogLevel::Warning).size(), 1u);
}

TEST_F(NativeKitTest, OpeningTheAppSettingsLeavesTheAppAndComesBackWithWhatTheUserChanged)
{
    std::vector<std::string> seen;
    // The handler notes the permission at the moment of each focus change. That shows the order:
    // the app goes to the background with the old status and returns with the new one.
    auto focus = Platform::UI::Input::ApplicationFocusChanged().Connect([&](bool focused) {
        seen.push_back(std::string(focused ? "foreground:" : "background:") +
            std::string(NotificationPermissionStatusName(NotificationPermission::Status())));
    });
    AppSettings::ScriptSettingsVisit({ NotificationPermissionStatus::Allowed });
    AppSettings::OpenAppSettings();
    EXPECT_TRUE(seen.empty()) << "the visit plays out from the queue";
    // The visit is counted at the call, before its focus changes have played.
    EXPECT_EQ(AppSettings::Visits(), 1);
    Engine::Step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string> { "background:NotRequested", "foreground:Allowed" }));

    // Without a script the visit changes nothing.
    Engine::Reset();
    // Only the record is cleared. The handler stays connected across Reset, as the events of the
    // second visit show.
    seen.clear();
    NotificationPermission::SetStatus(NotificationPermissionStatus::Denied);
    AppSettings::OpenAppSettings();
    Engine::Step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string> { "background:Denied", "foreground:Denied" }));
}

TEST_F(NativeKitTest, ReviewRequestsAreRecordedWithTheirConfirmationStep)
{
    StoreReview::RequestReview({ .askConfirmation = false });
    // Without arguments the confirmation step is on, as the second recorded request shows.
    StoreReview::RequestReview();
    ASSERT_EQ(StoreReview::Requests().size(), 2u);
    EXPECT_FALSE(StoreReview::Requests()[0].askConfirmation);
    EXPECT_TRUE(StoreReview::Requests()[1].askConfirmation);
    Engine::Reset();
    EXPECT_TRUE(StoreReview::Requests().empty());
}

TEST_F(NativeKitTest, DeviceDetailsComeFromTheMachineUnlessOverridden)
{
    DeviceDetails machine = DeviceInfo::ReadMachine();
    EXPECT_FALSE(machine.deviceModel.empty());
    EXPECT_NE(machine.operatingSystem.find("Linux"), std::string::npos) << machine.operatingSystem;
    // Zero is a valid reading and stands for a size the machine does not tell.
    EXPECT_GE(machine.graphicsMemorySize, 0);
    EXPECT_EQ(DeviceInfo::deviceModel(), machine.deviceModel);

    // The renderer's figure can only be seen where the machine gives none, so this check depends
    // on where the test runs.
    if (machine.graphicsMemorySize == 0) {
        DeviceInfo::SetRendererMemorySize(512);
        EXPECT_EQ(DeviceInfo::graphicsMemorySize(), 512);
    }
    // An override wins over both the machine's details and the renderer's 512, until Reset removes
    // it.
    DeviceInfo::Override(DeviceDetails { "Pixel 9", "Android OS 15 / API-35", 2048 });
    EXPECT_EQ(DeviceInfo::deviceModel(), "Pixel 9");
    EXPECT_EQ(DeviceInfo::operatingSystem(), "Android OS 15 / API-35");
    EXPECT_EQ(DeviceInfo::graphicsMemorySize(), 2048);
    Engine::Reset();
    EXPECT_EQ(DeviceInfo::deviceModel(), machine.deviceModel);
}
