/*
 * Shows the clicked ticket in the preview and sends its push notification. The container holds no
 * link to the rows: it listens to the static signals of AdminTicketPreviewDisplay between OnEnable
 * and OnDisable. A click stores a clone in _selectedTicket, which the preview, the prefilled
 * notification and the send step all start from; ShowEmpty clears it.
 */
#include "admin/screens/pages/tickets/AdminTicketsViewContainer.h"

#include "admin/controller/AdminController.h"
#include "admin/screens/pages/tickets/AdminTicketPreviewDisplay.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::Custom::Tickets {

using Shell::AdminAlertsManager;
using Shell::AdminAlertType;
using Shell::AdminLoadingScreen;

namespace {

void SetActive(const Platform::Engine::Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* target = object.Get()) target->SetActive(active);
}

} // namespace

std::string AdminTicketsViewContainer::NotificationBody(const std::string& ticketName)
{
    return "🏟️ Your ticket " + ticketName + " is live with expert predictions. Don’t miss out!";
}

void AdminTicketsViewContainer::Start()
{
    if (auto* button = sendNotificationButton.Get())
        button->AssignClickEvent(
            this, [this] { Platform::Tasks::Forget(SendPushNotificationAsync()); }, true);
}

void AdminTicketsViewContainer::PrefillNotification()
{
    // Needs a selected ticket, as the pointer isn't tested here; OnTicketClicked sets it just
    // before the call.
    if (auto* block = notificationEditor.Get())
        block->Initialise(std::string(NotificationTitle), NotificationBody(_selectedTicket->Name()));
}

Platform::Tasks::Task<> AdminTicketsViewContainer::SendPushNotificationAsync()
{
    if (!_selectedTicket) co_return;
    // The view can go away and another ticket can be clicked while the task waits. The reference
    // shows whether the view still exists, and the local ticket keeps the send tied to the one
    // selected at the start.
    Platform::Engine::Ref<AdminTicketsViewContainer> self(this);
    TicketRef ticket = _selectedTicket;
    AdminLoadingScreen::Instance()->ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    // Every exit from here on must turn the loading screen off again. A missing view or
    // notification block ends the task without an alert.
    if (connection.IsFailure() || !self || !self->notificationEditor) {
        if (connection.IsFailure()) AdminAlertsManager::Instance()->ShowAlert(connection.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    auto* block = self->notificationEditor.Get();
    auto value = block->Value(ticket->Id(), Common::DeepLinkingUtils::Domain::DeepLinkingType::Tickets);
    if (value.IsFailure()) {
        AdminAlertsManager::Instance()->ShowAlert(value.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }
    auto [notification, link] = value.Value();
    // Read before the next wait, so the block isn't touched again after it.
    const bool cloudSaved = block->IsCloudSaved();
    if (cloudSaved) {
        // Saving comes first, and a failed save ends the task before a push goes out.
        auto saved = co_await Controller::AdminController::Instance()->AddOrUpdateNotificationAsync(notification);
        if (saved.IsFailure()) {
            AdminAlertsManager::Instance()->ShowAlert(saved.FirstError());
            AdminLoadingScreen::Instance()->DisableLoading();
            co_return;
        }
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Notification saved in cloud!");
    }
    auto sent = co_await Controller::AdminController::Instance()->SendCloudPushNotification(notification, cloudSaved, link);
    if (sent.IsFailure())
        AdminAlertsManager::Instance()->ShowAlert(sent.FirstError());
    else
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Push notification sent!");
    AdminLoadingScreen::Instance()->DisableLoading();
}

void AdminTicketsViewContainer::OnEnable()
{
    clickConnection = AdminTicketPreviewDisplay::OnTicketClicked.Connect(
        [this](const TicketRef& ticket) { OnTicketClicked(ticket); });
    removalConnection = AdminTicketPreviewDisplay::OnConfirmedRemoval.Connect(
        [this](const TicketRef& ticket) { OnConfirmedRemoval(ticket); });
    // Each enable starts without a selection, so a ticket from an earlier showing can't be sent.
    ShowEmpty();
}

void AdminTicketsViewContainer::OnDisable()
{
    clickConnection.Disconnect();
    removalConnection.Disconnect();
}

void AdminTicketsViewContainer::ShowEmpty()
{
    SetActive(emptyData, true);
    SetActive(previewTools, false);
    _selectedTicket.reset();
}

void AdminTicketsViewContainer::OnTicketClicked(const TicketRef& ticket)
{
    if (!ticket) return;
    SetActive(emptyData, false);
    SetActive(previewTools, true);
    // The clone keeps the selection apart from the row's own ticket object.
    _selectedTicket = ticket->Clone();
    // A vertical position of 1 is the top, so a new ticket isn't opened at the previous one's
    // scroll offset.
    if (auto* scroll = ticketScroll.Get()) scroll->SetNormalizedPosition({ 0, 1 });
    if (auto* display = ticketDisplay.Get()) display->Initialise(_selectedTicket->ToTicketDisplayData(), false);
    PrefillNotification();
}

void AdminTicketsViewContainer::OnConfirmedRemoval(const TicketRef& ticket)
{
    // Compared by id because the selection is a clone and never the same object as the row's
    // ticket. Removing a different ticket leaves the preview open.
    if (_selectedTicket && ticket && _selectedTicket->Id() == ticket->Id()) ShowEmpty();
}

void AdminTicketsViewContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(emptyData);
    visitor(previewTools);
    visitor(ticketScroll);
    visitor(ticketDisplay);
    visitor(notificationEditor);
    visitor(sendNotificationButton);
}

} // namespace AdminApp::Pages::Custom::Tickets
