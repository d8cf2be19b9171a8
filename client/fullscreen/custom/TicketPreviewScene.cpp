/*
 * Builds the ticket preview page in code: a share button in the top bar and a ticket card inside a
 * vertical scroll area. The button and the card are stored on the page directly, so its entry
 * needs no lookup for them.
 */
#include "client/fullscreen/custom/TicketPreviewScene.h"

#include "client/theme/ClientTheme.h"
#include "common/ui/snapshot/TextureSnapshotManager.h"
#include "common/ui/tickets/TicketDisplayPrefab.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::FullScreenElements::Custom::TicketPreviewScene {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Theme::ColorToken;
namespace Metrics = Theme::Metrics;

Shell::FullScreenPageFrame<TicketPreviewOrchestrator> AddTicketPreviewPage(Shell::ClientShell& shell)
{
    auto frame = shell.AddFullScreenPage<TicketPreviewOrchestrator>(
        Domain::FullScreen::TicketPreview, "TicketPreview", "Ticket");
    auto* share = Shell::AddIconButton<ExternalLinks::Local::ShareButton>(frame.topBar, "Share", "Share");
    auto* shareRect = RectTransform::Of(share->gameObject());
    shareRect->SetAnchors({ 1, 0.5f }, { 1, 0.5f });
    shareRect->SetPivot({ 0.5f, 0.5f });
    // Measured to the button's centre, so half its width is added to the space kept from the bar's
    // right edge.
    shareRect->SetAnchoredPosition({ -(Metrics::SpaceSmall + Metrics::MinTapSize / 2), 0 });
    frame.page->shareButton = share;

    auto* hit = Theme::AddPanel(frame.content, "Scroll", ColorToken::Background, {}, true);
    // Invisible at zero opacity, yet still a surface that takes drags anywhere in the area, beside
    // the card as well.
    hit->SetColor(Theme::Colour(ColorToken::Background, 0));
    GameObject* scrollObject = hit->gameObject();
    RectTransform::Of(scrollObject)->StretchToParent();
    scrollObject->AddComponent<Platform::UI::RectMask2D>();
    auto* scroll = scrollObject->AddComponent<Platform::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = Platform::UI::CreateUIObject("Content", scrollObject);
    auto* contentRect = RectTransform::Of(content);
    // Fixed to the top edge with the pivot there, so a taller card extends downwards and the
    // scroll starts at its top.
    contentRect->SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect->SetPivot({ 0.5f, 1 });
    contentRect->SetSizeDelta({ 0, 0 });
    auto* stack = content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack->SetPadding({ Metrics::OuterMargin, Metrics::OuterMargin, Metrics::OuterMargin, Metrics::OuterMargin * 2 });
    // The stack only positions the card, centred at the top; with control and expansion off, the
    // card keeps its own width and height.
    stack->SetChildControlWidth(false);
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    stack->SetChildAlignment(Platform::UI::TextAnchor::UpperCenter);
    content->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    // The card's width leaves an outer margin on both sides of 1080 units: a margin of 40 would
    // give 1000.
    frame.page->_ticketDisplay = Common::Tickets::TicketDisplayPrefab::Create(content, 1080 - 2 * Metrics::OuterMargin);

    // Checked first, so building this page never adds a second manager beside an existing one.
    if (!Common::TextureSnapshot::TextureSnapshotManager::HasInstance())
        GameObject::Create("TextureSnapshotManager")->AddComponent<Common::TextureSnapshot::TextureSnapshotManager>();
    return frame;
}

} // namespace ClientApp::FullScreenElements::Custom::TicketPreviewScene
