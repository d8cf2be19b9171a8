/*
 * Swaps the tickets page between its list side and the composer. Initialise hides the list side,
 * shows this object and hands the ticket to the matches container; Close reverses the two
 * visibility changes, and both buttons lead to it. Unset references are skipped.
 */
#include "admin/screens/pages/tickets/AdminTicketsEditor.h"

namespace AdminApp::Pages::Custom::Tickets {

void AdminTicketsEditor::Start()
{
    for (auto* button : { closeButton.Get(), cancelButton.Get() })
        if (button)
            button->AssignClickEvent(
                this, [this] { Close(); }, true);
}

void AdminTicketsEditor::Initialise(const TicketRef& ticket)
{
    if (auto* list = ticketsPreviewPanel.Get()) list->SetActive(false);
    gameObject()->SetActive(true);
    if (auto* composer = matchesContainer.Get()) composer->Initialise(ticket);
}

void AdminTicketsEditor::Close()
{
    gameObject()->SetActive(false);
    if (auto* list = ticketsPreviewPanel.Get()) list->SetActive(true);
}

void AdminTicketsEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(ticketsPreviewPanel);
    visitor(closeButton);
    visitor(cancelButton);
    visitor(matchesContainer);
}

} // namespace AdminApp::Pages::Custom::Tickets
