// End to end through the real stand-ins: a message file dropped into the messaging inbox folder reaches the
// running client as a toast and an inbox row, and tapping the toast opens the match; a later start hands
// its link over the local socket and the running client opens it.

#include "PushTestSupport.h"

#include "client/repository/dtos/MatchClientDto.h"
#include "platform/firebase/messaging/FirebaseMessaging.h"
#include "platform/native/LinkHandoff.h"

#include <future>

using namespace PushTesting;
using ClientApp::Repository::Dtos::MatchClientDto;
using Platform::Firebase::Messaging::FirebaseMessaging;
using Platform::Native::LinkHandoff;

namespace {

// Every case in this fixture starts with the services already running, so anything a case needs in
// the store or the permission setting belongs in SetUp, ahead of StartServices.
class PushEndToEndTest : public PushTest {
protected:
    void SetUp() override
    {
        PushTest::SetUp();
        // The seeded match has the id that the links below end in; without it a link would name a
        // match the store does not hold.
        Seed<Common::Database::Domain::Match>("matches", { StoredMatch(kMatchId, Utc(2026, 3, 20, 19)) });
        AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Allowed);
        StartServices();
    }
};

} // namespace

TEST_F(PushEndToEndTest, AMessageFileBecomesAToastAndAnInboxRowAndTheToastOpensTheMatch)
{
    // The message's time, 08:45, lies before the fixture's fixed clock of 09:00. The same link
    // appears twice: once as deepLinkUrl and once in urlPayloads.
    home->Write(FirebaseMessaging::InboxPath() + "/0001.json", R"({
        "notification": { "title": "Kick-off in 15 minutes", "body": "Arsenal vs Chelsea: three predictions" },
        "data": { "id": "push-1", "isCloudSaved": "True", "utcDateTime": "2026-03-20T08:45:00",
                  "deepLinkUrl": "https://zentor.app/zentor/events/7f1e1a2c-3b4d-4e5f-8a9b-0c1d2e3f4a5b",
                  "urlPayloads": ["https://zentor.app/zentor/events/7f1e1a2c-3b4d-4e5f-8a9b-0c1d2e3f4a5b"],
                  "topic": "/topics/general" } })");
    auto* toast = shell->Alerts()->ViewFor(ClientApp::Alerts::Domain::ClientAlertType::Notification);
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return toast->gameObject()->activeSelf(); }, 10));
    EXPECT_EQ(RowIds(), (std::vector<std::string> { "push-1" }));
    // The message file must be gone once it has been taken in.
    EXPECT_FALSE(std::filesystem::exists(FirebaseMessaging::InboxPath() + "/0001.json"));
    Run(0.3);
    Screenshot("push_toast");

    Tap(toast->gameObject()->Path());
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return !match->received.empty(); }, 10));
    Run(0.5);
    EXPECT_EQ(pages()->CurrentOpenedPage(), FullScreen::MatchPredictions);
    // The first entry of received is the opening caused by the toast. The pointer is asserted
    // before it is used to read the id.
    const auto* shown = ClientApp::ParameterAt<MatchClientDto>(match->received[0], 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Id(), kMatchId);

    // The row's link does the same from the inbox.
    pages()->CloseFullScreen(FullScreen::MatchPredictions);
    Run(0.5);
    // The page was closed first, so the second opening has to come from the row and not from a
    // page still on screen.
    pages()->ShowFullScreen(FullScreen::Notifications);
    Run(0.5);
    auto* row = inbox->DisplayedNotifications().at(0);
    auto* link =
        row->gameObject()->GetComponentInChildren<Common::PushNotifications::Local::NotificationPayloadDisplay>();
    ASSERT_TRUE(link);
    Screenshot("push_row_in_inbox");
    Tap(link->gameObject()->Path());
    // received is never cleared, so the toast's opening and the row's opening add up to 2.
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return match->received.size() == 2; }, 10));
}

TEST_F(PushEndToEndTest, ALaterStartHandsItsLinkToTheRunningClient)
{
    std::string error;
    ASSERT_TRUE(LinkHandoff::StartListening(&error)) << error;
    // HandOff runs on its own thread, which leaves this one free to pump the client while the call
    // is in flight. The link uses the custom scheme here, where the message above used https.
    auto outcome = std::async(std::launch::async,
        [] { return LinkHandoff::HandOff("zentor://open/zentor/events/" + std::string(kMatchId)); });
    // A wait of zero seconds only polls the future, so frames keep running between checks and
    // get() below returns without blocking.
    ASSERT_TRUE(ZentorTests::PumpUntil(
        [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30));
    EXPECT_EQ(outcome.get(), LinkHandoff::Outcome::Delivered);
    // Delivered only covers the handover; the page may open some frames later, hence a second
    // wait.
    ASSERT_TRUE(ZentorTests::PumpUntil([&] { return !match->received.empty(); }, 10));
    Run(0.5);
    EXPECT_EQ(pages()->CurrentOpenedPage(), FullScreen::MatchPredictions);
}
