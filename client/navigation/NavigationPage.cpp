/*
 * Slides a page in or out along x, using the rect, distance and timing stored by Initialise;
 * without that rect both animations return at once.
 */
#include "client/navigation/NavigationPage.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UITweens.h"

namespace ClientApp::Navigation {

void NavigationPage::Initialise(int layoutScreenWidth, float duration, Platform::Tweening::Ease ease)
{
    _rectTransform = Platform::UI::RectTransform::Of(gameObject());
    _layoutScreenWidth = layoutScreenWidth;
    _duration = duration;
    _ease = ease;
}

void NavigationPage::ExitAnimation(bool toRight)
{
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    float target = toRight ? float(_layoutScreenWidth) : -float(_layoutScreenWidth);
    Platform::UI::DOAnchorPosX(rect, target, _duration)->SetEase(_ease)->OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

void NavigationPage::EntryAnimation(bool fromRight)
{
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    gameObject()->SetAsLastSibling();
    float start = fromRight ? float(_layoutScreenWidth) : -float(_layoutScreenWidth);
    // The page is placed before it is activated, so it does not appear at its old position first.
    // With a distance of 1080 and fromRight, x runs from 1080 to 0.
    rect->SetAnchoredPosition({ start, rect->anchoredPosition().y });
    gameObject()->SetActive(true);
    Platform::UI::DOAnchorPosX(rect, 0, _duration)->SetEase(_ease);
}

} // namespace ClientApp::Navigation
