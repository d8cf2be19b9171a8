/*
 * Turns one flag into a tab's sprite, colours and scale, and passes accepted taps on to the bar.
 * Initialise stores the bar, ease and duration that the tap and the animated look rely on. A tap
 * only requests the move; the item's look changes when SetStatus is called.
 */
#include "client/navigation/NavigationBarItem.h"

#include "client/navigation/NavigationBar.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITweens.h"

namespace ClientApp::Navigation {

float NavigationBarItem::OxCoordinate() const
{
    auto* rect = Platform::UI::RectTransform::Of(gameObject());
    return rect ? rect->position().x : 0.0f;
}

void NavigationBarItem::Initialise(Platform::Tweening::Ease ease, float duration, NavigationBar* bar)
{
    _ease = ease;
    _duration = duration;
    _navBarManager = bar;
}

void NavigationBarItem::SetStatus(bool switchToActive, bool withAnimation)
{
    // Icon and caption are checked separately, so an item that has just one of them still updates
    // that one.
    auto* image = icon.Get();
    auto* caption = text.Get();
    if (image) image->SetSprite(switchToActive ? fillSprite : emptySprite);
    auto imageColour = switchToActive ? selectedColor : unselectedImageColor;
    auto textColour = switchToActive ? selectedColor : unselectedTextColor;
    auto scale = switchToActive ? selectedImageScale : initialImageScale;
    if (!withAnimation) {
        if (image) {
            image->SetColor(imageColour);
            image->rectTransform()->SetLocalScale(scale);
        }
        if (caption) caption->SetColor(textColour);
        return;
    }
    if (image) {
        Platform::UI::DOColor(image, imageColour, _duration)->SetEase(_ease);
        Platform::UI::DOScale(image->rectTransform(), scale, _duration)->SetEase(_ease);
    }
    if (caption) Platform::UI::DOColor(caption, textColour, _duration)->SetEase(_ease);
}

void NavigationBarItem::OnPointerClick(Platform::UI::PointerEventData&)
{
    auto* bar = _navBarManager.Get();
    // The null check must stay first, because the two calls after it go through the pointer.
    if (!bar || bar->IsAnimating() || index == bar->CurrentIndex()) return;
    bar->MoveToIndex(index);
}

void NavigationBarItem::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(icon);
    visitor(text);
    visitor(_navBarManager);
}

} // namespace ClientApp::Navigation
