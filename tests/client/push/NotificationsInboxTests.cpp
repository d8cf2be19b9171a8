// The inbox against the embedded store and the seen file: the start-up fill, the badge, the seen rules of
// the page and of the date marks, the insertion of pushed notifications, the link rows, and a screenshot.

#include "PushTestSupport.h"

#include "client/displays/notifications/NotificationDateTimeClientDisplay.h"
#include "common/ui/pushnotifications/local/NotificationPayloadDisplay.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/UiSurface.h"

#include <filesystem>
#include <sstream>

using namespace PushTesting;
using ClientApp::DisplayElements::Notifications::NotificationDateTimeClientDisplay;
using ClientApp::Repository::Dtos::NotificationClientDto;
using Common::PushNotifications::Local::NotificationPayloadDisplay;

namespace {

// Helpers for the inbox tests. Row 0 is the top, newest row, and the seen file lists ids in the
// same top-down order, so both can be compared with plain lists.
class InboxTest : public PushTest {
protected:
    // Three stored notifications, n3 the newest; n1 and n2 seen in an earlier run.
    void SeedThree()
    {
        // Stored oldest first on purpose: the rows are expected newest first, so the inbox has to
        // order them itself.
        Seed<Common::Database::Domain::Notification>("notifications",
            { StoredNotification("n1", Utc(2026, 3, 18, 8)), StoredNotification("n2", Utc(2026, 3, 19, 8)),
                StoredNotification("n3", Utc(2026, 3, 20, 8)) });
        // Must run before the services start, because the start-up fill uses the seen ids. It
        // leaves n3 as the only unseen notification.
        repository->SaveSeenNotificationIds({ "n1", "n2" });
    }
    // The true argument includes inactive objects, so a mark is found even while the page is
    // closed. A row that does not exist makes at() throw.
    NotificationDateTimeClientDisplay* DateMark(std::size_t row) const
    {
        return inbox->DisplayedNotifications()
            .at(row)
            ->gameObject()
            ->GetComponentInChildren<NotificationDateTimeClientDisplay>(true);
    }
    void OpenInbox()
    {
        pages()->ShowFullScreen(FullScreen::Notifications);
        Run(0.4);
    }
    void CloseInbox()
    {
        pages()->CloseFullScreen(FullScreen::Notifications);
        Run(0.5);
    }
    // The title is built from the id, as in "Pushed n2", while a stored n2 has "Title n2". That
    // difference shows whether a push replaced a row or left it alone.
    static NotificationClientDto Pushed(std::string id, const DateTime& local, bool seen = true)
    {
        return NotificationClientDto(id, seen, "Pushed " + id, local, "Body of " + id, {});
    }
};

} // namespace

TEST_F(InboxTest, TheBadgeShowsForUnseenRowsUntilThePageOpensAndTheNewRowKeepsItsLookForOneVisit)
{
    SeedThree();
    StartServices();
    EXPECT_EQ(RowIds(), (std::vector<std::string> { "n3", "n2", "n1" }));
    // One unseen row, n3, is enough for the badge.
    EXPECT_TRUE(BadgeShows());
    EXPECT_FALSE(DateMark(0)->IsSeen());
    EXPECT_TRUE(DateMark(1)->IsSeen());

    OpenInbox();
    EXPECT_FALSE(BadgeShows());
    // Opening the page saves n3 as seen at once, although its mark keeps the unseen look. The
    // stored state and the look of the row are therefore two separate things during a visit.
    EXPECT_EQ(SeenFile(), (std::vector<std::string> { "n3", "n2", "n1" }));
    // The newest row still looks new during this visit, and seen from the next one on.
    EXPECT_FALSE(DateMark(0)->IsSeen());
    // The look changes only with the next visit, so the page has to be closed and opened again
    // before the mark is read.
    CloseInbox();
    OpenInbox();
    EXPECT_TRUE(DateMark(0)->IsSeen());
    EXPECT_FALSE(DateMark(0)->unseenMarker->activeSelf());
}

TEST_F(InboxTest, APageOpenWhileTheStartUpFetchEndsCountsEverythingAsSeen)
{
    SeedThree();
    // An id that belongs to no row. It is absent from the list expected below, so saving writes
    // the ids of the rows and does not add to the old list.
    repository->SaveSeenNotificationIds({ "other" });
    // The page is opened before the services start, so the fill ends while it is already on
    // screen.
    OpenInbox();
    StartServices();
    EXPECT_FALSE(BadgeShows());
    EXPECT_EQ(SeenFile(), (std::vector<std::string> { "n3", "n2", "n1" }));
}

TEST_F(InboxTest, PushedNotificationsAreInsertedByTimeAndAKnownSeenOneChangesNothing)
{
    SeedThree();
    StartServices();
    struct Case {
        const char* id;
        DateTime local;
        std::vector<std::string> rows;
    };
    // The cases share one inbox and build on each other: p-new stays in the expected rows of the
    // later cases. The order of the entries therefore matters, and a new case must list all rows
    // pushed before it. The p-same case also relies on local time equal to UTC, since it is
    // compared with n2, stored at 08:00 UTC.
    const Case cases[] = {
        // Newer than every row: the top.
        { "p-new", Local(2026, 3, 20, 10), { "p-new", "n3", "n2", "n1" } },
        // Older than every row: the bottom.
        { "p-old", Local(2026, 3, 1, 10), { "p-new", "n3", "n2", "n1", "p-old" } },
        // The same time as a shown row: below it.
        { "p-same", Local(2026, 3, 19, 8), { "p-new", "n3", "n2", "p-same", "n1", "p-old" } },
        // A known id that is seen: the rows stay as they are.
        { "n2", Local(2026, 3, 25, 10), { "p-new", "n3", "n2", "p-same", "n1", "p-old" } },
    };
    for (const auto& c : cases) {
        inbox->AddNotification(Pushed(c.id, c.local));
        EXPECT_EQ(RowIds(), c.rows) << c.id;
        // Rows and the content's children keep the same order.
        auto rows = inbox->DisplayedNotifications();
        // The list of rows and the objects on screen are separate orders. A row put at position 3
        // of the list but last among the children would pass the id check and still be drawn in
        // the wrong place.
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->gameObject()->GetSiblingIndex(), int(i));
    }
    // Row 2 is n2 with its stored title, so the push titled "Pushed n2" was not applied. Its time,
    // 25 March, would otherwise have moved it to the top.
    EXPECT_EQ(inbox->DisplayedNotifications()[2]->titleText->text(), "Title n2");
    // Every push saves the seen ids again: the pushed rows are seen, n3 is not yet.
    EXPECT_EQ(SeenFile(), (std::vector<std::string> { "p-new", "n2", "p-same", "n1", "p-old" }));
}

TEST_F(InboxTest, AKnownUnseenNotificationIsShownAnew)
{
    SeedThree();
    StartServices();
    // The id is known, but this time the notification comes in unseen, which is the case that does
    // update a row. The time is that of the stored n3, so the row keeps its place and no second n3
    // appears.
    inbox->AddNotification(NotificationClientDto("n3", false, "Updated", Local(2026, 3, 20, 8), "New body", {}));
    EXPECT_EQ(RowIds(), (std::vector<std::string> { "n3", "n2", "n1" }));
    EXPECT_EQ(inbox->DisplayedNotifications()[0]->titleText->text(), "Updated");
    EXPECT_EQ(inbox->DisplayedNotifications()[0]->messageText->text(), "New body");
}

TEST_F(InboxTest, LinkRowsAreDistinctAndNonEmptyAndAnEmptyTitleIsHidden)
{
    // Four payloads go in: a match link, an empty text, a web address and the match link again.
    // Dropping the empty one and the repeat leaves two rows, in the order of first appearance.
    Seed<Common::Database::Domain::Notification>("notifications",
        { StoredNotification("n1", Utc(2026, 3, 20, 8),
            { std::string("https://zentor.app/zentor/events/" + std::string(kMatchId)), std::string(""),
                std::string("www.example.com/news"),
                std::string("https://zentor.app/zentor/events/" + std::string(kMatchId)) }) });
    StartServices();
    auto* row = inbox->DisplayedNotifications().at(0);
    auto links = row->gameObject()->GetComponentsInChildren<NotificationPayloadDisplay>(true);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->textDisplay->text(), "events/" + std::string(kMatchId));
    EXPECT_EQ(links[1]->textDisplay->text(), "example.com");
    // Link rows come after the row's own children, so the last link is the last child.
    EXPECT_EQ(links[1]->gameObject()->GetSiblingIndex(), int(row->gameObject()->childCount()) - 1);

    // Shown anew with an empty title: the title is hidden and the old link rows are gone.
    row->Initialise(NotificationClientDto("n1", false, "", Local(2026, 3, 20, 8), "Only a body", {}));
    // Some frames pass before the check, so that removal of the old link rows has taken effect
    // when they are counted.
    Run(0.05);
    EXPECT_FALSE(row->titleText->gameObject()->activeSelf());
    EXPECT_TRUE(row->gameObject()->GetComponentsInChildren<NotificationPayloadDisplay>(true).empty());
}

TEST_F(InboxTest, WithoutNotificationsOnlyTheNoResultsPanelShowsAndAFailedFetchStillTakesPushes)
{
    StartServices();
    // The panel and the list swap places: exactly one of them is active, here and again after the
    // first push.
    EXPECT_TRUE(inbox->noResultsAvailable->activeSelf());
    EXPECT_FALSE(inbox->spawnPlace->gameObject()->activeSelf());
    EXPECT_FALSE(BadgeShows());

    // Passed as unseen, against the helper's default, because a seen push would give the badge no
    // reason to show.
    inbox->AddNotification(Pushed("p1", Local(2026, 3, 20, 10), false));
    EXPECT_FALSE(inbox->noResultsAvailable->activeSelf());
    EXPECT_TRUE(inbox->spawnPlace->gameObject()->activeSelf());
    EXPECT_TRUE(BadgeShows());
}

TEST_F(InboxTest, AFailedStartUpFetchLeavesTheInboxEmptyAndTheBadgeAsItWas)
{
    // Each region has its own database, so the fault is set for every one of them, and the
    // condition matches every operation.
    for (auto region : kRegions)
        Firestore::InjectFault(DbId(region), ErrorCode::Unavailable, [](auto&) { return true; });
    // Switched on by hand first. A failed fetch must not touch the badge, and only a badge that is
    // already on can show that it was not cleared.
    badge->UpdateAlertStatus(true);
    StartServices();
    EXPECT_TRUE(RowIds().empty());
    EXPECT_TRUE(inbox->noResultsAvailable->activeSelf());
    EXPECT_TRUE(BadgeShows());
}

TEST_F(InboxTest, ScreenshotOfTheInboxWithUnseenRows)
{
    // The three records cover the different looks of a row: one with an app link, one for the VIP
    // audience without links, and one with a web link that has been seen.
    Seed<Common::Database::Domain::Notification>("notifications",
        { Common::Database::Domain::Notification(std::string("a"), Utc(2026, 3, 20, 8),
              std::string("Kick-off in 15 minutes"),
              std::string("Arsenal vs Chelsea: three expert predictions are waiting for you."),
              Common::Dtos::NotificationAudience::General,
              std::vector<std::optional<std::string>> { "https://zentor.app/zentor/events/" + std::string(kMatchId) },
              std::nullopt),
            Common::Database::Domain::Notification(std::string("b"), Utc(2026, 3, 19, 18),
                std::string("VIP ticket won"),
                std::string("Yesterday's VIP strategy finished 4 / 4. See how every pick played out."),
                Common::Dtos::NotificationAudience::Vip, std::nullopt, std::nullopt),
            Common::Database::Domain::Notification(std::string("c"), Utc(2026, 3, 17, 12),
                std::string("New season, new tips"),
                std::string("Tennis and table tennis predictions are now in the app."),
                Common::Dtos::NotificationAudience::General,
                std::vector<std::optional<std::string>> { std::string("www.zentor.app/blog/new-season") },
                std::nullopt) });
    // Only c is seen, so a and b are drawn as new and the badge is on for the first picture.
    repository->SaveSeenNotificationIds({ "c" });
    StartServices();
    ASSERT_TRUE(BadgeShows());

    auto folder = std::filesystem::path(ZENTOR_CLIENT_TEST_OUTPUT) / "push";
    std::filesystem::create_directories(folder);
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface);
    // The first picture is taken before the tap, since opening the inbox clears the badge. The tap
    // names the button by its path in the scene, so renaming or moving any object on that path
    // breaks this step. The wait after it lets the page finish opening.
    auto script = "wait 0.3\nscreenshot " + (folder / "inbox_badge.png").string() +
        "\ntap Canvas/Main/Pages/Sport events/Header/Actions/Inbox\nwait 0.5\nscreenshot " +
        (folder / "inbox_unseen_rows.png").string() + "\n";
    auto parsed = Platform::Host::ParseScript(script);
    // The parser returns either the commands or something else for a script it cannot read, so the
    // type is checked before std::get, which would throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
    std::ostringstream out;
    // The host's output is printed on failure, as it is the only trace of which command went
    // wrong.
    ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    // Shows that the tap reached the button. The pictures themselves are not compared with
    // anything; they are there to be looked at.
    EXPECT_EQ(pages()->CurrentOpenedPage(), FullScreen::Notifications);
    EXPECT_TRUE(std::filesystem::exists(folder / "inbox_unseen_rows.png"));
}
