/*
 * Runs one toast from show to hide. ShowAlert fills the labels, stores the tap action and starts
 * two tweens side by side. The toast ends when the move tween completes or through DisableAlert,
 * which a tap, a repeated show and the manager share; both endings deactivate the object and lower
 * the frame rate again.
 */
#include "client/alerts/ClientAlert.h"

#include "client/shell/ShellServices.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITweens.h"

namespace ClientApp::Alerts::Local {

// Fills only the references that are still empty. A missing CanvasGroup is added, so ShowAlert can
// use the group unchecked; a missing layout stays null and ShowAlert skips the padding.
void ClientAlert::FindParts()
{
    if (!rect) rect = Platform::UI::RectTransform::Of(gameObject());
    if (!group) {
        auto* found = gameObject()->GetComponent<Platform::UI::CanvasGroup>();
        group = found ? found : gameObject()->AddComponent<Platform::UI::CanvasGroup>();
    }
    if (!layout) layout = gameObject()->GetComponent<Platform::UI::VerticalLayoutGroup>();
}

void ClientAlert::ShowAlert(const std::string& title, const std::string& description, Action clickAction)
{
    FindParts();
    if (gameObject()->activeSelf()) DisableAlert();

    gameObject()->SetAsLastSibling();
    if (auto* label = titleText.Get()) label->SetText(title);
    if (auto* label = descriptionText.Get()) {
        label->gameObject()->SetActive(!description.empty());
        if (!description.empty()) label->SetText(description);
    }
    bool tappable = bool(clickAction);
    if (auto* marker = arrow.Get()) marker->SetActive(tappable);
    if (auto* vertical = layout.Get()) {
        auto padding = vertical->padding();
        padding.right = tappable ? TappablePadding : PlainPadding;
        vertical->SetPadding(padding);
    }
    _clickCallback = std::move(clickAction);

    auto* canvasGroup = group.Get();
    auto* rectangle = rect.Get();
    // An earlier fade may have left the group at 0 or partway.
    canvasGroup->SetAlpha(1);
    // With a banner 100 units high the toast starts at y = -50 - 100 = -150.
    rectangle->SetAnchoredPosition({ 0, StartY - float(Shell::TopBannerHeight()) });
    gameObject()->SetActive(true);

    Shell::MaxFrameRate();
    // Both tweens share delay and duration (by default they end 1 + 2.8 = 3.8 s after the show),
    // so one completion callback, on the move, serves both.
    fadeTween =
        Platform::UI::DOFade(canvasGroup, 0, duration)->SetDelay(delay)->SetEase(Platform::Tweening::Ease::InCubic);
    moveTween = Platform::UI::DOAnchorPos(rectangle, { 0, LeaveY }, duration)
                    ->SetDelay(delay)
                    ->SetEase(Platform::Tweening::Ease::InCubic)
                    ->OnComplete([this] {
                        gameObject()->SetActive(false);
                        Shell::MinFrameRate();
                    });
}

void ClientAlert::DisableAlert()
{
    // Read before the object is deactivated: hiding an already hidden toast must not lower the
    // frame rate again.
    bool wasShowing = gameObject()->activeSelf();
    if (fadeTween) fadeTween->Kill();
    if (moveTween) moveTween->Kill();
    fadeTween.reset();
    moveTween.reset();
    gameObject()->SetActive(false);
    if (wasShowing) Shell::MinFrameRate();
}

void ClientAlert::OnPointerClick(Platform::UI::PointerEventData&)
{
    // Hidden before the action runs, so a toast the action shows (of this type too) stays on screen.
    Action action = std::move(_clickCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _clickCallback = {};
    DisableAlert();
    if (action) action();
}

void ClientAlert::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(arrow);
    visitor(titleText);
    visitor(descriptionText);
    visitor(rect);
    visitor(group);
    visitor(layout);
}

} // namespace ClientApp::Alerts::Local
