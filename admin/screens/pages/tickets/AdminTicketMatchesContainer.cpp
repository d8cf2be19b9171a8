/*
 * Runs the ticket editor: it downloads a day's matches into competition cards, holds the ticket
 * being edited in `_data`, and saves it with an optional push notification. Ticks in the cards
 * arrive through two signals, whose handlers change `_data` and redraw the preview. A download
 * rebuilds the cards and marks the matches `_data` already holds, so the selection outlasts a
 * change of date. The coroutines hold the component through a Ref, as it may be gone after an
 * await, and take the loading overlay down before each return.
 */
#include "admin/screens/pages/tickets/AdminTicketMatchesContainer.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/utils/TextUtils.h"
#include "admin/screens/display/hierarchy/AdminHierarchyMatchDisplay.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "framework/utility/Guid.h"

namespace AdminApp::Pages::Custom::Tickets {

using Controller::AdminController;
using Controller::Dtos::LockingType;
using Controller::Dtos::TicketAdminDto;
using Controller::Dtos::TicketMatchAdminDtoRef;
using Shell::AdminAlertsManager;
using Shell::AdminAlertType;
using Shell::AdminLoadingScreen;

using Display::Hierarchy::AdminHierarchyCompetitionDisplay;
using Display::Hierarchy::AdminHierarchyMatchDisplay;

// The signals are static and the handlers capture a bare `this`, so the connections may exist only
// while the component is enabled; OnDisable cuts them.
void AdminTicketMatchesContainer::OnEnable()
{
    matchConnection = AdminHierarchyMatchDisplay::OnMatchedUpdated.Connect(
        [this](const MatchRef& match, bool added) { OnMatchUpdated(match, added); });
    matchesConnection = AdminHierarchyCompetitionDisplay::OnMatchesUpdated.Connect(
        [this](const std::vector<MatchRef>& matches, bool added) { OnMatchesUpdated(matches, added); });
}

void AdminTicketMatchesContainer::OnDisable()
{
    matchConnection.Disconnect();
    matchesConnection.Disconnect();
    // The cards go when the editor is disabled, but `_data` stays; Initialise starts the fetch
    // that fills the tree again.
    DestroyCompetitions();
}

// Leaves out nodes destroyed in the meantime, so the result can be shorter than `_competitions`.
// The pointers are for immediate use, as the next download destroys the cards.
std::vector<AdminHierarchyCompetitionDisplay*> AdminTicketMatchesContainer::Competitions() const
{
    std::vector<AdminHierarchyCompetitionDisplay*> shown;
    for (const auto& node : _competitions)
        if (node) shown.push_back(node.Get());
    return shown;
}

void AdminTicketMatchesContainer::DestroyCompetitions()
{
    // Each node lies inside its card, the template instance; the card goes with it.
    for (auto& node : _competitions)
        if (node)
            Platform::Engine::Object::Destroy(
                node->gameObject()->parent() ? node->gameObject()->parent() : node->gameObject());
    _competitions.clear();
}

// The block's own active flag is the record of whether a notification goes out with the save, so
// showing or hiding the block changes what SaveTicketAsync does.
bool AdminTicketMatchesContainer::NotificationShown() const
{
    auto* block = deepLinkNotificationEditor.Get();
    return block && block->gameObject()->activeSelf();
}

// With no cards there is nothing to replace, so it fetches at once and unforced. With cards on
// show it asks first, then forces the download.
void AdminTicketMatchesContainer::ForceDownload()
{
    if (_competitions.empty()) {
        Platform::Tasks::Forget(FetchClientMatches(false));
        return;
    }
    // The popup may be confirmed after the editor is gone, so its callback holds a Ref and not
    // `this`.
    Platform::Engine::Ref<AdminTicketMatchesContainer> self(this);
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self] {
            if (self) Platform::Tasks::Forget(self->FetchClientMatches(true));
        },
        std::string("You will download all the matches again."));
}

// Opens the editor for `ticket`, or for a new one when it is null. It can be called again for
// another ticket.
void AdminTicketMatchesContainer::Initialise(const TicketRef& ticket)
{
    if (auto* preview = ticketPreviewScroll.Get()) preview->SetNormalizedPosition({ 0, 1 });
    Platform::Engine::Ref<AdminTicketMatchesContainer> self(this);
    inEditMode = ticket != nullptr;
    // An edited ticket is cloned, so changes stay off the caller's object. A new one gets its id
    // here and keeps it through Clear and saving, which makes a repeated save an update of the
    // same ticket.
    _data = ticket ? ticket->Clone()
                   : std::make_shared<TicketAdminDto>(
                         BrimwoodFramework::Utility::Guid::NewGuidText(), "", LockingType::LockedWithVip, std::nullopt);
    // An edited ticket opens on the day its period ends; a new one has no such day and passes
    // MinValue.
    if (auto* picker = datePicker.Get())
        picker->Initialise(
            [self](const DateTime& day) {
                if (self) self->OnDateChanged(day);
            },
            ticket ? _data->LocalPeriodEnd().Date() : DateTime::MinValue());

    if (auto* search = searchFilter.Get())
        search->Initialise([self](const std::string& text) {
            if (self) self->FilterBySearchTerms(text);
        });
    if (auto* box = freePredictionsOnly.Get())
        box->AssignClickEvent(
            this, [this] { FilterByFreePredictionsOnly(); }, true);
    if (auto* button = forceDownload.Get())
        button->AssignClickEvent(
            this, [this] { ForceDownload(); }, true);
    // The closing `true` replaces earlier listeners, so after a second Initialise one click still
    // saves once.
    if (auto* button = saveButton.Get())
        button->AssignClickEvent(
            this, [this] { Platform::Tasks::Forget(SaveTicketAsync()); }, true);
    if (auto* selector = lockingType.Get()) selector->Initialise(std::nullopt, _data->LockingType());
    if (auto* field = ticketName.Get()) field->SetText(_data->Name());

    if (auto* button = addNotificationButton.Get())
        button->AssignClickEvent(
            this,
            [this] {
                if (auto* add = addNotificationButton.Get()) add->gameObject()->SetActive(false);
                if (auto* block = deepLinkNotificationEditor.Get()) block->gameObject()->SetActive(true);
            },
            true);
    if (auto* block = deepLinkNotificationEditor.Get()) {
        block->Initialise(std::string(NotificationTitle), std::string(NotificationBody));
        // A new ticket carries a notification unless the editor removes it; an edited one only once added.
        block->gameObject()->SetActive(!inEditMode);
    }
    if (auto* add = addNotificationButton.Get()) add->gameObject()->SetActive(inEditMode);

    RenderPreview();
    if (auto* button = clearButton.Get())
        button->AssignClickEvent(
            this, [this] { Clear(); }, true);
    // Comes last because the fetch uses what was set up above: the picker's date, the search text
    // and the matches in `_data`.
    Platform::Tasks::Forget(FetchClientMatches(false));
}

// The day passed in is not needed, since the fetch asks the picker for its current date.
void AdminTicketMatchesContainer::OnDateChanged(const DateTime&) { Platform::Tasks::Forget(FetchClientMatches(false)); }

// Replaces the cards with the matches of the picker's day. Both flags of failure, no connection
// and a failed read, end in an alert.
Platform::Tasks::Task<> AdminTicketMatchesContainer::FetchClientMatches(bool forceUpdate)
{
    // After an await the component may have been destroyed, so from there on members are reached
    // through `self` once it has been tested.
    Platform::Engine::Ref<AdminTicketMatchesContainer> self(this);
    AdminLoadingScreen::Instance()->ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure() || !self) {
        // Without a connection nothing is read and the tree stays as it was.
        if (connection.IsFailure()) AdminAlertsManager::Instance()->ShowAlert(connection.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // Read after the connection check, so a date changed during that wait is the one fetched.
    DateTime day = self->datePicker ? self->datePicker->CurrentDate() : DateTime::Now().Date();
    auto read = co_await AdminController::Instance()->GetMatchesByDateAsync(day, forceUpdate);
    if (!self) {
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // A failed forced refresh keeps the cards on show. After a failed ordinary read they are
    // cleared below, since following a change of date they would belong to another day.
    if (read.IsFailure() && forceUpdate) {
        AdminAlertsManager::Instance()->ShowAlert(read.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    self->DestroyCompetitions();
    if (read.IsFailure()) {
        AdminAlertsManager::Instance()->ShowAlert(read.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    const auto& matches = read.Value();
    if (auto* search = self->searchFilter.Get())
        search->UpdatePlaceholderText("Search (" + std::to_string(matches.size()) + " matches)");
    // Holds all the ticket's matches, including those of other days. The cards get its address,
    // and the list lives only as long as this coroutine, so it is meant for use during their
    // Initialise.
    std::vector<Controller::Dtos::HierarchyMatchAdminDtoRef> selection;
    if (self->_data)
        for (const auto& match : self->_data->Matches()) selection.push_back(match->ToHierarchyMatch());
    auto* view = self->scroll.Get();
    auto* card = self->competitionComposer.Get();
    if (view && card)
        for (const auto& group : Controller::Dtos::MatchAdminDto::GroupByCompetition(matches)) {
            auto* object = Platform::Engine::GameObject::Instantiate(*card, view->content()->gameObject());
            // Activated explicitly, so the template itself can stay hidden.
            object->SetActive(true);
            // Named by its competition, as its match rows are by their teams, so each card has a path of its own.
            if (!group.empty() && group.front()->Competition() && !group.front()->Competition()->Name().empty())
                object->SetName(group.front()->Competition()->Name());
            auto* node = object->GetComponentInChildren<AdminHierarchyCompetitionDisplay>(true);
            if (!node) continue;
            node->Initialise(group, &selection);
            self->_competitions.emplace_back(node);
        }
    if (view) view->SetNormalizedPosition({ 0, 1 });
    // New cards start without filters, so the search text and the free predictions box are applied
    // to them again.
    self->FilterBySearchTerms(self->searchFilter ? self->searchFilter->SearchTerm() : std::nullopt);
    self->FilterByFreePredictionsOnly();
    AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Client matches downloaded!");
    AdminLoadingScreen::Instance()->DisableLoading();
}

// A missing text is passed on as an empty string, so the nodes have one case to handle.
void AdminTicketMatchesContainer::FilterBySearchTerms(const std::optional<std::string>& text)
{
    for (auto& node : _competitions)
        if (node) node->FilterByString(text.value_or(""));
}

void AdminTicketMatchesContainer::FilterByFreePredictionsOnly()
{
    // Without a box in the layout the filter counts as unticked.
    bool ticked = freePredictionsOnly && freePredictionsOnly->IsChecked();
    for (auto& node : _competitions)
        if (node) node->FilterByFreePredictionsOnly(ticked);
}

void AdminTicketMatchesContainer::OnMatchUpdated(const MatchRef& match, bool added)
{
    if (!_data) return;
    Select(match, added);
    RenderPreview();
}

// Redraws the preview once after the whole group, so ticking a competition of ten matches costs
// one redraw and not ten.
void AdminTicketMatchesContainer::OnMatchesUpdated(const std::vector<MatchRef>& matches, bool added)
{
    if (!_data) return;
    for (const auto& match : matches) Select(match, added);
    RenderPreview();
}

void AdminTicketMatchesContainer::Select(const MatchRef& match, bool added)
{
    if (!match) return;
    // Removed first, so a match ticked again moves to the end with exactly the predictions now ticked.
    _data->RemoveMatch(match->Id());
    if (added) _data->AddOrUpdateMatch(match->ToTicketMatch());
}

// Unticks the cards first and then replaces `_data`, since the unticking reports back through
// OnMatchesUpdated. The loop runs over a copy of the list, so a handler that changes
// `_competitions` cannot disturb it.
void AdminTicketMatchesContainer::Clear()
{
    if (!_data) return;
    // Each ticked competition unticks itself and reports its matches as removed.
    for (auto& node : std::vector(_competitions))
        if (node && node->IsChecked()) node->TriggerClickEvent();
    // Drops what the unticking could not reach, such as matches of days without a card. Id, name
    // and locking type carry over, so the next save still goes to the same ticket.
    _data = std::make_shared<TicketAdminDto>(_data->Id(), _data->Name(), _data->LockingType(), std::nullopt);
    RenderPreview();
}

// Does nothing until Initialise has set `_data`.
void AdminTicketMatchesContainer::RenderPreview()
{
    if (auto* display = ticketDisplay.Get(); display && _data) display->Initialise(_data->ToTicketDisplayData(), false);
}

// Checks the matches, name and notification before anything is written, then stores the ticket,
// then the notification, and finally returns to the list. If a notification step fails, the ticket
// is already stored and the editor stays open; saving again uses the same id.
Platform::Tasks::Task<> AdminTicketMatchesContainer::SaveTicketAsync()
{
    Platform::Engine::Ref<AdminTicketMatchesContainer> self(this);
    AdminLoadingScreen::Instance()->ShowLoading();
    if (!_data || _data->Matches().empty() || _data->Id().empty()) {
        AdminAlertsManager::Instance()->ShowAlert(
            AdminAlertType::Warning, "No matches added!", "At least one match is required!");
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // A name of blanks would publish a ticket that shows no name at all.
    std::string name(Controller::Utils::Trim(ticketName ? ticketName->text() : std::string()));
    if (name.empty()) {
        AdminAlertsManager::Instance()->ShowAlert(
            AdminAlertType::Warning, "Ticket name is required", "Please enter a valid ticket name.");
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // Decided once, before the first await, so adding or hiding the block during the save does not
    // change whether a notification is tried.
    const bool withNotification = NotificationShown();
    if (withNotification) {
        // A trial run whose value is dropped: it stops an invalid notification before the ticket
        // is stored. The value is built again after the save.
        auto value =
            deepLinkNotificationEditor->Value(_data->Id(), Common::DeepLinkingUtils::Domain::DeepLinkingType::Tickets);
        if (value.IsFailure()) {
            AdminAlertsManager::Instance()->ShowAlert(value.FirstError());
            AdminLoadingScreen::Instance()->DisableLoading();
            co_return;
        }
    }
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure() || !self) {
        if (connection.IsFailure()) AdminAlertsManager::Instance()->ShowAlert(connection.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }

    // Cloned, so ticks that change `_data` while the save is under way do not reach the ticket
    // being stored.
    std::vector<TicketMatchAdminDtoRef> matches;
    for (const auto& match : self->_data->Matches()) matches.push_back(match->Clone());
    // The selector's choice is not written back to `_data`, so it is read here; `_data` only
    // stands in when there is no selector.
    LockingType tier = self->lockingType ? self->lockingType->LockingType() : self->_data->LockingType();
    auto ticket = std::make_shared<TicketAdminDto>(self->_data->Id(), name, tier, std::move(matches));
    auto saved = co_await AdminController::Instance()->AddOrUpdateTicketAsync(ticket);
    if (saved.IsFailure()) {
        AdminAlertsManager::Instance()->ShowAlert(saved.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Ticket was added!");
    // Tested after the success alert, because the ticket is stored whether or not the editor still
    // exists. Without the editor no notification follows.
    if (!self) {
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    if (withNotification && self->deepLinkNotificationEditor) {
        auto* block = self->deepLinkNotificationEditor.Get();
        // Taken before the awaits below, after which `block` may no longer be valid.
        const bool cloudSaved = block->IsCloudSaved();
        auto value = block->Value(ticket->Id(), Common::DeepLinkingUtils::Domain::DeepLinkingType::Tickets);
        if (value.IsFailure()) {
            AdminAlertsManager::Instance()->ShowAlert(value.FirstError());
            AdminLoadingScreen::Instance()->DisableLoading();
            co_return;
        }
        auto [notification, link] = value.Value();
        // Storing comes before sending, so when it fails no push goes out for a notification
        // missing from the cloud.
        if (cloudSaved) {
            auto stored = co_await AdminController::Instance()->AddOrUpdateNotificationAsync(notification);
            if (stored.IsFailure()) {
                AdminAlertsManager::Instance()->ShowAlert(stored.FirstError());
                AdminLoadingScreen::Instance()->DisableLoading();
                co_return;
            }
            AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Notification saved in cloud!");
        }
        auto sent = co_await AdminController::Instance()->SendCloudPushNotification(notification, cloudSaved, link);
        if (sent.IsFailure()) {
            AdminAlertsManager::Instance()->ShowAlert(sent.FirstError());
            AdminLoadingScreen::Instance()->DisableLoading();
            co_return;
        }
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Push notification sent!");
        if (!self) {
            AdminLoadingScreen::Instance()->DisableLoading();
            co_return;
        }
    }
    // The overlay goes first: the list side shows its own while it downloads the day's tickets again.
    AdminLoadingScreen::Instance()->DisableLoading();
    // Both pointers are fetched before either object is switched, as hiding the editor may disable
    // this component.
    auto* editor = self->editorObject.Get();
    auto* list = self->previewObject.Get();
    if (editor) editor->SetActive(false);
    if (list) list->SetActive(true);
}

// Covers the references wired from outside. The nodes in `_competitions` are created at run time
// and are not visited.
void AdminTicketMatchesContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(searchFilter);
    visitor(datePicker);
    visitor(freePredictionsOnly);
    visitor(ticketName);
    visitor(lockingType);
    visitor(ticketDisplay);
    visitor(deepLinkNotificationEditor);
    visitor(addNotificationButton);
    visitor(saveButton);
    visitor(clearButton);
    visitor(competitionComposer);
    visitor(scroll);
    visitor(ticketPreviewScroll);
    visitor(forceDownload);
    visitor(editorObject);
    visitor(previewObject);
}

} // namespace AdminApp::Pages::Custom::Tickets
