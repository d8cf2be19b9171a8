// The notifications page: the list's start, downloads (forced or not, failing or not), rows, search and
// deletion; the composer's new and edit states, its validation, storing and pushing; and screenshots of the
// page. Reads and writes go to the real controller over the cloud stand-in on a temporary folder, through a
// recorder that writes each call down and can fail any of them.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/AdminController.h"
#include "admin/screens/pages/notifications/NotificationsPagePrefab.h"
#include "platform/render/Image.h"
#include "platform/ui/InputField.h"


using namespace AdminApp::Pages::Custom::Notifications;
using AdminApp::Controller::Dtos::NotificationAdminDto;
using AdminApp::Shell::AdminAlertType;
using AdminApp::Shell::AdminPageName;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using Common::Dtos::NotificationAudience;

namespace {

// Passes the page's notification calls on to the shared controller source while the tests watch
// and steer them. A call is first noted as text in `calls`, then answered with the matching
// failure if one is set, and only otherwise forwarded, so a forced failure leaves the controller's
// data untouched. The fixture seeds three notifications, builds the scene on this source and
// offers helpers that wait for tasks and read the rows and the form. Tests clear `calls` just
// before the step they check, so the expected lists hold that step alone.
class RecordingSource : public IAdminNotificationsSource {
public:
    Platform::Tasks::Task<Result<>> CleanNotificationsAsync() override
    {
        calls.push_back("clean");
        if (failClean) co_return Result<>::Failure(*failClean);
        co_return co_await inner().CleanNotificationsAsync();
    }
    Platform::Tasks::Task<Result<std::vector<NotificationAdminDtoRef>>> GetNotificationsAsync(
        std::int32_t count, bool forceUpdate) override
    {
        // The text carries the count and the force flag, so one string comparison checks both: a
        // forced download of 25 reads "get 25 forced", a plain one "get 25".
        calls.push_back("get " + std::to_string(count) + (forceUpdate ? " forced" : ""));
        if (failGet) co_return Result<std::vector<NotificationAdminDtoRef>>::Failure(*failGet);
        co_return co_await inner().GetNotificationsAsync(count, forceUpdate);
    }
    Platform::Tasks::Task<Result<>> DeleteNotificationAsync(std::string id) override
    {
        calls.push_back("delete " + id);
        if (failDelete) co_return Result<>::Failure(*failDelete);
        co_return co_await inner().DeleteNotificationAsync(id);
    }
    Platform::Tasks::Task<Result<>> AddOrUpdateNotificationAsync(NotificationAdminDtoRef notification) override
    {
        calls.push_back("store " + notification->Title());
        // Kept before the failure check, so `stored` also holds notifications whose storing was
        // made to fail. It shows what the page handed over, not what the controller accepted.
        stored.push_back(notification);
        if (failStore) co_return Result<>::Failure(*failStore);
        co_return co_await inner().AddOrUpdateNotificationAsync(notification);
    }
    Platform::Tasks::Task<Result<>> SendCloudPushNotification(NotificationAdminDtoRef notification, bool isCloudSaved,
        std::optional<Common::DeepLinkingUtils::Domain::DeepLinkingData> deepLinkingData) override
    {
        // The text ends in " with link" only when deep-link data is passed. The composer's pushes
        // are expected without it even when the form has links, since those travel in the
        // notification's `UrlPayloads`.
        calls.push_back("push " + notification->Title() + (isCloudSaved ? " saved" : " not saved") +
            (deepLinkingData ? " with link" : ""));
        pushed.push_back(notification);
        if (failPush) co_return Result<>::Failure(*failPush);
        co_return co_await inner().SendCloudPushNotification(notification, isCloudSaved, deepLinkingData);
    }

    // Static and not recorded: tests seed, delete and read back through it without adding to
    // `calls` and without meeting a forced failure.
    static IAdminNotificationsSource& inner() { return ControllerNotificationsSource::Shared(); }

    std::vector<std::string> calls;
    std::vector<NotificationAdminDtoRef> stored;
    std::vector<NotificationAdminDtoRef> pushed;
    // A failure stays set until it is reset, so it hits repeated calls of its method. A test that
    // wants the next attempt to succeed has to reset it first.
    std::optional<Error> failClean, failGet, failDelete, failStore, failPush;
};

// Takes the title and message side by side and the audience after them, while the constructor
// wants id, audience, title, time, message. Keep that reordering in mind when editing either list.
NotificationAdminDtoRef Notification(const char* id, const char* title, const char* message,
    NotificationAudience audience, const AdminScreensTest::DateTime& time, std::vector<std::string> urls = {},
    NotificationAdminDto::MetadataMap metadata = {})
{
    return std::make_shared<NotificationAdminDto>(id, audience, title, time, message, urls, metadata);
}

class NotificationsPageTest : public AdminScreensTest {
protected:
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        // Stored out of time order on purpose for the checks: by time the order is n2 (12 March),
        // n3 (11 March), n1 (10 March). n2 has no message and an empty link between two real ones,
        // n3 has no title but carries metadata; the row, search and edit tests rely on these gaps.
        seeded = {
            Notification("n1", "Weekend tips", "Five picks for Saturday", NotificationAudience::General,
                Local(2025, 3, 10, 9)),
            Notification("n2", "VIP double", "", NotificationAudience::Vip, Local(2025, 3, 12, 8),
                { "https://zentor.app/strategies/t1", "", "https://example.com/blog" }),
            Notification("n3", "", "Tennis tonight: three new predictions", NotificationAudience::General,
                Local(2025, 3, 11, 20), {}, { { "SportType", "Tennis" }, { "MatchesCount", "3" } }),
        };
        // Seeding goes around the recorder and comes before the scene is built, so `calls` starts
        // empty and the page's first download already finds the three notifications.
        for (auto& notification : seeded) Await(RecordingSource::inner().AddOrUpdateNotificationAsync(notification));

        AdminApp::Shell::AdminSceneOptions options;
        // The page opens first, so no other page's start runs beside it.
        options.defaultPage = AdminPageName::Notifications;
        // The page gets the address of the fixture's own member, so a failure set in the middle of
        // a test takes effect on the page's next call.
        options.notificationsSource = &source;
        Build(options);
    }

    // For steps that must succeed. A failed assertion here returns from this helper only, and the
    // calling test runs on with the failure noted.
    template <class Task>
    void Await(Task task)
    {
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.GetResult().IsSuccess());
    }
    // Waits like `Await` but leaves the result unchecked, because it also serves the tests where
    // the task is meant to fail. The extra frame lets the interface take in the outcome before it
    // is read.
    template <class Task>
    void Finish(Task task)
    {
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        Frame();
    }
    // For work started by a click or a page change, where there is no task to hold. The first
    // frame gives that work the chance to raise the loading overlay; without it the wait could end
    // before anything has begun.
    void Settle()
    {
        Frame();
        ASSERT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
        Frame();
    }
    // Opens the main UI as a sign-in does and waits until the page, the first one shown, has started (clean-up
    // and first download).
    void ShowPage()
    {
        scene.login->gameObject()->SetActive(false);
        scene.mainUI->SetActive(true);
        Frame(2);
        // Both conditions are needed: the overlay can also be down before the start has begun, and
        // `isInitialised` alone does not tell that the download has ended.
        ASSERT_TRUE(Pump([&] { return List()->isInitialised && !scene.loading->IsLoading(); }));
        Frame();
    }

    AvailableAdminNotifications* List() const { return scene.notifications->list.Get(); }
    PushNotificationComposer* Composer() const { return scene.notifications->composer.Get(); }
    // Collects the rows afresh from the spawn parent's children at each call, passing over
    // children that are not rows and rows already destroyed but still attached. The pointers are
    // borrowed, so fetch them again after a step that removes or rebuilds rows.
    std::vector<NotificationAdminDisplay*> Rows() const
    {
        std::vector<NotificationAdminDisplay*> rows;
        for (auto& child : List()->spawnPlacement->children())
            if (auto* row = child->GetComponent<NotificationAdminDisplay>(); row && !child->IsDestroyed())
                rows.push_back(row);
        return rows;
    }
    // The Ids of the rows in their order on screen; hidden ones in brackets.
    std::string RowIds() const
    {
        // A list filtered down to n2 reads "n2 (n3) (n1)", so a single comparison covers order,
        // presence and visibility. An empty list gives an empty string.
        std::string text;
        for (auto* row : Rows()) {
            if (!text.empty()) text += " ";
            text += row->gameObject()->activeSelf() ? row->Id() : "(" + row->Id() + ")";
        }
        return text;
    }
    // Finds hidden rows too and returns null for an unknown Id. Most tests use the result
    // directly, so they depend on the row being listed at that moment.
    NotificationAdminDisplay* Row(const std::string& id) const
    {
        for (auto* row : Rows())
            if (row->Id() == id) return row;
        return nullptr;
    }
    // Replaces the whole text of the field at once; it does not append to what is there or send
    // single key strokes.
    static void Type(const Platform::Engine::Ref<Platform::UI::InputField>& field, const std::string& text)
    {
        field->SetText(text);
    }
    // Reads the link rows of the form, empty ones included. For n2 this gives three entries,
    // although its row in the list shows only two chips.
    std::vector<std::string> Links() const
    {
        std::vector<std::string> links;
        for (auto* row : Composer()->PayloadRows()) links.push_back(row->PayloadUrl());
        return links;
    }
    // Title and body are replaced but links are added to those already in the form. Start from an
    // emptied form when the exact set of links matters.
    void Compose(const std::string& title, const std::string& body, std::vector<std::string> links = {})
    {
        Type(Composer()->titleInputField, title);
        Type(Composer()->bodyInputField, body);
        for (auto& link : links) Composer()->AddPayloadRow(link);
    }
    // Calls the composer's method instead of clicking the button, which gives a task to wait for.
    // The result is not checked, since refused and failing sends come through here as well.
    void Send() { Finish(Composer()->AddOrUpdateNotificationAsync()); }

    RecordingSource source;
    std::vector<NotificationAdminDtoRef> seeded;
};

} // namespace

// The list ----------------------------------------------------------------------------------------------------

TEST_F(NotificationsPageTest, TheFirstShowingCleansUpAndDownloadsNewestFirst)
{
    ShowPage();
    // The order matters as well as the content: the clean-up comes before the download, and the
    // first download is not forced.
    EXPECT_EQ(source.calls, (std::vector<std::string> { "clean", "get 25" }));
    EXPECT_EQ(RowIds(), "n2 n3 n1");
    auto toast = ToastOf(AdminAlertType::Success);
    EXPECT_TRUE(toast.showing);
    EXPECT_EQ(toast.title, "Notifications downloaded!");
    EXPECT_FALSE(scene.loading->IsLoading());
    EXPECT_FALSE(List()->emptyState->activeSelf());

    scene.navigation->OpenPage(AdminPageName::Statistics);
    Settle();
    // Cleared once the other page has settled, so what is recorded afterwards belongs to the
    // second showing alone.
    source.calls.clear();
    scene.navigation->OpenPage(AdminPageName::Notifications);
    Settle();
    EXPECT_EQ(source.calls, (std::vector<std::string> { "get 25" })) << "a later showing downloads again, no clean-up";
    EXPECT_EQ(RowIds(), "n2 n3 n1");
}

TEST_F(NotificationsPageTest, AFailedCleanUpIsShownAndTheStartGoesOn)
{
    // Has to be set before the page is shown, because the clean-up runs as part of the page's
    // start.
    source.failClean = Error("CleanNotificationsAsync failed with exception!", "disk full");
    ShowPage();
    EXPECT_EQ(source.calls, (std::vector<std::string> { "clean", "get 25" }));
    // The toast is looked up by its type, as the download that follows the failed clean-up
    // succeeds and reports that with a success toast of its own.
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "CleanNotificationsAsync failed with exception!");
    EXPECT_EQ(RowIds(), "n2 n3 n1");
}

TEST_F(NotificationsPageTest, RowsShowTheNotificationTheAudienceAndOneChipPerLink)
{
    ShowPage();
    using Platform::Engine::Color;
    struct Case {
        const char* id;
        bool titleShown;
        bool messageShown;
        const char* date;
        const char* audience;
        Color text;
        Color badge;
        std::vector<std::string> chips;
    };
    // An empty text hides its label: n2 has no message and n3 no title. n2 is stored with three
    // links but expects two chips, because the empty one in the middle is skipped. The VIP badge
    // is the only one with dark text on a bright ground.
    const Case cases[] = {
        { "n1", true, true, "10 Mar", "General", Color::white, Color::FromBytes(0x24, 0x23, 0x27), {} },
        { "n2", true, false, "12 Mar", "Vip", Color::FromBytes(0x0D, 0x0D, 0x0D), Color::FromBytes(0xFF, 0xC4, 0x4B),
            { "https://zentor.app/strategies/t1", "https://example.com/blog" } },
        { "n3", false, true, "11 Mar", "General", Color::white, Color::FromBytes(0x24, 0x23, 0x27), {} },
    };
    for (const Case& c : cases) {
        auto* row = Row(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->titleText->gameObject()->activeSelf(), c.titleShown) << c.id;
        EXPECT_EQ(row->messageText->gameObject()->activeSelf(), c.messageShown) << c.id;
        EXPECT_EQ(row->dateTimeText->text(), c.date) << c.id;
        EXPECT_EQ(row->audienceText->text(), c.audience) << c.id;
        // Colours are compared as 32-bit values, so tiny differences between the floating-point
        // channels do not count.
        EXPECT_EQ(row->audienceText->color().ToColor32(), c.text.ToColor32()) << c.id;
        EXPECT_EQ(row->audienceImage->color().ToColor32(), c.badge.ToColor32()) << c.id;
        // The edit button sits in a container for the buttons, and that container sits in the
        // footer together with the chips, hence two steps up.
        auto* footer = row->editButton->gameObject()->parent()->parent();
        std::vector<std::string> chips;
        for (auto* chip : footer->GetComponentsInChildren<Common::PushNotifications::Local::NotificationPayloadDisplay>(true))
            chips.push_back(chip->UrlPayload());
        EXPECT_EQ(chips, c.chips) << c.id << ": one chip per non-empty link";
        // The chips are made when the row is filled, so they have to be placed ahead of the button
        // container; it must remain the footer's last child.
        EXPECT_EQ(footer->GetChild(footer->childCount() - 1), row->editButton->gameObject()->parent())
            << c.id << ": the buttons stay after the chips";
    }

    // Filling a row again replaces its chips instead of adding to them.
    Row("n2")->Initialise(Row("n2")->Data());
    auto* footer = Row("n2")->editButton->gameObject()->parent()->parent();
    // Gives the old chips a frame to go away before the count. If they were kept, n2 would show
    // four chips instead of two.
    Frame();
    EXPECT_EQ(footer->GetComponentsInChildren<Common::PushNotifications::Local::NotificationPayloadDisplay>(true).size(), 2u);
}

TEST_F(NotificationsPageTest, TheForceButtonAsksOnlyWhenRowsAreShown)
{
    ShowPage();
    source.calls.clear();
    List()->forceDownloadButton->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->titleText->text(), "Are you sure?");
    EXPECT_EQ(scene.popups->descriptionText->text(),
        "You will download all the notifications again. A maximum of 25 will be displayed.");
    // Checked between the click and the confirmation; a download started by the click itself would
    // already have left an entry.
    EXPECT_TRUE(source.calls.empty()) << "nothing runs before the confirmation";
    scene.popups->confirmButton->TriggerClickEvent();
    Settle();
    EXPECT_EQ(source.calls, (std::vector<std::string> { "get 25 forced" }));

    // With no rows the download starts at once.
    for (auto& notification : seeded) Await(RecordingSource::inner().DeleteNotificationAsync(notification->Id()));
    // The deletions went straight to the controller, so the list still shows its three rows and
    // this click asks once more. Only the download after the confirmation empties the list, which
    // prepares the click without a question below.
    List()->forceDownloadButton->TriggerClickEvent();
    scene.popups->confirmButton->TriggerClickEvent();
    Settle();
    EXPECT_EQ(RowIds(), "");
    EXPECT_TRUE(List()->emptyState->activeSelf());
    source.calls.clear();
    List()->forceDownloadButton->TriggerClickEvent();
    // Checked right after the click, before a frame has passed, so a popup opened by the click
    // would be caught.
    EXPECT_FALSE(scene.popups->IsShowing());
    Settle();
    EXPECT_EQ(source.calls, (std::vector<std::string> { "get 25 forced" }));
}

TEST_F(NotificationsPageTest, AFailedDownloadKeepsTheRowsAndAConnectionFailureStopsItBeforeTheRead)
{
    ShowPage();
    struct Case {
        const char* name;
        bool force;
        bool offline;
        const char* warning;
        std::vector<std::string> calls;
    };
    // The first two cases fail in the read and so record a call; the last two expect no call at
    // all. Forcing changes the recorded text but neither the warning nor the rows that stay.
    const Case cases[] = {
        { "read fails", false, false, "GetNotificationsAsync had an exception.", { "get 25" } },
        { "forced read fails", true, false, "GetNotificationsAsync had an exception.", { "get 25 forced" } },
        { "offline", false, true, "No connection!", {} },
        { "offline, forced", true, true, "No connection!", {} },
    };
    for (const Case& c : cases) {
        source.calls.clear();
        // Set for the offline cases too. Should the read be reached despite the missing
        // connection, its own warning would appear in place of "No connection!" and the case would
        // fail.
        source.failGet = Error("GetNotificationsAsync had an exception.", "unavailable");
        if (c.offline) Offline();
        // Called directly, because the force button would first ask for confirmation while rows
        // are shown.
        Finish(List()->DownloadNotifications(c.force));
        EXPECT_EQ(source.calls, c.calls) << c.name;
        EXPECT_EQ(RowIds(), "n2 n3 n1") << c.name;
        EXPECT_FALSE(scene.loading->IsLoading()) << c.name;
        EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, c.warning) << c.name;
        // The override is static and outlasts the pass through the loop, so the connection is put
        // back before the next case.
        Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
    }
}

TEST_F(NotificationsPageTest, TheSearchMatchesTitleMessageAudienceAndLinks)
{
    ShowPage();
    struct Case {
        const char* search;
        const char* rows;
    };
    // The words are looked for separately, in any order and without regard to case, and all must
    // be found in the same notification. "general tennis" keeps n3, whose audience gives one word
    // and whose message the other. "weekend vip" keeps none, since the words belong to n1 and n2.
    // Blanks alone count as no search.
    const Case cases[] = {
        { "", "n2 n3 n1" },
        // A part of "Vip" keeps every notification for the VIP audience.
        { "vi", "n2 (n3) (n1)" },
        { "general tennis", "(n2) n3 (n1)" },
        { "example.com", "n2 (n3) (n1)" },
        { "SATURDAY picks", "(n2) (n3) n1" },
        { "weekend vip", "(n2) (n3) (n1)" },
        { "  ", "n2 n3 n1" },
    };
    auto* field = List()->searchFilter->gameObject()->GetComponent<Platform::UI::InputField>();
    for (const Case& c : cases) {
        field->SetText(c.search);
        EXPECT_EQ(RowIds(), c.rows) << "\"" << c.search << "\"";
    }
    // The filter is left in the field while the list downloads again; the new result has to be
    // filtered before it is shown, or n1 and n2 would reappear.
    field->SetText("tennis");
    Finish(List()->DownloadNotifications(false));
    EXPECT_EQ(RowIds(), "(n2) n3 (n1)") << "a download applies the search again";
}

TEST_F(NotificationsPageTest, RemovingARowAsksThenDeletesAndLeavesTheComposerWhenItWasBeingEdited)
{
    ShowPage();
    // Opens n3 in the composer first, so that deleting it also shows what happens to a form whose
    // notification is gone.
    Row("n3")->editButton->TriggerClickEvent();
    ASSERT_TRUE(Composer()->inEditMode);

    source.calls.clear();
    Row("n3")->removeButton->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->titleText->text(), "Are you sure?");
    EXPECT_EQ(scene.popups->descriptionText->text(), std::string(NotificationAdminDisplay::RemoveDescription));
    EXPECT_EQ(scene.popups->confirmButtonText->text(), "Remove");
    EXPECT_EQ(scene.popups->cancelButtonText->text(), "Cancel");
    scene.popups->confirmButton->TriggerClickEvent();
    Settle();
    EXPECT_EQ(source.calls, (std::vector<std::string> { "delete n3" }));
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Notification was removed");
    EXPECT_EQ(RowIds(), "n2 n1");
    EXPECT_FALSE(Composer()->inEditMode) << "the composer leaves the deleted notification";
    EXPECT_EQ(Composer()->pageTitle->text(), "New notification");

    // A failed delete, or no connection, keeps the row.
    source.failDelete = Error("DeleteNotificationAsync had an exception.", "denied");
    // Started on the row itself, which skips the question; only the handling of the outcome
    // matters here.
    Finish(Row("n1")->DeleteNotificationAsync());
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "DeleteNotificationAsync had an exception.");
    Offline();
    source.calls.clear();
    Finish(Row("n1")->DeleteNotificationAsync());
    // `failDelete` is still set, so the empty list of calls together with the other warning proves
    // that the connection is checked before the source is asked.
    EXPECT_TRUE(source.calls.empty());
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No connection!");
    EXPECT_EQ(RowIds(), "n2 n1");
    EXPECT_FALSE(scene.loading->IsLoading());
}

// The composer ----------------------------------------------------------------------------------------------------

TEST_F(NotificationsPageTest, TheComposerSwitchesBetweenNewAndEditingAndCancelRefillsTheForm)
{
    ShowPage();
    auto* composer = Composer();
    // Puts the three things that change with the mode into one string, so a half-finished switch
    // shows up in a single comparison.
    auto state = [&] {
        return composer->pageTitle->text() + " / " + composer->sendButtonText->text() + " / cloud " +
            (composer->cloudSaving->gameObject()->activeSelf() ? "shown" : "hidden");
    };
    EXPECT_EQ(state(), "New notification / Send / cloud shown");
    EXPECT_TRUE(composer->cloudSaving->IsChecked()) << "cloud saving is on by default";
    EXPECT_FALSE(composer->vipMessagesOnly->IsChecked());

    Row("n2")->editButton->TriggerClickEvent();
    EXPECT_EQ(state(), "Notification editor / Update / cloud hidden");
    EXPECT_EQ(composer->titleInputField->text(), "VIP double");
    EXPECT_EQ(composer->bodyInputField->text(), "");
    EXPECT_TRUE(composer->vipMessagesOnly->IsChecked());
    // The form keeps the empty link that the row leaves out, so editing starts from the stored
    // list as it is.
    EXPECT_EQ(Links(), (std::vector<std::string> { "https://zentor.app/strategies/t1", "", "https://example.com/blog" }));
    // Typing must not alter the notification behind the row, or cancel would have nothing to go
    // back to.
    EXPECT_NE(composer->EditedData(), Row("n2")->Data()) << "the composer works on a copy";
    auto* links = composer->spawnContainer.Get();
    EXPECT_EQ(links->GetChild(links->childCount() - 1), composer->addPayloadButton->gameObject())
        << "link rows go before the add-link button";

    // Cancel while editing puts the notification back; a new link row goes away.
    Type(composer->titleInputField, "Changed");
    // Together with the changed title this gives three unsaved edits: a fourth link row, and the
    // VIP box switched off by the click below. Cancel has to undo them all, back to three links
    // and a ticked box.
    composer->addPayloadButton->TriggerClickEvent();
    composer->vipMessagesOnly->TriggerClickEvent();
    composer->cancelButton->TriggerClickEvent();
    Frame();
    EXPECT_EQ(state(), "Notification editor / Update / cloud hidden");
    EXPECT_EQ(composer->titleInputField->text(), "VIP double");
    EXPECT_TRUE(composer->vipMessagesOnly->IsChecked());
    EXPECT_EQ(Links().size(), 3u);

    // The add button starts a new notification; cancel then empties the form.
    composer->addButton->TriggerClickEvent();
    Frame();
    EXPECT_EQ(state(), "New notification / Send / cloud shown");
    // A null `EditedData` marks the state for a new notification; there is nothing to copy from or
    // to put back.
    EXPECT_EQ(composer->EditedData(), nullptr);
    EXPECT_EQ(composer->titleInputField->text(), "");
    EXPECT_TRUE(Links().empty());
    EXPECT_FALSE(composer->vipMessagesOnly->IsChecked());
    Compose("Draft", "Some words", { "https://zentor.app" });
    // Cloud saving is on at this point, so the click turns it off. That makes the later check
    // meaningful: cancel restores the default and does not merely clear the texts.
    composer->cloudSaving->TriggerClickEvent();
    composer->cancelButton->TriggerClickEvent();
    Frame();
    EXPECT_EQ(composer->titleInputField->text(), "");
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(composer->cloudSaving->IsChecked());

    // A link row's remove button takes the row away.
    auto* row = composer->AddPayloadRow("https://zentor.app");
    Frame();
    row->removeButton->TriggerClickEvent();
    Frame();
    EXPECT_TRUE(Links().empty());
}

TEST_F(NotificationsPageTest, InvalidInputIsRefusedBeforeTheOverlayAndChangesNothing)
{
    ShowPage();
    struct Case {
        const char* title;
        const char* body;
        std::vector<std::string> links;
        const char* warning;
        const char* description;
    };
    // Titles of zero and two characters and a body of two fall below the limit of three. The link
    // cases cover an empty row, an address without a scheme and one with a space. In the case with
    // two links the first is valid, so a single bad link refuses the whole form.
    const Case cases[] = {
        { "", "A body", {}, "Title is too short", "The title must have at least 3 characters" },
        { "Hi", "A body", {}, "Title is too short", "The title must have at least 3 characters" },
        { "Hello", "ok", {}, "Body is too short", "The body must have at least 3 characters" },
        { "Hello", "Body", { "" }, "Invalid payloads", "Ensure all payloads are valid URLs or remove unused fields" },
        { "Hello", "Body", { "https://zentor.app/events/1", "www.example.com" }, "Invalid payloads",
            "Ensure all payloads are valid URLs or remove unused fields" },
        { "Hello", "Body", { "https://zentor.app/events 1" }, "Invalid payloads",
            "Ensure all payloads are valid URLs or remove unused fields" },
    };
    for (const Case& c : cases) {
        // A refused form keeps its content and `Compose` adds links to it, so without this reset
        // the links of one case would carry over into the next.
        Composer()->UpdateState(false);
        Frame();
        source.calls.clear();
        Compose(c.title, c.body, c.links);
        // The task is held without pumping frames, so its completion on the next line shows that
        // the refusal came within the call itself.
        auto task = Composer()->AddOrUpdateNotificationAsync();
        EXPECT_TRUE(task.IsCompleted()) << c.title << ": validation does not wait";
        EXPECT_FALSE(scene.loading->IsLoading());
        auto toast = ToastOf(AdminAlertType::Warning);
        EXPECT_EQ(toast.title, c.warning) << c.title << " / " << c.body;
        EXPECT_EQ(toast.description, c.description);
        EXPECT_TRUE(source.calls.empty());
        EXPECT_EQ(Composer()->titleInputField->text(), c.title) << "the form keeps what was typed";
        EXPECT_EQ(Links(), c.links);
    }
    // Three characters are enough, counted as characters, not bytes.
    Composer()->UpdateState(false);
    // Title and body have exactly three characters, the smallest accepted length. The first link
    // shows that a scheme other than https is accepted as well.
    Compose("🔥⚽🏆", "Yes", { "zentor://events/42", "https://zentor.app/strategies/7" });
    Send();
    // No clearing is needed before this, since each refused case ended with an empty list of
    // calls.
    EXPECT_EQ(source.calls, (std::vector<std::string> { "store 🔥⚽🏆", "push 🔥⚽🏆 saved" }));
}

TEST_F(NotificationsPageTest, SendingANewNotificationStoresItWhenCloudSavingIsOnAndAlwaysPushesIt)
{
    ShowPage();
    struct Case {
        bool cloudSaving;
        bool vip;
        std::vector<std::string> calls;
        const char* toast;
        const char* rows;
    };
    const Case cases[] = {
        { true, true, { "store Derby day", "push Derby day saved" }, "Push notification sent!", "new n2 n3 n1" },
        { false, false, { "push Derby day not saved" }, "Push notification sent!", "n2 n3 n1" },
    };
    for (const Case& c : cases) {
        // Takes the row left by the previous case out of the list only; the notification stays in
        // the cloud, which the final count of four relies on. The loop runs over a collected
        // vector, so removing a row does not disturb it.
        for (auto& row : Rows())
            if (row->Id() != "n1" && row->Id() != "n2" && row->Id() != "n3") List()->OnNotificationRemoved(row->Data());
        source.calls.clear();
        source.pushed.clear();
        Compose("Derby day", "Six predictions for the derby", { "https://zentor.app/events/9" });
        // The click turns cloud saving off only if it was on. The second case therefore depends on
        // the form having returned to its defaults after the first send.
        if (!c.cloudSaving) Composer()->cloudSaving->TriggerClickEvent();
        if (c.vip) Composer()->vipMessagesOnly->TriggerClickEvent();
        Send();
        EXPECT_EQ(source.calls, c.calls);
        EXPECT_EQ(ToastOf(AdminAlertType::Success).title, c.toast);
        ASSERT_EQ(source.pushed.size(), 1u);
        auto sent = source.pushed[0];
        EXPECT_EQ(sent->Title(), "Derby day");
        EXPECT_EQ(sent->Message(), "Six predictions for the derby");
        EXPECT_EQ(sent->Audience(), c.vip ? NotificationAudience::Vip : NotificationAudience::General);
        EXPECT_EQ(sent->UrlPayloads(), (std::vector<std::string> { "https://zentor.app/events/9" }));
        // This time is later than that of n2, 08:00 on the same day, so the new notification also
        // belongs on top by date.
        EXPECT_EQ(sent->LocalDateTime().ToString("yyyy-MM-dd HH:mm"), "2025-03-12 15:00") << "sent now";
        EXPECT_EQ(sent->Id().size(), 36u) << "a new GUID";
        EXPECT_TRUE(sent->Metadata().empty());
        std::string rows = RowIds();
        // The new Id differs from run to run, so its 36 characters at the start are replaced by
        // "new". This works only while the new row is first; in another place the comparison below
        // fails.
        if (c.cloudSaving) rows.replace(0, sent->Id().size(), "new");
        EXPECT_EQ(rows, c.rows) << "a stored notification goes on top; a push alone adds no row";
        EXPECT_EQ(Composer()->titleInputField->text(), "") << "a sent notification empties the form";
        EXPECT_FALSE(scene.loading->IsLoading());
    }
    // Read from the controller and not from the list, because the list no longer shows what the
    // first case stored. Three seeded and one cloud-saved make four; a fifth would mean that the
    // push without saving had been stored.
    auto read = RecordingSource::inner().GetNotificationsAsync(25, true);
    ASSERT_TRUE(Pump([&] { return read.IsCompleted(); }));
    EXPECT_EQ(read.GetResult().Value().size(), 4u) << "only the cloud-saved one was stored";
}

TEST_F(NotificationsPageTest, EditingKeepsIdTimeAndMetadataAndIsNotPushedAgain)
{
    ShowPage();
    // n3 suits this test because it has metadata, which the form does not show and could therefore
    // lose, and no title, so the edit fills in a missing one.
    Row("n3")->editButton->TriggerClickEvent();
    Type(Composer()->titleInputField, "Tennis tonight");
    Composer()->AddPayloadRow("https://zentor.app/events/filters?sport=Tennis");
    source.calls.clear();
    Send();
    EXPECT_EQ(source.calls, (std::vector<std::string> { "store Tennis tonight" })) << "an edit is not pushed";
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Notification was updated");
    ASSERT_EQ(source.stored.size(), 1u);
    auto edited = source.stored[0];
    EXPECT_EQ(edited->Id(), "n3");
    // The original time is kept, unlike a new notification, which takes the current one. This is
    // also why the row keeps its place between n2 and n1.
    EXPECT_EQ(edited->LocalDateTime(), Local(2025, 3, 11, 20));
    EXPECT_EQ(edited->Metadata(), (NotificationAdminDto::MetadataMap { { "SportType", "Tennis" }, { "MatchesCount", "3" } }))
        << "the automatic announcement's counters survive the edit";
    EXPECT_EQ(RowIds(), "n2 n3 n1") << "the row is refreshed in place";
    EXPECT_EQ(Row("n3")->titleText->text(), "Tennis tonight");
    EXPECT_FALSE(Composer()->inEditMode);

    // What the cloud holds after the edit.
    auto read = RecordingSource::inner().GetNotificationsAsync(25, true);
    // Reads the result back around the recorder, since `stored` only shows what the composer
    // passed on, not what was written.
    ASSERT_TRUE(Pump([&] { return read.IsCompleted(); }));
    auto result = read.GetResult();
    ASSERT_TRUE(result.IsSuccess());
    for (auto& notification : result.Value())
        if (notification->Id() == "n3") {
            EXPECT_EQ(notification->Title(), "Tennis tonight");
            EXPECT_EQ(notification->Metadata().at("MatchesCount"), "3");
        }
}

TEST_F(NotificationsPageTest, AFailedStoreStopsBeforeThePushAndAFailedPushKeepsTheStoredOne)
{
    ShowPage();
    source.failStore = Error("AddOrUpdateNotificationAsync had an exception.", "denied");
    Compose("Derby day", "Six predictions");
    source.calls.clear();
    Send();
    EXPECT_EQ(source.calls, (std::vector<std::string> { "store Derby day" }));
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "AddOrUpdateNotificationAsync had an exception.");
    // Keeping the form lets the user try again without typing; the next send in this test uses
    // just that and fills in nothing.
    EXPECT_EQ(Composer()->titleInputField->text(), "Derby day") << "the form keeps its content";
    EXPECT_EQ(RowIds(), "n2 n3 n1");
    EXPECT_FALSE(scene.loading->IsLoading());

    source.failStore.reset();
    source.failPush = Error("Push failed", "the channel is down");
    source.calls.clear();
    Send();
    // The same form now gets past the store and fails one step later. The store has already
    // happened by then and is not taken back.
    EXPECT_EQ(source.calls, (std::vector<std::string> { "store Derby day", "push Derby day saved" }));
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "Push failed");
    EXPECT_EQ(Composer()->titleInputField->text(), "Derby day");
    // Three seeded rows and the one just stored. The row is added although the send as a whole
    // ended with a warning.
    EXPECT_EQ(Rows().size(), 4u) << "the stored notification stays stored and listed";

    // The form still holds valid text from the failed push, so validation passes and the missing
    // connection is what stops this send.
    Offline();
    source.calls.clear();
    Send();
    EXPECT_TRUE(source.calls.empty()) << "no connection: nothing is stored or pushed";
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No connection!");
    EXPECT_FALSE(scene.loading->IsLoading());
}

// The look ------------------------------------------------------------------------------------------------------

TEST_F(NotificationsPageTest, TheScriptedLookAtThePage)
{
    auto run = [](const std::string& script) { RunScript(script); };
    // Returns a piece of script text, which is appended to the steps before it; the picture is
    // taken when the script runs, not when this is called.
    auto shot = [](const char* name) { return Screenshot(name); };

    ShowPage();
    run("tap Canvas/Main/Rail/Entries/Notifications\n");
    Settle();
    // The page is already open when its entry is tapped, so this waits for both the start and any
    // download the tap may have caused.
    ASSERT_TRUE(Pump([&] { return List()->isInitialised && !scene.loading->IsLoading(); }));
    const std::string form = "Canvas/Main/Pages/Notifications/Content/Composer/Form/Viewport/Content/";
    // The texts go in through taps and typing on the scene's object paths, unlike the other tests,
    // so renaming an object on these paths breaks the script. The empty link row is added to
    // appear in the picture.
    run("tap " + form + "Title\ntype Derby day\ntap " + form + "Body\ntype Six predictions for the derby\n" +
        "tap " + form + "Links/AddLink\nwait 0.5\n" + shot("notifications_01_new.png"));
    Row("n2")->editButton->TriggerClickEvent();
    run("wait 4.5\n" + shot("notifications_02_editing.png"));
    // Leaves the edit of n2 and empties the form, so the refused notification is a new one without
    // links.
    Composer()->UpdateState(false);
    Compose("Hi", "Body");
    // "Hi" is one character short, so this ends in the title warning, and the picture is taken
    // shortly afterwards.
    Finish(Composer()->AddOrUpdateNotificationAsync());
    run("wait 0.3\n" + shot("notifications_03_invalid.png"));

    // Only the size of the first picture is checked; the pictures are not compared with stored
    // ones, so how the page looks has to be judged by eye.
    auto picture = Platform::Render::Image::LoadPng(ScreenshotPath("notifications_01_new.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1920);
    EXPECT_EQ(picture->Height(), 1080);
    EXPECT_EQ(Composer()->titleInputField->text(), "Hi");
}
