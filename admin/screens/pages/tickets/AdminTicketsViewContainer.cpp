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

void AdminTicketsViewContainer::Start() { }

void AdminTicketsViewContainer::OnEnable()
{
    clickConnection = AdminTicketPreviewDisplay::OnTicketClicked.Connect(
        [this](const TicketRef& ticket) { OnTicketClicked(ticket); });
    removalConnection = AdminTicketPreviewDisplay::OnConfirmedRemoval.Connect(
        [this](const TicketRef& ticket) { OnConfirmedRemoval(ticket); });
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
    _selectedTicket = ticket->Clone();
    if (auto* scroll = ticketScroll.Get()) scroll->SetNormalizedPosition({ 0, 1 });
    if (auto* display = ticketDisplay.Get()) display->Initialise(_selectedTicket->ToTicketDisplayData(), false);
    PrefillNotification();
}

void AdminTicketsViewContainer::OnConfirmedRemoval(const TicketRef& ticket)
{
    if (_selectedTicket && ticket && _selectedTicket->Id() == ticket->Id()) ShowEmpty();
}

void AdminTicketsViewContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(emptyData);
    visitor(previewTools);
    visitor(ticketScroll);
    visitor(ticketDisplay);
    visitor(sendNotificationButton);
}

} // namespace AdminApp::Pages::Custom::Tickets
