// The match editors over the real controller and the cloud stand-in: opening a match, the save order
// (validation, connection, publish, notification, push) with one table of stops, the published record read
// back, delete (of the match that was opened), the unsaved-work guard, the client editor's new match and
// sport handler, and a screenshot of an editor with a match open.

#include "tests/admin/screens/AdminScreensTest.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/screens/pages/matcheditors/MatchEditorPrefab.h"
#include "admin/screens/theme/AdminTheme.h"
#include "common/database/utility/DatabaseUtils.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/render/Image.h"
#include "platform/ui/UIObject.h"

#include <filesystem>
#include <sstream>

using namespace AdminApp::Pages::MatchEditors;
using AdminApp::Controller::AdminController;
using AdminApp::Controller::Dtos::CompetitionAdminDto;
using AdminApp::Controller::Dtos::MatchAdminDto;
using AdminApp::Controller::Dtos::MatchAdminDtoRef;
using AdminApp::Controller::Dtos::PredictionAdminDto;
using AdminApp::Controller::Dtos::PredictionAdminDtoRef;
using AdminApp::Controller::Dtos::TeamAdminDto;
using AdminApp::Shell::AdminAlertType;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;

namespace {

// Runs the editors inside the built admin scene with the real controller, so a test reads results
// the way a user would meet them: toasts, popups, input fields and matches read back. Pushes have
// no return value to check here, so they are caught from the log.
class MatchEditorTest : public AdminScreensTest {
protected:
    // The order matters: the scene is built and the main UI opened before the controller is
    // fetched and its icon map replaced, because the tests compare team pictures with exactly
    // these sprites. The log sink comes last, so lines logged while the scene starts are not
    // counted as pushes.
    void SetUp() override
    {
        AdminScreensTest::SetUp();
        Build();
        OpenMainUi();
        auto* controller = AdminController::Instance();
        // One pixel is enough, because the tests compare sprite references and never look at the
        // picture. Each call makes a separate sprite, so football and tennis can be told apart.
        auto sprite = [](const std::string& name) {
            return Platform::UI::Sprite::FromImage(name, Platform::Render::Image(1, 1));
        };
        football = sprite("Football");
        tennis = sprite("Tennis");
        // This replaces the whole map, so no other sport has an icon during these tests. A test
        // that opens a match of a third sport must add its entry here.
        controller->iconsBySportType = { { SportType::Football, football }, { SportType::Tennis, tennis } };
        // A push counts as sent when its log line appears, and the whole line is kept because one
        // test searches it for the deep link. If the wording of that log line changes, pushes
        // stays empty and the tests that expect a push fail.
        logSink = Platform::Engine::Log::AddSink([this](const Platform::Engine::LogEntry& entry) {
            if (entry.Message.find("[SIMULATION] Push Notification Sent:") != std::string::npos)
                pushes.push_back(entry.Message);
        });
    }
    // The sink's lambda captures this and writes into pushes, so it is removed before the base
    // tears down the scene. Left in place, it would write into a destroyed fixture on the next
    // logged push.
    void TearDown() override
    {
        Platform::Engine::Log::RemoveSink(logSink);
        AdminScreensTest::TearDown();
    }

    // The editors the match pages hold, on their page once its first download has ended.
    LiveMatchesEditor* LiveEditor() { return scene.liveMatches.editor; }
    // Waits for the page's loading to end, then dismisses alerts still up from opening it, so that
    // a toast seen later comes from the test's own action. Slots in the alert list may be null,
    // hence the check.
    AdminClientMatchesEditor* ClientEditor()
    {
        scene.navigation->OpenPage(AdminApp::Shell::AdminPageName::ClientMatches);
        Frame(2);
        EXPECT_TRUE(Pump([&] { return !scene.loading->IsLoading(); }));
        for (auto& alert : scene.alerts->alerts)
            if (alert) alert->Dismiss();
        Frame(2);
        return scene.clientMatches.editor;
    }

    // The defaults describe an open, free prediction. Free matters in the tennis test: a
    // prediction added through the editor there gets LockedWithVip, so a loaded one that still
    // says Free shows its own tier was kept.
    static PredictionAdminDtoRef Prediction(std::string id, std::string text, WinStatus status = WinStatus::Undefined,
        LockingType tier = LockingType::Free)
    {
        return std::make_shared<PredictionAdminDto>(std::move(id), std::move(text), status, tier);
    }
    // Every match shares one kick-off, 12 March 2025 at 20:45 local time, and the same two teams,
    // so tests differ only by ids, sport and predictions. An empty list becomes nullopt rather
    // than an empty vector; the editor then treats the match as unpublished and hides its delete
    // button.
    static MatchAdminDtoRef Match(std::string id, std::string matchId, std::vector<PredictionAdminDtoRef> predictions,
        SportType sport = SportType::Football)
    {
        auto competition = std::make_shared<CompetitionAdminDto>(
            "39", "Premier League", "United Kingdom", "GB", "Europe", nullptr);
        return std::make_shared<MatchAdminDto>(std::move(id), std::move(matchId), Local(2025, 3, 12, 20, 45),
            competition, sport, std::make_shared<TeamAdminDto>("33", "Arsenal", 0),
            std::make_shared<TeamAdminDto>("40", "Chelsea", 0),
            predictions.empty() ? std::nullopt : std::optional(predictions));
    }

    // Pumps until the task reports completion and only then takes the result, so tests can read
    // asynchronous calls as plain values. The result type follows from the task passed in.
    template <class Task>
    static auto Await(Task task)
    {
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // Writes through the controller and not through an editor, so a test can prepare stored
    // matches without raising editor events. The assertion leaves only this helper, not the
    // calling test.
    void Publish(const MatchAdminDtoRef& match)
    {
        ASSERT_TRUE(Await(AdminController::Instance()->AddOrUpdateClientMatchAsync(match)).IsSuccess());
    }
    // Reads the single day that Match uses as kick-off. A match saved with another date would not
    // show up here, so a test that changes the day needs its own read. A failed read marks the
    // test as failed and yields an empty list, which keeps the loops over it valid.
    std::vector<MatchAdminDtoRef> Stored()
    {
        auto read = Await(AdminController::Instance()->GetMatchesByDateAsync(Local(2025, 3, 12), true));
        EXPECT_TRUE(read.IsSuccess());
        return read.IsSuccess() ? read.Value() : std::vector<MatchAdminDtoRef> {};
    }
    // Returns null when no stored match has the id, which lets tests use the result directly as a
    // yes or no. The id must match exactly, including blanks.
    MatchAdminDtoRef StoredWithId(const std::string& id)
    {
        for (auto& match : Stored())
            if (match->Id() == id) return match;
        return nullptr;
    }
    // Calls the save directly instead of clicking a button, which gives the test a task to wait
    // for. The task also completes when validation stops the save, so completion alone says
    // nothing about success; callers check toasts, events or stored data.
    void Save(MatchEditorBase* editor)
    {
        auto task = editor->SaveMatchAsync();
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        Frame();
    }
    // Goes straight to the delete and skips the "Are you sure?" question that the delete button
    // raises first. Tests that care about the question click the button instead.
    void Delete(MatchEditorBase* editor)
    {
        auto task = editor->DeleteMatchAsync();
        ASSERT_TRUE(Pump([&] { return task.IsCompleted(); }));
        Frame();
    }
    static void TypeInto(const Platform::Engine::Ref<Platform::UI::InputField>& field, const std::string& text)
    {
        field->SetText(text);
    }

    // The same references that SetUp puts in the controller's icon map, kept so a team picture can
    // be compared with them.
    Platform::UI::SpriteRef football, tennis;
    // One entry per push log line since SetUp, in the order sent. It is not cleared between saves,
    // so tests compare running totals.
    std::vector<std::string> pushes;
    // The handle from AddSink, needed by TearDown to remove exactly this sink.
    int logSink { 0 };
};

} // namespace

TEST_F(MatchEditorTest, OpeningAMatchFillsACopyAndPlacesItsPredictionsAboveTheAddRow)
{
    auto* editor = LiveEditor();
    EXPECT_TRUE(editor->noDataObject->activeSelf());
    EXPECT_FALSE(editor->IsOpen());

    auto match = Match("m-1", "1001",
        { Prediction("p1", "Arsenal to win", WinStatus::Win), Prediction("p2", "Over 2.5 goals") }, SportType::Tennis);
    // The sport is tennis while the helper's default is football, so the sport checks below cannot
    // pass on a default value.
    editor->OnMatchClicked(match);
    Frame();
    EXPECT_TRUE(editor->IsOpen());
    EXPECT_FALSE(editor->noDataObject->activeSelf());
    EXPECT_TRUE(editor->deleteButton->gameObject()->activeSelf()) << "a match with predictions is published";
    EXPECT_NE(editor->OpenedMatch().get(), match.get()) << "the editor works on a copy";
    EXPECT_EQ(editor->uniqueIdInput->text(), "m-1");
    EXPECT_EQ(editor->matchIdInput->text(), "1001");
    EXPECT_EQ(editor->teamOneEditor->teamName->text(), "Arsenal");
    EXPECT_EQ(editor->teamTwoEditor->teamImage->sprite(), tennis);
    EXPECT_EQ(editor->sportTypeSelector->SportType().Value(), SportType::Tennis);
    EXPECT_EQ(editor->selectedSport, SportType::Tennis);
    EXPECT_EQ(editor->competitionAdminEditor->competitionName->text(), "Premier League");
    EXPECT_FALSE(editor->matchContainer->isExpanded) << "a stored match opens collapsed";

    auto editors = editor->PredictionEditors();
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_EQ(editors[0]->predictionInputField->text(), "Arsenal to win");
    EXPECT_EQ(editors[1]->predictionInputField->text(), "Over 2.5 goals");
    auto* addRow = editor->addPredictionButton->gameObject()->parent();
    EXPECT_LT(editors[1]->gameObject()->GetSiblingIndex(), addRow->GetSiblingIndex());
    // Sibling indices must be consecutive: the two predictions sit next to each other in stored
    // order, with the add row somewhere after them.
    EXPECT_EQ(editors[0]->gameObject()->GetSiblingIndex() + 1, editors[1]->gameObject()->GetSiblingIndex());
    EXPECT_EQ(editors[1]->lockingType->LockingType(), LockingType::Free);

    EXPECT_FALSE(editor->deepLinkingEditor->gameObject()->activeSelf());
    EXPECT_TRUE(editor->addNotificationButton->gameObject()->activeSelf());
    // The notification texts are filled in as the match opens, with both team names in the body,
    // even though the block itself is still hidden.
    EXPECT_EQ(editor->deepLinkingEditor->notificationTitle->text(), "🥅 Ready for action?");
    EXPECT_EQ(editor->deepLinkingEditor->notificationBody->text(), "📊 Check our expert picks for Arsenal vs Chelsea!");

    editor->addPredictionButton->TriggerClickEvent();
    editors = editor->PredictionEditors();
    ASSERT_EQ(editors.size(), 3u);
    EXPECT_EQ(editors[2]->lockingType->LockingType(), LockingType::LockedWithVip)
        << "added predictions take the opened match's sport (tennis)";
    // The new row lands directly before the add row, so repeated adds keep growing downwards and
    // the button stays last.
    EXPECT_EQ(editors[2]->gameObject()->GetSiblingIndex() + 1, addRow->GetSiblingIndex());

    // Opening another match drops the editors of the first.
    editor->InitialiseEditor(Match("m-2", "1002", {}));
    Frame();
    EXPECT_TRUE(editor->PredictionEditors().empty());
    EXPECT_FALSE(editor->deleteButton->gameObject()->activeSelf());
}

// Each case starts from a match that would save, breaks it and expects one particular warning.
// Cases with two faults fix the order of the checks, because the warning must belong to the
// earlier one. Events, pushes and stored matches are checked once after the loop, which covers all
// cases together.
TEST_F(MatchEditorTest, SavingStopsAtTheFirstFailingStepInOrderAndWritesNothing)
{
    auto* editor = LiveEditor();
    std::vector<std::string> updates;
    auto heard = LiveMatchesEditor::OnMatchUpdated.Connect([&](MatchAdminDtoRef saved) { updates.push_back(saved->Id()); });

    struct Case {
        std::string name;
        std::function<void(LiveMatchesEditor*)> breakIt;
        std::string title;
        std::string message;
    };
    // Fetches the editors anew on each call, because every case reopens the match and so gets new
    // prediction rows.
    auto prediction = [](LiveMatchesEditor* e, std::size_t i) { return e->PredictionEditors()[i]; };
    const Case cases[] = {
        { "no prediction, and offline too",
            [&](LiveMatchesEditor* e) {
                // Removes both rows the loop has added and then goes offline. Since the expected
                // warning is about predictions, the count check must run before the connection
                // check.
                for (auto* p : e->PredictionEditors()) Platform::Engine::Object::Destroy(p->gameObject());
                Offline();
            },
            "No predictions!", "At least one prediction is required!" },
        { "two invalid predictions: the first one's first error",
            [&](LiveMatchesEditor* e) {
                // "ab" has two characters and the minimum is three. The second prediction is
                // broken in another way and the connection is gone as well, so the expected text
                // shows that checking stops at the first prediction's first error.
                prediction(e, 0)->predictionInputField->SetText("ab");
                prediction(e, 1)->winStatus = nullptr;
                Offline();
            },
            "Invalid Prediction", "Prediction text must be at least 3 characters long." },
        { "offline", [](LiveMatchesEditor*) { Offline(); }, "No connection!", "You're offline." },
        { "team one", [](LiveMatchesEditor* e) { TypeInto(e->teamOneEditor->teamName, " "); }, "Invalid Team Name",
            "The team name cannot be empty or whitespace." },
        { "team two after team one",
            [](LiveMatchesEditor* e) {
                // Two faults again: a score of -1 for team two and an empty match id. The score
                // warning wins, so the teams are checked before the match id.
                TypeInto(e->teamTwoEditor->teamScore, "-1");
                TypeInto(e->matchIdInput, "");
            },
            "Invalid Team Score", "The team score cannot be negative." },
        { "match id of blanks", [](LiveMatchesEditor* e) { TypeInto(e->matchIdInput, "  \t "); },
            "Match id is required", "Please enter a valid match ID." },
        { "unique id of blanks", [](LiveMatchesEditor* e) { TypeInto(e->uniqueIdInput, "   "); },
            "Unique id is required", "Please enter a valid unique ID." },
        { "kick-off", [](LiveMatchesEditor* e) { TypeInto(e->dateTimeEditor->_year->_yearInputField, "999"); },
            "Invalid Year", "Year must be between 1000 and 9999." },
        { "competition", [](LiveMatchesEditor* e) { TypeInto(e->competitionAdminEditor->competitionName, "  "); },
            "Invalid Competition Name", "Competition name cannot be empty." },
        { "notification block shown",
            [](LiveMatchesEditor* e) {
                // The click shows the notification block before its title is shortened. "Go" has
                // two characters against a minimum of three, and everything else is valid, so the
                // save gets as far as the notification check.
                e->addNotificationButton->TriggerClickEvent();
                TypeInto(e->deepLinkingEditor->notificationTitle, "Go");
            },
            "Title is too short", "The title must have at least 3 characters" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the network off, and the override outlives the case.
        // Without this reset the next case could stop at the connection check instead of at its
        // own fault.
        Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
        // InitialiseEditor is used instead of OnMatchClicked because the previous case leaves the
        // editor open on an unpublished match, often with valid predictions. A click would then
        // raise the unsaved-work question and the new match would not open.
        editor->InitialiseEditor(Match("m-1", "1001", {}));
        editor->addPredictionButton->TriggerClickEvent();
        editor->addPredictionButton->TriggerClickEvent();
        // Both predictions get valid text, so the only reason for a save to stop is what breakIt
        // does next.
        for (auto* p : editor->PredictionEditors()) p->predictionInputField->SetText("Arsenal to win");
        Frame();
        c.breakIt(editor);
        Frame();
        Save(editor);
        Toast warning = ToastOf(AdminAlertType::Warning);
        EXPECT_TRUE(warning.showing);
        EXPECT_EQ(warning.title, c.title);
        EXPECT_EQ(warning.description, c.message);
        EXPECT_FALSE(ToastOf(AdminAlertType::Success).showing);
        EXPECT_FALSE(scene.loading->IsLoading());
        EXPECT_TRUE(editor->IsOpen()) << "the editor stays open with its fields";
        // Hides the warning that was just checked. Otherwise the next case could find it still
        // showing and pass without a warning of its own.
        scene.alerts->alerts[1]->gameObject()->SetActive(false);
    }
    // Puts the network back whatever the last row of the table did, so the empty result below
    // means nothing was stored and not that the read had no connection.
    Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
    EXPECT_TRUE(Stored().empty()) << "nothing was written";
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(pushes.empty());
}

TEST_F(MatchEditorTest, ASavePublishesTheCleanedMatchThenSendsTheNotificationLinkingToTheSavedId)
{
    auto* editor = LiveEditor();
    std::vector<std::string> order;
    // The handler records what is visible at the moment the event fires: the success toast and the
    // number of pushes so far. One string therefore proves the order publish, event, push; had the
    // push gone first, it would end in "pushes 1".
    auto heard = LiveMatchesEditor::OnMatchUpdated.Connect([&](MatchAdminDtoRef saved) {
        order.push_back("saved " + saved->Id() + " alert " + ToastOf(AdminAlertType::Success).title +
            " pushes " + std::to_string(pushes.size()));
    });
    editor->OnMatchClicked(Match("", "1001", {}));
    editor->addPredictionButton->TriggerClickEvent();
    // The fields are cleaned in different ways. Prediction text loses only its outer blanks, so "
    // Arsenal to win " keeps its inner spaces, while ids lose every blank: "  ars che 12  "
    // becomes "arsche12" and " 10 01 " becomes "1001".
    editor->PredictionEditors()[0]->predictionInputField->SetText(" Arsenal to win ");
    TypeInto(editor->uniqueIdInput, "  ars che 12  ");
    TypeInto(editor->matchIdInput, " 10 01 ");
    editor->addNotificationButton->TriggerClickEvent();
    Frame();
    Save(editor);

    EXPECT_EQ(order, std::vector<std::string> { "saved arsche12 alert Predictions were added! pushes 0" })
        << "the save event follows the publish and comes before the push";
    auto stored = StoredWithId("arsche12");
    ASSERT_TRUE(stored) << "a typed id is stored without any blank";
    EXPECT_EQ(stored->MatchId(), "1001");
    ASSERT_TRUE(stored->Predictions());
    EXPECT_EQ(stored->Predictions()->front()->Text(), "Arsenal to win");
    EXPECT_EQ(stored->LocalDateTime().ToString("yyyy-MM-dd HH:mm"), "2025-03-12 20:45");

    ASSERT_EQ(pushes.size(), 1u);
    auto notifications = Await(AdminController::Instance()->GetNotificationsAsync(10, true));
    ASSERT_TRUE(notifications.IsSuccess());
    std::vector<std::string> urls;
    // Picks the saved notification by the default title, since the list may hold others. If none
    // matches, urls stays empty and the comparison below fails.
    for (auto& n : notifications.Value())
        if (n->Title() == "🥅 Ready for action?") urls = n->UrlPayloads();
    // The expected link is built with the cleaned id, not the typed one. A link made before
    // cleaning would point to an id that is not stored.
    std::string link = Common::DeepLinkingUtils::Domain::DeepLinkingData(
        Common::DeepLinkingUtils::Domain::DeepLinkingType::Matches, "arsche12")
                           .Url();
    EXPECT_EQ(urls, std::vector<std::string> { link }) << "saved in the cloud, linking to the cleaned id";
    EXPECT_NE(pushes[0].find(link), std::string::npos);
    // The push toast has replaced the "Predictions were added!" title that the event handler saw
    // earlier, so this is the last step's message.
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Push notification sent!");
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_FALSE(scene.loading->IsLoading());

    // Cloud saving off: the push goes, no cloud copy; the block hidden: nothing is sent.
    std::size_t stories = notifications.Value().size();
    editor->OnMatchClicked(Match("m-2", "1002", { Prediction("p9", "Draw") }));
    editor->addNotificationButton->TriggerClickEvent();
    // The first save stored a notification without touching this control, so cloud saving starts
    // switched on and one click turns it off. The push total rises to 2 while the stored count
    // stays the same.
    editor->deepLinkingEditor->cloudSaving->TriggerClickEvent();
    Save(editor);
    EXPECT_EQ(pushes.size(), 2u);
    EXPECT_EQ(Await(AdminController::Instance()->GetNotificationsAsync(10, true)).Value().size(), stories);
    // The notification block is not opened for this match, so the save publishes m-3 but the push
    // total stays at 2.
    editor->OnMatchClicked(Match("m-3", "1003", { Prediction("p8", "Draw") }));
    Save(editor);
    EXPECT_EQ(pushes.size(), 2u);
    EXPECT_TRUE(StoredWithId("m-3"));
}

TEST_F(MatchEditorTest, AFailedPublishKeepsTheEditorOpenAndRaisesNothing)
{
    auto* editor = LiveEditor();
    int events = 0;
    auto heard = LiveMatchesEditor::OnMatchUpdated.Connect([&](MatchAdminDtoRef) { ++events; });
    editor->OnMatchClicked(Match("m-1", "1001", { Prediction("p1", "Arsenal to win") }));
    // The list of databases is indexed by the region's enum value, so this lookup relies on both
    // having the same order. The id it yields tells the fault which database to hit.
    auto africa = Common::Database::Utility::DatabaseUtils::Databases::Available()
                      [std::size_t(Common::Database::Utility::DatabaseRegion::Africa)]
                          .Firestore()
                          .DatabaseId();
    Platform::Firebase::Firestore::Firestore::InjectFault(
        africa, Platform::Firebase::Firestore::ErrorCode::Unavailable, 1, "the service is unavailable");
    // A fault in one regional database is enough for the whole save to count as failed: a warning,
    // no event, and the editor still open so the save can be tried again.
    Save(editor);
    EXPECT_TRUE(ToastOf(AdminAlertType::Warning).showing);
    EXPECT_FALSE(ToastOf(AdminAlertType::Success).showing);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(editor->IsOpen());
    EXPECT_FALSE(scene.loading->IsLoading());
}

TEST_F(MatchEditorTest, DeleteRemovesTheOpenedMatchWhateverTheIdFieldNowHolds)
{
    Publish(Match("m-1", "1001", { Prediction("p1", "Arsenal to win") }));
    Publish(Match("m-2", "1002", { Prediction("p2", "Chelsea to win") }));
    auto* editor = LiveEditor();
    std::vector<std::string> deleted;
    auto heard = LiveMatchesEditor::OnMatchDeleted.Connect([&](std::string id) { deleted.push_back(id); });

    // Opens the match as read back from storage, so it carries its predictions and counts as
    // published, which is what makes the delete button appear.
    editor->OnMatchClicked(StoredWithId("m-1"));
    ASSERT_TRUE(editor->deleteButton->gameObject()->activeSelf());
    // The field now holds the id of another match that really exists. A delete that read the field
    // would remove m-2, and the checks below would catch it.
    TypeInto(editor->uniqueIdInput, "m-2");
    editor->deleteButton->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->titleText->text(), "Are you sure?");
    EXPECT_EQ(scene.popups->descriptionText->text(), "There will be no recovery.");
    scene.popups->confirmButton->TriggerClickEvent();
    // The click gives the test no task to wait for, so the deleted event serves as the signal that
    // the delete has finished.
    ASSERT_TRUE(Pump([&] { return !deleted.empty(); }));
    Frame();

    EXPECT_EQ(deleted, std::vector<std::string> { "m-1" });
    EXPECT_FALSE(StoredWithId("m-1"));
    EXPECT_TRUE(StoredWithId("m-2")) << "the match whose id was typed is untouched";
    EXPECT_EQ(ToastOf(AdminAlertType::Success).title, "Client Match was removed!");
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_FALSE(scene.loading->IsLoading());

    // Offline, nothing is deleted and the editor stays open.
    editor->OnMatchClicked(StoredWithId("m-2"));
    Offline();
    // No popup is involved here; the connection check has to stop the delete itself. The single
    // entry in deleted, checked at the end, shows that no second event was raised.
    Delete(editor);
    EXPECT_EQ(ToastOf(AdminAlertType::Warning).title, "No connection!");
    EXPECT_TRUE(editor->IsOpen());
    Platform::Http::Reachability::SetOverride(Platform::Http::NetworkReachability::ReachableViaLocalArea);
    EXPECT_TRUE(StoredWithId("m-2"));
    EXPECT_EQ(deleted.size(), 1u);
}

TEST_F(MatchEditorTest, TheLiveEditorAsksBeforeDroppingValidPredictionsOfAnUnpublishedMatch)
{
    auto* editor = LiveEditor();
    auto fixture = Match("m-1", "1001", {});
    auto other = Match("m-2", "1002", {});

    // An unpublished match with only an invalid prediction: no question.
    editor->OnMatchClicked(fixture);
    editor->addPredictionButton->TriggerClickEvent();
    // "no" has two characters, one short of the minimum, so the prediction is invalid and does not
    // count as unsaved work. The next click may drop it without a question.
    editor->PredictionEditors()[0]->predictionInputField->SetText("no");
    EXPECT_FALSE(editor->HasUnsavedWork());
    editor->OnMatchClicked(other);
    EXPECT_FALSE(scene.popups->IsShowing());
    EXPECT_EQ(editor->uniqueIdInput->text(), "m-2");

    // A valid prediction: row clicks and cancel ask; cancelling the question keeps everything.
    editor->addPredictionButton->TriggerClickEvent();
    // The open match is now m-2, still unpublished, and this text is valid. Both conditions
    // together make HasUnsavedWork true.
    editor->PredictionEditors()[0]->predictionInputField->SetText("Arsenal to win");
    EXPECT_TRUE(editor->HasUnsavedWork());
    editor->OnMatchClicked(fixture);
    ASSERT_TRUE(scene.popups->IsShowing());
    EXPECT_EQ(scene.popups->descriptionText->text(), "You will lose the current data.");
    // Refusing the question must leave m-2 in place; "m-1" in the id field would mean the clicked
    // match had been loaded before the answer.
    scene.popups->cancelButton->TriggerClickEvent();
    EXPECT_EQ(editor->uniqueIdInput->text(), "m-2");
    editor->cancelButton->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing());
    scene.popups->confirmButton->TriggerClickEvent();
    EXPECT_FALSE(editor->IsOpen());

    // A closed editor opens at once; so does any click while a published match is open.
    editor->OnMatchClicked(Match("m-3", "1003", { Prediction("p1", "Arsenal to win") }));
    EXPECT_FALSE(scene.popups->IsShowing());
    editor->addPredictionButton->TriggerClickEvent();
    // This prediction is valid and unsaved too, but m-3 was opened with predictions and so counts
    // as published. The next click replaces it without asking.
    editor->PredictionEditors().back()->predictionInputField->SetText("Chelsea to win");
    editor->OnMatchClicked(fixture);
    EXPECT_FALSE(scene.popups->IsShowing());
    EXPECT_EQ(editor->uniqueIdInput->text(), "m-1");

    // Changing the sport in the live editor changes neither selectedSport nor the team pictures.
    auto* tennisEntry = editor->sportTypeSelector->gameObject()
                            ->GetComponentsInChildren<AdminApp::Selectors::SportTypeSelectableEntry>(true)[2];
    // The entry is taken by position, counting inactive children as well, and the third one is
    // expected to be tennis; the selector check below confirms it. Reordering the sport entries
    // would break this lookup.
    tennisEntry->TriggerClickEvent();
    EXPECT_EQ(editor->sportTypeSelector->SportType().Value(), SportType::Tennis);
    // After the change the selector says tennis while selectedSport still holds the opened match's
    // football. Code working with the live editor must not assume that the two agree.
    EXPECT_EQ(editor->selectedSport, SportType::Football);
    EXPECT_EQ(editor->teamOneEditor->teamImage->sprite(), football);
}

TEST_F(MatchEditorTest, TheClientEditorCreatesNewMatchesAndItsSportChoiceRepaintsTheTeams)
{
    auto* editor = ClientEditor();
    int actions = 0;
    // The client editor has one event without arguments for both saving and deleting, so the test
    // can only count: 1 after the save and 2 after the delete.
    auto heard = AdminClientMatchesEditor::OnMatchActionOccured.Connect([&] { ++actions; });
    editor->createMatchButton->TriggerClickEvent();
    EXPECT_FALSE(scene.popups->IsShowing()) << "a closed editor opens a new match at once";
    EXPECT_TRUE(editor->IsOpen());
    EXPECT_EQ(editor->uniqueIdInput->text(), "");
    EXPECT_EQ(editor->teamOneEditor->teamScore->text(), "0");
    EXPECT_EQ(editor->sportTypeSelector->SportType().Value(), SportType::Football);
    EXPECT_TRUE(editor->matchContainer->isExpanded) << "a new match opens expanded";
    // The default kick-off falls on the day that Stored reads. The test can therefore publish the
    // new match without touching the date and still find it.
    EXPECT_EQ(editor->dateTimeEditor->LocalDateTimeData().Value().ToString("yyyy-MM-dd HH:mm"), "2025-03-12 15:00");
    EXPECT_FALSE(editor->deleteButton->gameObject()->activeSelf());

    auto* tennisEntry = editor->sportTypeSelector->gameObject()
                            ->GetComponentsInChildren<AdminApp::Selectors::SportTypeSelectableEntry>(true)[2];
    tennisEntry->TriggerClickEvent();
    EXPECT_EQ(editor->teamOneEditor->teamImage->sprite(), tennis);
    EXPECT_EQ(editor->teamTwoEditor->teamImage->sprite(), tennis);
    editor->addPredictionButton->TriggerClickEvent();
    EXPECT_EQ(editor->PredictionEditors()[0]->lockingType->LockingType(), LockingType::LockedWithVip)
        << "an added prediction takes the sport chosen now";

    // No text has been typed into the prediction added above, yet the question appears. The live
    // editor would let such a match go, so the two editors guard their work differently.
    editor->createMatchButton->TriggerClickEvent();
    ASSERT_TRUE(scene.popups->IsShowing()) << "an open editor asks first";
    EXPECT_EQ(scene.popups->descriptionText->text(), "You will lose the current data.");
    scene.popups->confirmButton->TriggerClickEvent();
    EXPECT_TRUE(editor->PredictionEditors().empty());

    // Fill the new match and publish it: the list hears one action.
    TypeInto(editor->teamOneEditor->teamName, "Sinner");
    TypeInto(editor->teamOneEditor->teamId, "j-s");
    TypeInto(editor->teamTwoEditor->teamName, "Alcaraz");
    TypeInto(editor->teamTwoEditor->teamId, "c-a");
    TypeInto(editor->uniqueIdInput, "final-1");
    TypeInto(editor->matchIdInput, "77");
    TypeInto(editor->competitionAdminEditor->competitionId, "atp");
    TypeInto(editor->competitionAdminEditor->competitionName, "ATP Finals");
    editor->addPredictionButton->TriggerClickEvent();
    editor->PredictionEditors()[0]->predictionInputField->SetText("Sinner in straight sets");
    Save(editor);
    // Creating a match, changing its sport and discarding it have raised nothing; only the publish
    // counts.
    EXPECT_EQ(actions, 1);
    auto stored = StoredWithId("final-1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Competition()->Name(), "ATP Finals");
    // Reopened from storage, the match now has a prediction, so it gets the delete button and
    // opens collapsed, unlike when it was new.
    editor->OnMatchClicked(stored);
    EXPECT_TRUE(editor->deleteButton->gameObject()->activeSelf());
    EXPECT_FALSE(editor->matchContainer->isExpanded);
    Delete(editor);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(StoredWithId("final-1"));
}

TEST_F(MatchEditorTest, AShownEditorSubscribesOnceAndReturnsToTheClosedState)
{
    auto* editor = LiveEditor();
    editor->OnMatchClicked(Match("m-1", "1001", {}));
    EXPECT_TRUE(editor->IsOpen());
    // Going to another page and back hides and shows the editor while a match is open. The second
    // showing must not bring back the match that was open before.
    scene.navigation->OpenPage(AdminApp::Shell::AdminPageName::Statistics);
    Frame();
    scene.navigation->OpenPage(AdminApp::Shell::AdminPageName::LiveMatches);
    Frame();
    EXPECT_FALSE(editor->IsOpen()) << "each showing starts closed";
    EXPECT_TRUE(editor->noDataObject->activeSelf());
}

TEST_F(MatchEditorTest, TheScriptedLookAtAnOpenEditorWritesAScreenshot)
{
    const std::filesystem::path folder(ZENTOR_ADMIN_TEST_OUTPUT);
    std::filesystem::create_directories(folder);
    auto* editor = LiveEditor();
    // The one-pixel icons from SetUp would be useless in a picture, so the real football sprite
    // takes their place. Football is enough because the opened match uses the helper's default
    // sport.
    AdminController::Instance()->iconsBySportType = { { SportType::Football, Platform::UI::Sprites::Get("Football") } };
    editor->OnMatchClicked(Match("", "1035112",
        { Prediction("p1", "Arsenal to win", WinStatus::Win, LockingType::Free),
            Prediction("p2", "Over 2.5 goals", WinStatus::Undefined, LockingType::LockedWithAd),
            Prediction("p3", "Saka to score anytime", WinStatus::Loss, LockingType::LockedWithVip) }));
    // A match with predictions opens collapsed, so the container is expanded by hand for the first
    // picture and collapsed again for the second.
    editor->matchContainer->UpdateStatus(true);
    editor->addNotificationButton->TriggerClickEvent();

    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface);
    // Parsing yields a variant, and only the alternative with a command list can be run. On a
    // failed run the host's output is added to the message. An assertion here leaves only the
    // lambda, so the test carries on to the next step.
    auto run = [&](const std::string& script) {
        auto parsed = Platform::Host::ParseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<Platform::Host::ScriptCommand>>(parsed));
        std::ostringstream out;
        ASSERT_TRUE(host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), out)) << out.str();
    };
    run("wait 0.5\nscreenshot " + (folder / "match_editor_01_open.png").string() + "\n");
    editor->matchContainer->UpdateStatus(false);
    run("wait 0.3\nscreenshot " + (folder / "match_editor_02_collapsed.png").string() + "\n");
    editor->Close();
    run("wait 0.3\nscreenshot " + (folder / "match_editor_03_closed.png").string() + "\n");
    // Loading the file back proves that a readable PNG was written, and its width must be 1920
    // pixels. Only the first picture is checked; the other two are there to be looked at.
    auto picture = Platform::Render::Image::LoadPng((folder / "match_editor_01_open.png").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1920);
}
