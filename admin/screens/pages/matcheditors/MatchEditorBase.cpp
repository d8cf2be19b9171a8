/*
 * Takes one match through the editor panel: InitialiseEditor fills the fields from a copy of the
 * match, the buttons bound in Start change or submit them, and SaveMatchAsync or DeleteMatchAsync
 * hands the result to AdminController. Subclasses plug in through hooks for row clicks, sport, and
 * the save and delete events. Both async operations show the loading overlay first and hide it
 * again on each return. After a wait they reach the editor through a Ref, since it may be gone by
 * then.
 */
#include "admin/screens/pages/matcheditors/MatchEditorBase.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/utils/TextUtils.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace AdminApp::Pages::MatchEditors {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using Common::DeepLinkingUtils::Domain::DeepLinkingType;
using Controller::AdminController;
using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::MatchAdminDtoRef;
using Controller::Dtos::PredictionAdminDtoRef;
using Shell::AdminAlertsManager;
using Shell::AdminAlertType;
using Shell::AdminLoadingScreen;

namespace {

// A part left unset in the scene arrives here as null and is skipped, so callers need no check of
// their own.
void SetActive(Platform::Engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}
void SetActive(Common::Buttons::CustomButton* button, bool active)
{
    if (button) button->gameObject()->SetActive(active);
}

// Ends an operation at a stop: its alert, then the overlay hidden.
void Stop(const Error& error)
{
    AdminAlertsManager::Instance()->ShowAlert(error);
    AdminLoadingScreen::Instance()->DisableLoading();
}

// Typed ids lose their blanks, so "ab 12" becomes "ab12". A missing field gives an empty text,
// which the save then refuses like an empty id.
std::string Cleaned(const Platform::Engine::Ref<Platform::UI::InputField>& field)
{
    auto* input = field.Get();
    return input ? Controller::Utils::RemoveWhiteSpace(input->text()) : std::string();
}

} // namespace

void MatchEditorBase::Start()
{
    // The delete button is hidden but not bound here; InitialiseEditor binds it when a published
    // match is opened.
    SetActive(noDataObject.Get(), true);
    SetActive(matchEditorObject.Get(), false);
    SetActive(deleteButton.Get(), false);
    if (auto* button = addPredictionButton.Get())
        button->AssignClickEvent(
            this, [this] { AddPrediction(); }, true);
    if (auto* button = addNotificationButton.Get())
        button->AssignClickEvent(
            this, [this] { ShowNotificationBlock(); }, true);
    if (auto* button = cancelButton.Get())
        button->AssignClickEvent(
            this, [this] { OnCancelClicked(); }, true);
    if (auto* button = saveButton.Get())
        button->AssignClickEvent(
            this, [this] { SaveMatch(); }, true);
    BindExtraButtons();
}

void MatchEditorBase::OnEnable()
{
    rowClicks = SubscribeRowClicks();
    // Whatever was open when the page was hidden is not shown again; each showing starts from the
    // placeholder.
    Close();
}

// The row click handlers capture a raw this, so the subscription must end here and not outlast the
// editor's enabled time.
void MatchEditorBase::OnDisable() { rowClicks.Disconnect(); }

bool MatchEditorBase::IsOpen() const
{
    // Open or closed is read from the panel's own active flag, so there is no second state to keep
    // in step with it.
    auto* panel = matchEditorObject.Get();
    return panel && panel->activeSelf();
}

void MatchEditorBase::Close()
{
    // Only swaps the two objects. The fields and prediction editors keep their content until the
    // next InitialiseEditor replaces it.
    SetActive(noDataObject.Get(), true);
    SetActive(matchEditorObject.Get(), false);
}

std::vector<Editors::PredictionAdminEditor*> MatchEditorBase::PredictionEditors() const
{
    // The hierarchy itself is the list of predictions, so editors added or removed need no
    // bookkeeping. This is why the template must stay outside this tree: it would be saved as a
    // prediction and destroyed with the others.
    return gameObject()->GetComponentsInChildren<Editors::PredictionAdminEditor>(true);
}

void MatchEditorBase::ConfirmLosingData(std::function<void()> action)
{
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?", std::move(action), std::string("You will lose the current data."));
}

void MatchEditorBase::ConfirmDelete()
{
    Platform::Engine::Ref<MatchEditorBase> self(this);
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self] {
            if (auto* editor = self.Get()) editor->DeleteMatch();
        },
        std::string("There will be no recovery."));
}

// Rebuilds the panel for any match, also while another is open. It drops what was typed without
// asking, so a caller that wants a confirmation must get it first.
void MatchEditorBase::InitialiseEditor(const MatchAdminDtoRef& matchData)
{
    // A shown delete button marks a match that is already published.
    const bool published = matchData && matchData->HasPredictions();
    if (auto* button = deleteButton.Get()) {
        button->gameObject()->SetActive(published);
        if (published)
            button->AssignClickEvent(
                this, [this] { ConfirmDelete(); }, true);
    }
    // The former match's editors have to go, or a save would collect their predictions together
    // with the new ones.
    for (auto* editor : PredictionEditors()) Platform::Engine::Object::Destroy(editor->gameObject());
    _predictionNumber = 0;
    SetActive(noDataObject.Get(), false);
    SetActive(matchEditorObject.Get(), true);

    // The clone keeps this editor's match apart from the record that the clicked row passed in.
    _openedMatch = matchData ? matchData->Clone() : nullptr;
    const MatchAdminDtoRef& match = _openedMatch;
    const auto sport = match ? match->SportType() : Common::Dtos::SportType::Football;
    if (auto* team = teamOneEditor.Get()) team->Initialise(sport, match ? match->TeamOne() : nullptr);
    if (auto* team = teamTwoEditor.Get()) team->Initialise(sport, match ? match->TeamTwo() : nullptr);
    if (auto* field = uniqueIdInput.Get()) field->SetText(match ? match->Id() : std::string());
    if (auto* field = matchIdInput.Get()) field->SetText(match ? match->MatchId() : std::string());
    OnOpened(sport, !match);
    if (auto* editor = dateTimeEditor.Get())
        editor->Initialise(match ? match->LocalDateTime() : BrimwoodFramework::Utility::TimeUtils::DateTime());
    if (auto* editor = competitionAdminEditor.Get()) editor->Initialise(match ? match->Competition() : nullptr);
    if (auto* section = matchContainer.Get()) section->UpdateStatus(!match);

    // A null prediction list opens like an empty one, with no prediction editors. Each opened
    // prediction gets the sport of the match, not the selector's.
    if (match && match->Predictions())
        for (const auto& prediction : *match->Predictions()) CreatePredictionEditor(sport, prediction);
    // Resets the scroll, so a match does not open at the place where the former one was left.
    if (auto* view = scroll.Get()) view->SetNormalizedPosition({ 0, 1 });

    // Each opening starts with the notification block hidden. SaveMatchAsync reads that state, so
    // a push is sent only if the block was shown again for this match.
    SetActive(addNotificationButton.Get(), true);
    if (auto* block = deepLinkingEditor.Get()) {
        block->gameObject()->SetActive(false);
        std::string one = match && match->TeamOne() ? match->TeamOne()->Name() : std::string();
        std::string two = match && match->TeamTwo() ? match->TeamTwo()->Name() : std::string();
        // For teams named A and B the text ends in "for A vs B!". The names are taken at opening,
        // so later edits to the team fields do not change it.
        block->Initialise(std::string(DefaultNotificationTitle),
            "📊 Check our expert picks for " + one + " vs " + two + "!");
    }
}

// Returns null and creates nothing when the template, the scroll view or its content is missing.
Editors::PredictionAdminEditor* MatchEditorBase::CreatePredictionEditor(
    std::optional<Common::Dtos::SportType> sport, const PredictionAdminDtoRef& prediction)
{
    auto* view = scroll.Get();
    auto* source = predictionAdminEditor.Get();
    auto* content = view ? view->content() : nullptr;
    if (!source || !content) return nullptr;
    auto* object = Platform::Engine::GameObject::Instantiate(*source->gameObject(), content->gameObject());
    object->SetName("Prediction " + std::to_string(++_predictionNumber));
    object->SetActive(true);
    auto* editor = object->GetComponent<Editors::PredictionAdminEditor>();
    editor->Initialise(sport, prediction);
    // The add button's row stays below the prediction editors.
    auto* add = addPredictionButton.Get();
    auto* row = add ? add->gameObject()->parent() : nullptr;
    // Taking the button row's index pushes that row down by one: with editors at 0 and 1 and the
    // row at 2, the new editor gets 2 and the row moves to 3. A row under another parent is
    // ignored, because its index would count other siblings.
    if (row && row->parent() == content->gameObject()) object->SetSiblingIndex(row->GetSiblingIndex());
    return editor;
}

void MatchEditorBase::AddPrediction() { CreatePredictionEditor(SportForAddedPrediction(), nullptr); }

void MatchEditorBase::ShowNotificationBlock()
{
    // The button and the block trade places; the next InitialiseEditor swaps them back.
    SetActive(addNotificationButton.Get(), false);
    if (auto* block = deepLinkingEditor.Get()) block->gameObject()->SetActive(true);
}

// The button handlers cannot wait for a task, so it is started and let go. Failed results are
// reported inside it through Stop.
void MatchEditorBase::SaveMatch() { Platform::Tasks::Forget(SaveMatchAsync()); }
void MatchEditorBase::DeleteMatch() { Platform::Tasks::Forget(DeleteMatchAsync()); }

// Gathers and checks all input before the first write to the cloud, so a stop up to that point
// leaves the published data as it was.
Platform::Tasks::Task<> MatchEditorBase::SaveMatchAsync()
{
    // The editor may go away while the cloud answers; every step after a wait looks it up again.
    Platform::Engine::Ref<MatchEditorBase> self(this);
    AdminLoadingScreen::Instance()->ShowLoading();

    std::vector<PredictionAdminDtoRef> predictions;
    // These raw pointers are used only before the first wait. Later steps need just the collected
    // predictions.
    auto editors = PredictionEditors();
    if (editors.empty()) {
        Stop(Error("No predictions!", "At least one prediction is required!"));
        co_return;
    }
    for (auto* editor : editors) {
        auto prediction = editor->Prediction();
        if (prediction.IsFailure()) {
            Stop(prediction.FirstError());
            co_return;
        }
        predictions.push_back(prediction.Value());
    }

    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure()) {
        Stop(connection.FirstError());
        co_return;
    }
    // The editor is gone and nothing has been published yet, so the operation ends without an
    // alert and only the overlay is hidden.
    if (!self) {
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }

    // A scene without these fields cannot save; it is a wiring fault, not the editor's input.
    if (!self->teamOneEditor || !self->teamTwoEditor || !self->dateTimeEditor || !self->competitionAdminEditor) {
        Stop(Error("Match editor", "The editor is missing its fields."));
        co_return;
    }
    auto teamOne = self->teamOneEditor->TeamData();
    if (teamOne.IsFailure()) {
        Stop(teamOne.FirstError());
        co_return;
    }
    auto teamTwo = self->teamTwoEditor->TeamData();
    if (teamTwo.IsFailure()) {
        Stop(teamTwo.FirstError());
        co_return;
    }
    // The ids are checked as they will be stored: a text of blanks alone is no id.
    const std::string matchId = Cleaned(self->matchIdInput);
    if (matchId.empty()) {
        Stop(Error("Match id is required", "Please enter a valid match ID."));
        co_return;
    }
    const std::string uniqueId = Cleaned(self->uniqueIdInput);
    if (uniqueId.empty()) {
        Stop(Error("Unique id is required", "Please enter a valid unique ID."));
        co_return;
    }
    // A scene without a sport selector saves the match as football, while a selector that reports
    // a failure stops the save.
    auto sport = self->sportTypeSelector
        ? self->sportTypeSelector->SportType()
        : BrimwoodFramework::Utility::Functional::Result::Result<Common::Dtos::SportType>(Common::Dtos::SportType::Football);
    if (sport.IsFailure()) {
        Stop(sport.FirstError());
        co_return;
    }
    auto kickOff = self->dateTimeEditor->LocalDateTimeData();
    if (kickOff.IsFailure()) {
        Stop(kickOff.FirstError());
        co_return;
    }
    auto competition = self->competitionAdminEditor->Competition();
    if (competition.IsFailure()) {
        Stop(competition.FirstError());
        co_return;
    }
    auto* block = self->deepLinkingEditor.Get();
    const bool withNotification = block && block->gameObject()->activeSelf();
    if (withNotification) {
        // A trial run: its value is dropped, and only its failure matters. Checking here stops an
        // unusable notification before the match is published, not after.
        auto typed = block->Value(self->uniqueIdInput ? self->uniqueIdInput->text() : std::string(),
            DeepLinkingType::Matches);
        if (typed.IsFailure()) {
            Stop(typed.FirstError());
            co_return;
        }
    }

    // This one object is both published and passed to RaiseSaved, so listeners see the ids with
    // their blanks already removed.
    auto saved = std::make_shared<MatchAdminDto>(uniqueId, matchId, kickOff.Value(), competition.Value(),
        sport.Value(), teamOne.Value(), teamTwo.Value(), predictions);
    auto published = co_await AdminController::Instance()->AddOrUpdateClientMatchAsync(saved);
    if (published.IsFailure()) {
        Stop(published.FirstError());
        co_return;
    }
    AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Predictions were added!");
    // The match is published from here on, and a failure in the notification steps below does not
    // undo it. Raising the event first lets the list follow the save even if one of them stops.
    if (self) self->RaiseSaved(saved);

    if (withNotification && self && self->deepLinkingEditor) {
        // The pointer taken before the publish may no longer be valid after the wait, so the block
        // is fetched again through the Ref.
        block = self->deepLinkingEditor.Get();
        const bool cloudSaved = block->IsCloudSaved();
        // The link points at the id as stored, not as typed.
        auto value = block->Value(saved->Id(), DeepLinkingType::Matches);
        if (value.IsFailure()) {
            Stop(value.FirstError());
            co_return;
        }
        // The remaining steps use local values alone, so the push can still go out if the editor
        // disappears during the next wait.
        auto [notification, link] = value.Value();
        // The cloud copy is stored before the push is sent, and a failure to store it means that
        // no push is sent.
        if (cloudSaved) {
            auto stored = co_await AdminController::Instance()->AddOrUpdateNotificationAsync(notification);
            if (stored.IsFailure()) {
                Stop(stored.FirstError());
                co_return;
            }
            AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Notification saved in cloud!");
        }
        auto sent = co_await AdminController::Instance()->SendCloudPushNotification(notification, cloudSaved, link);
        if (sent.IsFailure()) {
            Stop(sent.FirstError());
            co_return;
        }
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Push notification sent!");
    }
    if (self) self->Close();
    AdminLoadingScreen::Instance()->DisableLoading();
}

// The id is copied into a local string before the first wait, so the request and the event name
// the same match even if another one is opened meanwhile.
Platform::Tasks::Task<> MatchEditorBase::DeleteMatchAsync()
{
    Platform::Engine::Ref<MatchEditorBase> self(this);
    // The match the delete button was shown for: the id field may have been edited since.
    const std::string id = _openedMatch ? _openedMatch->Id() : std::string();
    AdminLoadingScreen::Instance()->ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure()) {
        Stop(connection.FirstError());
        co_return;
    }
    // Blanks are removed for this test only; the delete request gets the id exactly as the opened
    // match holds it.
    if (Controller::Utils::RemoveWhiteSpace(id).empty()) {
        Stop(Error("Unique id is required", "Please enter a valid unique ID."));
        co_return;
    }
    auto deleted = co_await AdminController::Instance()->DeleteMatchAsync(id);
    if (deleted.IsFailure()) {
        Stop(deleted.FirstError());
        co_return;
    }
    if (self) self->Close();
    AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Client Match was removed!");
    // Listeners find the panel already closed here, unlike RaiseSaved, which runs while it is
    // still open.
    if (self) self->RaiseDeleted(id);
    AdminLoadingScreen::Instance()->DisableLoading();
}

// Covers each scene Ref declared in the base class. A new Ref field needs its own line here, and a
// subclass with further Refs calls this version before visiting them.
void MatchEditorBase::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(noDataObject);
    visitor(matchEditorObject);
    visitor(matchContainer);
    visitor(teamOneEditor);
    visitor(teamTwoEditor);
    visitor(uniqueIdInput);
    visitor(matchIdInput);
    visitor(sportTypeSelector);
    visitor(dateTimeEditor);
    visitor(competitionAdminEditor);
    visitor(deepLinkingEditor);
    visitor(cancelButton);
    visitor(saveButton);
    visitor(deleteButton);
    visitor(scroll);
    visitor(addPredictionButton);
    visitor(addNotificationButton);
    visitor(predictionAdminEditor);
}

} // namespace AdminApp::Pages::MatchEditors
