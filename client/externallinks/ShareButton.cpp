/*
 * Turns the record set by Initialise into a share of text plus picture. Both Initialise overloads
 * reduce their record to a type, an id and a name, and the ticket one also keeps the card to be
 * drawn. OnClickAction checks these, reports the tap and builds the text once, then branches by
 * type for the picture. A picture that cannot be made does not stop the share, which goes on with
 * the text alone.
 */
#include "client/externallinks/ShareButton.h"

#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "platform/engine/Log.h"
#include "platform/native/NativeShare.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/UIRenderer.h"

namespace ClientApp::ExternalLinks::Local {

using BrimwoodFramework::Services::FirebaseSDK::FirebaseServices;
namespace AnalyticsEvents = BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents;
using Common::TextureSnapshot::TextureSnapshotManager;
using Platform::Engine::Log;
using Platform::Native::NativeShare;

namespace {

void LogOutcome(const NativeShare::Outcome& outcome)
{
    if (!outcome.ok()) Log::Warning("The share could not be made: " + *outcome.error);
}

} // namespace

void ShareButton::Initialise(const Repository::Dtos::MatchClientDto& match)
{
    // Returning here leaves an earlier record in place; the button is not cleared.
    if (match.Id().empty()) return;
    type = DeepLinkingType::Matches;
    composedName = match.TeamOne().Name() + " vs " + match.TeamTwo().Name();
    id = match.Id();
    _ticketDisplay = nullptr;
}

void ShareButton::Initialise(
    const Repository::Dtos::TicketClientDto& ticket, Common::Tickets::TicketDisplay* ticketDisplay)
{
    if (ticket.Id().empty()) return;
    type = DeepLinkingType::Tickets;
    composedName = ticket.Name();
    id = ticket.Id();
    _ticketDisplay = ticketDisplay;
}

void ShareButton::OnDisable()
{
    CustomButton::OnDisable();
    // The empty id is what stops a later tap after its click event. The type and the card may
    // stay, since OnClickAction tests the id first.
    id.clear();
    composedName.clear();
}

std::string ShareButton::ShareText() const
{
    // Only a match puts its name in the text: teams A and B give the match line ending in "A vs
    // B.", then the link on its own line. A ticket's name is left out.
    std::string link = Common::DeepLinkingUtils::Domain::DeepLinkingData(type, id).Url();
    if (type == DeepLinkingType::Tickets) return std::string(TicketShareText) + "\n" + link;
    return std::string(MatchShareText) + composedName + "." + "\n" + link;
}

void ShareButton::OnClickAction()
{
    CustomButton::OnClickAction();
    // The name test matters for tickets: one with an id but no name is not shared. A match name
    // always contains " vs " and is never empty.
    if (id.empty() || composedName.empty()) return;
    if (type == DeepLinkingType::Tickets && !_ticketDisplay) return;
    FirebaseServices::SendEvent(AnalyticsEvents::ShareButton(Common::Dtos::EnumName(type), id));
    std::string text = ShareText();
    if (type == DeepLinkingType::Tickets)
        ShareTicket(text);
    else
        ShareMatch(text);
}

void ShareButton::ShareTicket(const std::string& text)
{
    NativeShare share;
    share.SetText(text);
    {
        // This scope ends the texture's life early; the encoded bytes were moved into the share,
        // so it no longer needs the texture.
        Common::TextureSnapshot::Domain::SnapshotParams params({}, std::nullopt, margins);
        auto texture = TextureSnapshotManager::Instance()->GetTicketTexture(*_ticketDisplay, params);
        if (texture) {
            auto jpeg = texture->EncodeToJPG();
            if (jpeg)
                share.AddFile(std::move(jpeg).Value(), "ticket.jpg");
            else
                Log::Warning("The ticket picture could not be encoded: " + jpeg.Error());
        }
        // The texture goes here, before the share sheet, whatever the share's outcome.
    }
    LogOutcome(share.Share());
}

void ShareButton::ShareMatch(const std::string& text)
{
    NativeShare share;
    share.SetText(text);
    // The screen is rendered before the share is made, so the picture shows the page and not the
    // share sheet.
    auto jpeg = Platform::Render::EncodeJpeg(Platform::UI::UIRenderer::RenderScreen(), 85);
    if (jpeg)
        share.AddFile(std::move(jpeg).Value(), "screenshot.jpg");
    else
        Log::Warning("The screenshot could not be encoded: " + jpeg.Error());
    LogOutcome(share.Share());
}

void ShareButton::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(_ticketDisplay);
}

} // namespace ClientApp::ExternalLinks::Local
