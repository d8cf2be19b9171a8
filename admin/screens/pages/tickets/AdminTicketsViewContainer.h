#pragma once

// The preview beside the tickets list: empty until a row is tapped, then the tapped ticket as the shared
// ticket card (a private copy of the ticket), the push-notification block prefilled for it, the send button
// and the two export buttons. Confirming the deletion of the previewed ticket empties the preview at once,
// whatever the deletion then comes to. Each showing starts empty.

#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/screens/editors/DeepLinkNotificationEditor.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/tickets/TicketDisplay.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ScrollRect.h"

namespace AdminApp::Pages::Custom::Tickets {

class AdminTicketsViewContainer : public Platform::Engine::Component {
public:
    using TicketRef = Controller::Dtos::TicketAdminDtoRef;

    static constexpr std::string_view NotificationTitle = "🔥 Hot Picks!";

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::Engine::GameObject> emptyData;
    Platform::Engine::Ref<Platform::Engine::GameObject> previewTools;
    Platform::Engine::Ref<Platform::UI::ScrollRect> ticketScroll;
    Platform::Engine::Ref<Common::Tickets::TicketDisplay> ticketDisplay;
    Platform::Engine::Ref<Editors::DeepLinkNotificationEditor> notificationEditor;
    Platform::Engine::Ref<Common::Buttons::CustomButton> sendNotificationButton;

    void OnTicketClicked(const TicketRef& ticket);
    void OnConfirmedRemoval(const TicketRef& ticket);
    // Stores the block's notification (when cloud saving is on) and sends it as a push linking to the
    // previewed ticket; nothing without a previewed ticket.
    Platform::Tasks::Task<> SendPushNotificationAsync();

    // The previewed ticket's copy; null while the preview is empty.
    const TicketRef& SelectedTicket() const { return _selectedTicket; }
    // The body the notification block is prefilled with for a ticket of that name.
    static std::string NotificationBody(const std::string& ticketName);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowEmpty();
    void PrefillNotification();

    TicketRef _selectedTicket;
    Platform::Engine::Connection clickConnection;
    Platform::Engine::Connection removalConnection;
};

} // namespace AdminApp::Pages::Custom::Tickets
