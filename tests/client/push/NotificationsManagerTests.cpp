// The notifications service in a running client: start-up with and without permission, the permission
// prompt after the notification-request modal (asked once per user action), and the push intake: inbox
// rows, toasts, opened links, data conversions and malformed payloads.

#include "PushTestSupport.h"

#include "client/alerts/ClientAlertsManager.h"
#include "framework/services/notifications/NotificationsEngine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/firebase/messaging/FirebaseMessaging.h"

#include <filesystem>

using namespace PushTesting;
using BrimwoodFramework::Services::Notifications::NotificationsEngine;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Firebase::Messaging::FirebaseMessage;
using Platform::Firebase::Messaging::FirebaseMessaging;
using Platform::Firebase::Messaging::FirebaseNotification;

namespace {

// Drives the service from both ends: messages go in through FirebaseMessaging, and the results are
// read from the inbox rows, the toast, the opened pages, the log and the sent events.
class NotificationsServiceTest : public PushTest {
protected:
    // A set, so the order in which the topics are subscribed does not matter.
    static std::set<std::string> Topics() { return FirebaseMessaging::Subscriptions(); }
    // Builds a message as Firebase would deliver it. By default it arrives while the app is in use
    // and carries data only; opened marks one tapped in the tray, and notification adds the part
    // with its own title and body.
    static FirebaseMessage Message(std::map<std::string, std::string> data, bool opened = false,
        std::optional<FirebaseNotification> notification = std::nullopt)
    {
        FirebaseMessage message;
        message.Data = std::move(data);
        message.NotificationOpened = opened;
        message.Notification = std::move(notification);
        return message;
    }
    static std::string MatchLink() { return "https://zentor.app/zentor/events/" + std::string(kMatchId); }
    // The toast object is the same for every message of a test, so the tests read whether it is
    // active and what it shows, not whether it exists.
    ClientApp::Alerts::Local::ClientAlert* Toast() const
    {
        return shell->Alerts()->ViewFor(ClientApp::Alerts::Domain::ClientAlertType::Notification);
    }
    bool ToastShows() const { return Toast()->gameObject()->activeSelf(); }
    // Needed by the tests that follow a link: the match page opens only if the linked match is
    // stored.
    void SeedMatch()
    {
        Seed<Common::Database::Domain::Match>("matches", { StoredMatch(kMatchId, Utc(2026, 3, 20, 19)) });
    }
};

} // namespace

TEST_F(NotificationsServiceTest, StartUpWithPermissionRegistersBothTopicsClearsTheTrayAndDoesNotPrompt)
{
    AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Allowed);
    // Puts something in the tray before the start, so the empty tray checked below is the work of
    // the start-up.
    AndroidNotificationCenter::SendNotification("Old", "left in the tray", "ZentorLiveChannel");
    LogCapture log;
    StartServices();
    // Exactly one report, and a good one; a second report would make the list longer and fail
    // here.
    EXPECT_EQ(*notificationReports, (std::vector<bool> { true }));
    EXPECT_TRUE(notifications->EventsRegistered());
    EXPECT_EQ(Topics(), (std::set<std::string> { "/topics/general", "/topics/vip" }));
    EXPECT_TRUE(log.Contains("Subscribed to topic: /topics/general"));
    EXPECT_TRUE(log.Contains("Subscribed to topic: /topics/vip"));
    EXPECT_TRUE(AndroidNotificationCenter::DeliveredNotifications().empty());
    // The permission was already given, so there is nothing to ask.
    EXPECT_EQ(AndroidNotificationCenter::PromptCount(), 0);

    // The token is kept and never logged; a second registration changes nothing.
    EXPECT_TRUE(notifications->HasPushNotificationsToken());
    // The token is read from its file to have the real text to search for in the log. The log
    // capture began before the start, so the registration is covered too.
    auto token = Platform::Engine::ReadFile(FirebaseMessaging::TokenFilePath());
    ASSERT_TRUE(token);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.Message.find(*token), std::string::npos);
    notifications->RegisterEvents();
    // A second listener would handle each message twice, with double log lines and toasts.
    EXPECT_EQ(FirebaseMessaging::MessageReceived().ListenerCount(), 1u);
}

TEST_F(NotificationsServiceTest, WithoutPermissionNothingIsAskedUntilTheModalClosesAndOneAnswerCountsOnce)
{
    // The answer comes after 0.3 seconds. That delay keeps the first request pending while the
    // second one arrives, which is the situation under test.
    AndroidNotificationCenter::ScriptPromptAnswer(PermissionStatus::Denied, 0.3);
    LogCapture log;
    StartServices();
    EXPECT_FALSE(notifications->EventsRegistered());
    EXPECT_EQ(AndroidNotificationCenter::PromptCount(), 0);

    // The modal's enable button closes it with the request as its callback; the modal-closed handler then
    // asks again in the same frame. One prompt, one answer, one log line, one event.
    shell->Modals()->ShowModal(ModalName::RequestNotifications);
    Run(0.5);
    ASSERT_TRUE(permissionModal->gameObject()->activeSelf());
    bool closed = false;
    // Two requests come from this one call: the callback makes the first and the service's own
    // modal-closed handler the second. The second must join the pending request instead of opening
    // another prompt.
    shell->Modals()->CloseModal(ModalName::RequestNotifications, [this, &closed] {
        closed = true;
        notifications->ShowNotificationRequest();
    });
    // Both conditions are needed. Before the callback has run no request is pending either, so
    // testing only that would end the wait before anything was asked.
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return closed && !notifications->IsPermissionRequestPending(); }, 10));
    Run(0.5);

    EXPECT_EQ(AndroidNotificationCenter::PromptCount(), 1);
    int answered = 0;
    // The lines are counted, not just looked for, because two answers to one prompt would leave
    // the same line twice.
    for (const auto& entry : log.Entries())
        if (entry.Message.find("Notifications allowed: False") != std::string::npos) ++answered;
    EXPECT_EQ(answered, 1);
    // The flag records that the user was asked, not that they agreed, so it is set after a refusal
    // as well.
    EXPECT_TRUE(NotificationsEngine::IsNativeNotificationRequested());
    auto channels = AndroidNotificationCenter::GetNotificationChannels();
    // The channel is registered in spite of the refusal.
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].Id, "ZentorLiveChannel");
    EXPECT_EQ(channels[0].Name, "Zentor Live Channel");
    EXPECT_EQ(channels[0].Importance, Platform::Notifications::Android::Importance::High);
    // Refused, yet the handlers and topics are set up.
    EXPECT_TRUE(notifications->EventsRegistered());
    EXPECT_EQ(Topics(), (std::set<std::string> { "/topics/general", "/topics/vip" }));
    auto events = SentEvents("NotificationPermission");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["CanReceiveNotifications"], "False");

    // With the flag stored, closing the modal again asks nothing.
    shell->Modals()->ShowModal(ModalName::RequestNotifications);
    Run(0.5);
    // Closed without a callback this time, so only the modal-closed handler could ask, and the
    // stored flag holds it back.
    shell->Modals()->CloseModal(ModalName::RequestNotifications);
    Run(0.5);
    EXPECT_EQ(AndroidNotificationCenter::PromptCount(), 1);
    EXPECT_EQ(SentEvents("NotificationPermission").size(), 1u);
}

TEST_F(NotificationsServiceTest, AForegroundCloudSavedMessageBecomesASeenRowAndAToastThatOpensItsLink)
{
    SeedMatch();
    AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Allowed);
    StartServices();
    // Captured after the start, so the log holds only what the message itself causes.
    LogCapture log;
    // Several rules meet in this message. " tRUE " counts as true, so spaces and letter case are
    // ignored; the title "Goal!" beats "Data title"; the empty notification body falls back to
    // "Data body"; and the payload given twice is kept once.
    FirebaseMessaging::DeliverMessage(
        Message({ { "id", "p1" }, { "title", "Data title" }, { "body", "Data body" }, { "isCloudSaved", " tRUE " },
                    { "deepLinkUrl", MatchLink() }, { "utcDateTime", "2026-03-20T08:30:00Z" },
                    { "urlPayloads", R"(["https://a.example", "https://a.example"])" } },
            false, FirebaseNotification { "Goal!", "" }));

    // The notification part's title wins, the data body fills the empty notification body.
    ASSERT_EQ(RowIds(), (std::vector<std::string> { "p1" }));
    const auto& row = *inbox->DisplayedNotifications()[0]->Data();
    EXPECT_EQ(row.Title(), "Goal!");
    EXPECT_EQ(row.Message(), "Data body");
    // The inbox page is closed, yet the row counts as seen, because the message arrived while the
    // app was in use.
    EXPECT_TRUE(row.IsSeen());
    // The sent time is 08:30 UTC and the row shows 08:30, so the test expects local time without
    // an offset from UTC.
    EXPECT_EQ(row.LocalDateTime().ToString("yyyy-MM-dd HH:mm"), "2026-03-20 08:30");
    EXPECT_EQ(row.UrlPayloads(), (std::vector<std::string> { "https://a.example" }));
    EXPECT_TRUE(log.Contains("A new notification was added!"));
    // The log line shows the values after merging and conversion: "Goal!" and "True", not "Data
    // title" and " tRUE ".
    EXPECT_TRUE(log.Contains(
        "FCM Message received. \nTitle: Goal! \nBody: Data body \nNotification opened: False \nCloud saved: True "
        "\nDeep link url: " +
        MatchLink() + " \nId: p1"));
    EXPECT_EQ(SeenFile(), (std::vector<std::string> { "p1" }));

    // The toast is checked after a short run, not straight after delivery, while the row and the
    // seen file are complete at once.
    Run(0.3);
    ASSERT_TRUE(ToastShows());
    EXPECT_EQ(Toast()->titleText->text(), "Goal!");
    // The tap goes through the toast's scene path as a user's would, so the toast's action is what
    // opens the link.
    Tap(Toast()->gameObject()->Path());
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return !match->received.empty(); }, 10));
    Run(0.5);
    EXPECT_EQ(pages()->CurrentOpenedPage(), FullScreen::MatchPredictions);
    auto events = SentEvents("DeepLinking");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["DeepLinkingSource"], "PushNotifications");
}

TEST_F(NotificationsServiceTest, AMessageOpenedFromTheTrayOpensItsLinkWithoutAToast)
{
    SeedMatch();
    AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Allowed);
    StartServices();
    // Marked as opened, so the user has already tapped it and the link is followed without another
    // tap. The inbox row is still added, and the missing utcDateTime does not prevent that.
    FirebaseMessaging::DeliverMessage(
        Message({ { "id", "p2" }, { "isCloudSaved", "True" }, { "deepLinkUrl", MatchLink() } }, true,
            FirebaseNotification { "Kick-off", "Arsenal vs Chelsea" }));
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return !match->received.empty(); }, 10));
    EXPECT_EQ(RowIds(), (std::vector<std::string> { "p2" }));
    // The same wait after which the foreground test finds its toast, so a toast that was shown
    // would be visible by now.
    Run(0.3);
    EXPECT_FALSE(ToastShows());
}

TEST_F(NotificationsServiceTest, DataConversionsAndMalformedPayloadsNeverLoseTheMessage)
{
    AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Allowed);
    StartServices();
    LogCapture log;

    // Not a boolean: a warning, treated as false, so no row, yet the toast shows (without an action).
    FirebaseMessaging::DeliverMessage(
        Message({ { "id", "p3" }, { "title", "T" }, { "body", "B" }, { "isCloudSaved", "yes" } }));
    EXPECT_TRUE(log.Contains("Failed to convert value 'yes' to type Boolean. Returning default value."));
    // "yes" became false, so the message is not cloud saved and gets no row. The toast does not
    // depend on that value.
    EXPECT_TRUE(RowIds().empty());
    Run(0.3);
    EXPECT_TRUE(ToastShows());
    // The arrow stands for an action, and this message has no deepLinkUrl to open.
    EXPECT_FALSE(Toast()->arrow->activeSelf());

    // Payloads that are not a JSON list of texts are dropped with a warning; the row and toast still come.
    const char* malformed[] = { "[", R"({"a": 1})", R"(["https://ok.example", 3])" };
    int index = 0;
    for (const char* payloads : malformed) {
        std::string id = "bad" + std::to_string(index++);
        // The index has already been raised when the time is built, so bad0 gets 01:00, bad1 02:00
        // and bad2 03:00. Each message is newer than the one before and must land on top, which is
        // what the check of the first row relies on.
        FirebaseMessaging::DeliverMessage(
            Message({ { "id", id }, { "title", "Title " + id }, { "body", "Body" }, { "isCloudSaved", "true" },
                { "urlPayloads", payloads }, { "utcDateTime", "2026-03-20T0" + std::to_string(index) + ":00:00" } }));
        ASSERT_EQ(RowIds().front(), id) << payloads;
    }
    // Row 0 is bad2, the list with the number in it: only the wrong entry is dropped and the good
    // address stays. Row 1 is bad1, whose object gives no payloads at all.
    EXPECT_TRUE(
        inbox->DisplayedNotifications()[0]->Data()->UrlPayloads() == std::vector<std::string> { "https://ok.example" });
    EXPECT_TRUE(inbox->DisplayedNotifications()[1]->Data()->UrlPayloads().empty());
    // One warning for the value 'yes' and one for each of the three malformed payloads.
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 4u);

    // A message without title or body shows no toast and adds no row.
    Run(3);
    FirebaseMessaging::DeliverMessage(
        Message({ { "id", "p4" }, { "isCloudSaved", "true" }, { "title", "Only title" } }));
    Run(0.3);
    // The rows are still bad0, bad1 and bad2. Being cloud saved is not enough for p4, because it
    // has a title but no body.
    EXPECT_EQ(RowIds().size(), 3u);
}

TEST_F(NotificationsServiceTest, ServiceWithoutAnInboxReportsFailedAndGoesOn)
{
    // Must be cleared before the services start, as the start is what is expected to notice it.
    notifications->notificationsOrchestrator = nullptr;
    LogCapture log;
    StartServices();
    // The missing inbox turns the one report into false, and the start returns normally so that
    // the rest of the client can go on.
    EXPECT_EQ(*notificationReports, (std::vector<bool> { false }));
    EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
}

TEST_F(NotificationsServiceTest, ThePermissionChainCallsTheCallerFirstThenStoresTheFlagThenRegistersTheChannel)
{
    // The two statuses take the two ways through the request: NotRequested has to wait for a
    // prompt, DeniedDontAskAgain already holds an answer.
    for (auto status : { PermissionStatus::NotRequested, PermissionStatus::DeniedDontAskAgain }) {
        // The flag and the saved notification state of the previous round would spoil the "no
        // flag" and "no channel" checks. Both are removed before the status is set, so that the
        // new status is not deleted with them.
        Platform::Engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove(AndroidNotificationCenter::StateFilePath());
        AndroidNotificationCenter::SetUserPermissionToPost(status);
        std::vector<std::string> seen;
        bool done = false;
        // The callback notes the state at the moment it runs. Looking at the flag and the channels
        // afterwards could not tell the order, since both are in place by then.
        NotificationsEngine::RequestPermission(
            [&](const std::string& text, bool granted) {
                seen.push_back(text + (granted ? "granted" : "refused"));
                seen.push_back(NotificationsEngine::IsNativeNotificationRequested() ? "flag" : "no flag");
                seen.push_back(AndroidNotificationCenter::GetNotificationChannels().empty() ? "no channel" : "channel");
                done = true;
            },
            { "ZentorLiveChannel", "Zentor Live Channel", "Receive live updates for predictions!" });
        // A status that is already answered calls back at once, without a prompt.
        EXPECT_EQ(done, status != PermissionStatus::NotRequested);
        ASSERT_TRUE(ZentorTests::PumpUntil([&] { return done; }, 5));
        // "no flag" and "no channel" show that the caller hears the answer before either is
        // stored. Code in such a callback must not count on them.
        EXPECT_EQ(seen,
            (std::vector<std::string> {
                status == PermissionStatus::NotRequested ? "granted" : "refused", "no flag", "no channel" }));
        // Both exist after a grant and after a refusal alike, so the result does not decide
        // whether the later steps run.
        EXPECT_TRUE(NotificationsEngine::IsNativeNotificationRequested());
        EXPECT_EQ(AndroidNotificationCenter::GetNotificationChannels().size(), 1u);
    }
}
