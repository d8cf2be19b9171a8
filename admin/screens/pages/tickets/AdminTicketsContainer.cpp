/*
 * Keeps the list of one day's tickets in step with the controller and handles the actions its rows
 * raise. Start wires the controls and waits for the clean-up before the first download. Date
 * changes, forced downloads, later showings and deletions all lead to FetchTicketsAsync, the one
 * place that builds rows. The coroutines hold a Ref to the container and test it after a wait
 * before touching members, because the object may be destroyed meanwhile. Every exit taken after
 * the busy overlay is shown has to lead to its removal, either directly or through a following
 * download.
 */
#include "admin/screens/pages/tickets/AdminTicketsContainer.h"

#include "admin/controller/AdminController.h"
#include "admin/screens/pages/tickets/AdminTicketsEditor.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"

#include <algorithm>

namespace AdminApp::Pages::Custom::Tickets {

using Controller::AdminController;
using Controller::Dtos::TicketAdminDto;
using Shell::AdminAlertsManager;
using Shell::AdminAlertType;
using Shell::AdminLoadingScreen;

void AdminTicketsContainer::Start() { Platform::Tasks::Forget(StartAsync()); }

Platform::Tasks::Task<> AdminTicketsContainer::StartAsync()
{
    // Captured by the picker and search callbacks as well, so a late call after the container is
    // destroyed does nothing.
    Platform::Engine::Ref<AdminTicketsContainer> self(this);
    AdminLoadingScreen::Instance()->ShowLoading();
    if (auto* picker = datePicker.Get())
        picker->Initialise([self](const DateTime& day) {
            if (self) self->OnDateChanged(day);
        });
    if (auto* search = searchFilter.Get())
        search->Initialise([self](const std::string& text) {
            if (self) self->FilterBySearchTerms(text);
        });
    if (auto* box = wonTicketsOnly.Get())
        box->AssignClickEvent(
            this, [this] { FilterByWonTicketsOnly(); }, false);
    if (auto* button = forceDownload.Get())
        button->AssignClickEvent(
            this, [this] { ForceDownload(); }, true);
    if (auto* button = addTicketButton.Get())
        button->AssignClickEvent(
            this,
            [this] {
                // A null ticket makes the composer start a new one.
                if (auto* editor = ticketsEditorPanel.Get()) editor->Initialise(nullptr);
            },
            true);

    auto cleanup = co_await AdminController::Instance()->CleanTicketsAsync();
    // A failed clean-up does not stop the start; the download below still runs.
    if (cleanup.IsFailure()) AdminAlertsManager::Instance()->ShowAlert(cleanup.FirstError());
    if (!self) {
        // Gone while cleaning up: no download follows to take the overlay down.
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // Not awaited, so setting the flag below does not depend on the download finishing or
    // succeeding.
    Platform::Tasks::Forget(self->FetchTicketsAsync());
    // Until this is set, OnEnable starts no download and OnDisable destroys no rows. That keeps
    // the first showing from downloading once here and once in OnEnable.
    self->isInitialised = true;
}

void AdminTicketsContainer::OnEnable()
{
    // The row events are shared by the whole class, so one connection serves every row, including
    // those created by later downloads. OnDisable drops both connections, and a hidden list no
    // longer reacts.
    removalConnection = AdminTicketPreviewDisplay::OnConfirmedRemoval.Connect([this](const TicketRef& ticket) {
        Platform::Tasks::Forget(OnConfirmedRemovalAsync(ticket));
    });
    editConnection =
        AdminTicketPreviewDisplay::OnConfirmedEdit.Connect([this](const TicketRef& ticket) { OnConfirmEdit(ticket); });
    if (isInitialised) Platform::Tasks::Forget(FetchTicketsAsync());
}

void AdminTicketsContainer::OnDisable()
{
    removalConnection.Disconnect();
    editConnection.Disconnect();
    // The rows can go because the next showing downloads them again.
    if (isInitialised && !_tickets.empty()) DestroyRows();
}

void AdminTicketsContainer::ForceDownload()
{
    // With no rows there is nothing to replace, so no question is asked. Rows hidden by the
    // filters still count as present.
    if (_tickets.empty()) {
        Platform::Tasks::Forget(FetchTicketsAsync());
        return;
    }
    Platform::Engine::Ref<AdminTicketsContainer> self(this);
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self] {
            if (self) Platform::Tasks::Forget(self->FetchTicketsAsync());
        },
        std::string("You will download all the tickets again."));
}

// The day passed in is not used: the download reads the current date from the picker itself.
void AdminTicketsContainer::OnDateChanged(const DateTime&) { Platform::Tasks::Forget(FetchTicketsAsync()); }

Platform::Tasks::Task<> AdminTicketsContainer::FetchTicketsAsync()
{
    Platform::Engine::Ref<AdminTicketsContainer> self(this);
    AdminLoadingScreen::Instance()->ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure()) {
        // Without a connection nothing is read: the rows stay as they were.
        AdminAlertsManager::Instance()->ShowAlert(connection.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    if (!self) {
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // Read after the connection check, so a date picked during that wait is the one downloaded.
    // Without a picker the list shows today.
    DateTime day = self->datePicker ? self->datePicker->CurrentDate() : DateTime::Now().Date();
    auto read = co_await AdminController::Instance()->GetTicketsByDateAsync(day);
    if (!self) {
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    if (read.IsFailure()) {
        AdminAlertsManager::Instance()->ShowAlert(read.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }

    std::vector<TicketRef> tickets = read.Value();
    // The old rows go only now, after a successful read, so the failure exits above leave the list
    // intact.
    self->DestroyRows();
    // The summary and the count in the search field cover all tickets of the day, whatever the
    // filters hide.
    if (auto* summary = self->ticketsSummary.Get()) summary->DisplayData(TicketAdminDto::ToSummaryDto(tickets));
    if (auto* search = self->searchFilter.Get())
        search->UpdatePlaceholderText("Search (" + std::to_string(tickets.size()) + " tickets)");

    // Orders by the numeric value of the tier; the stable sort keeps the controller's order within
    // a tier. VIP A, Free B, Ad C, Free D becomes B, D, C, A.
    std::stable_sort(tickets.begin(), tickets.end(), [](const TicketRef& left, const TicketRef& right) {
        return int(left->LockingType()) < int(right->LockingType());
    });
    auto* scrollView = self->scroll.Get();
    auto* row = self->ticketTemplate.Get();
    if (scrollView && row)
        for (const auto& ticket : tickets) {
            auto* object = Platform::Engine::GameObject::Instantiate(*row->gameObject(), scrollView->content()->gameObject());
            // The template is kept inactive, so its clone has to be switched on.
            object->SetActive(true);
            auto* display = object->GetComponent<AdminTicketPreviewDisplay>();
            display->Initialise(ticket);
            self->_tickets.emplace_back(display);
        }
    if (scrollView) scrollView->SetNormalizedPosition({ 0, 1 });
    // New rows start with both filter flags true, so the current search words and the box must be
    // applied again after each rebuild.
    self->FilterBySearchTerms(self->searchFilter ? self->searchFilter->SearchTerm() : std::nullopt);
    self->FilterByWonTicketsOnly();
    // DestroyRows has just turned the empty notice on; this turns it off again when rows were
    // added.
    self->UpdateEmptyState();
    AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Tickets downloaded!");
    AdminLoadingScreen::Instance()->DisableLoading();
}

void AdminTicketsContainer::FilterBySearchTerms(const std::optional<std::string>& text)
{
    for (auto& row : _tickets)
        if (row) row->FilterByString(text);
}

void AdminTicketsContainer::FilterByWonTicketsOnly()
{
    // Without a checkbox the filter counts as off and every row passes it.
    bool ticked = wonTicketsOnly && wonTicketsOnly->IsChecked();
    for (auto& row : _tickets)
        if (row) row->FilterByWonTicketsOnly(ticked);
}

// The ticket is taken by value so that the coroutine keeps its own reference across the waits,
// after the event call that supplied it has returned.
Platform::Tasks::Task<> AdminTicketsContainer::OnConfirmedRemovalAsync(TicketRef ticket)
{
    Platform::Engine::Ref<AdminTicketsContainer> self(this);
    // Rows are matched by id, not by pointer. A null ticket matches no row and ends in the
    // warning, so the code after this check can use the ticket without testing it.
    auto found = std::find_if(_tickets.begin(), _tickets.end(), [&](const auto& row) {
        return row && ticket && row->Data() && row->Data()->Id() == ticket->Id();
    });
    if (found == _tickets.end()) {
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Warning, "Ticket was not found");
        co_return;
    }
    AdminLoadingScreen::Instance()->ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure()) {
        AdminAlertsManager::Instance()->ShowAlert(connection.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    auto deleted = co_await AdminController::Instance()->DeleteTicketAsync(ticket->Id());
    if (deleted.IsFailure()) {
        AdminAlertsManager::Instance()->ShowAlert(deleted.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // The deletion has already happened at this point; with the container gone, only the overlay
    // is left to take down.
    if (!self) {
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    // The row is looked up again: a download may have replaced the rows while the deletion ran.
    auto& rows = self->_tickets;
    auto kept = std::find_if(rows.begin(), rows.end(),
        [&](const auto& row) { return row && row->Data() && row->Data()->Id() == ticket->Id(); });
    if (kept != rows.end()) {
        // The row disappears at once, so the deleted ticket is not left on show if the download
        // below fails.
        Platform::Engine::Object::Destroy((*kept)->gameObject());
        rows.erase(kept);
    }
    AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Ticket was removed");
    // This download also takes down the overlay shown above, on its failure exits too.
    co_await self->FetchTicketsAsync();
}

void AdminTicketsContainer::OnConfirmEdit(const TicketRef& ticket)
{
    if (auto* editor = ticketsEditorPanel.Get()) editor->Initialise(ticket);
}

std::vector<AdminTicketPreviewDisplay*> AdminTicketsContainer::Rows() const
{
    std::vector<AdminTicketPreviewDisplay*> rows;
    // References to destroyed rows are skipped, so the result can be shorter than _tickets; the
    // order is kept.
    for (const auto& row : _tickets)
        if (row) rows.push_back(row.Get());
    return rows;
}

void AdminTicketsContainer::DestroyRows()
{
    for (auto& row : _tickets)
        if (row) Platform::Engine::Object::Destroy(row->gameObject());
    // Clearing comes before UpdateEmptyState, which looks at the list's size and not at whether
    // the rows still exist.
    _tickets.clear();
    UpdateEmptyState();
}

void AdminTicketsContainer::UpdateEmptyState()
{
    if (auto* empty = emptyList.Get()) empty->SetActive(_tickets.empty());
}

void AdminTicketsContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // Hands over the scene references; the rows built at run time and the event connections are
    // not passed.
    visitor(searchFilter);
    visitor(datePicker);
    visitor(wonTicketsOnly);
    visitor(ticketsEditorPanel);
    visitor(ticketsSummary);
    visitor(ticketTemplate);
    visitor(scroll);
    visitor(forceDownload);
    visitor(addTicketButton);
    visitor(emptyList);
}

} // namespace AdminApp::Pages::Custom::Tickets
