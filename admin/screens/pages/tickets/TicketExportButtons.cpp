/*
 * Turns a click under the previewed ticket into a saved picture or a copied link, and reports the
 * result as an alert. Both click handlers follow the same path: get the card, run the base
 * button's click handling, do the export inside a try block, then show one alert for success or
 * failure. They share no state with each other; each reads the card afresh through its own
 * reference at every click.
 */
#include "admin/screens/pages/tickets/TicketExportButtons.h"

#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "platform/native/Clipboard.h"

#include <exception>

namespace AdminApp::Pages::Custom::Tickets {

using Shell::AdminAlertsManager;
using Shell::AdminAlertType;

void SaveTicketAsPng::OnClickAction()
{
    // The card is checked before the base click handling, so a click without one ends here with no
    // alert.
    auto* card = ticket.Get();
    if (!card) return;
    CustomButton::OnClickAction();
    try {
        Common::TextureSnapshot::Domain::SnapshotParams params(
            AdminApp::Controller::LocalMemory::LocalMemoryUtils::LocalTicketImagesFolder(), backgroundColor, margins);
        auto saved = Common::TextureSnapshot::TextureSnapshotManager::Instance()->SaveTicketLocally(*card, params);
        // Failure arrives in two ways, as a failed result here or as an exception below, and both
        // show the same title. An error without a message gives an empty detail text.
        if (saved.IsFailure()) {
            AdminAlertsManager::Instance()->ShowAlert(
                AdminAlertType::Warning, "Failed to save ticket.", saved.FirstError().Message().value_or(""));
            return;
        }
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Ticket saved successfully.", saved.Value());
    } catch (const std::exception& error) {
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Warning, "Failed to save ticket.", error.what());
    }
}

void SaveTicketAsPng::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(ticket);
}

void ShareTicketUrl::OnClickAction()
{
    auto* card = ticket.Get();
    if (!card) return;
    CustomButton::OnClickAction();
    try {
        Common::DeepLinkingUtils::Domain::DeepLinkingData link(
            Common::DeepLinkingUtils::Domain::DeepLinkingType::Tickets, card->TicketId());
        // An empty link would overwrite whatever the editor had copied and still read as shared.
        if (link.Url().empty()) {
            AdminAlertsManager::Instance()->ShowAlert(
                AdminAlertType::Warning, "Failed to get ticket url.", "The ticket shown has no id to link to.");
            return;
        }
        // SetText returns a value only when it fails, so a true condition means the copy failed
        // and the value holds the reason.
        if (auto failure = Platform::Native::Clipboard::Current().SetText(link.Url())) {
            AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Warning, "Failed to get ticket url.", *failure);
            return;
        }
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Ticket url in clipboard.", link.Url());
    } catch (const std::exception& error) {
        AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Warning, "Failed to get ticket url.", error.what());
    }
}

void ShareTicketUrl::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(ticket);
}

} // namespace AdminApp::Pages::Custom::Tickets
