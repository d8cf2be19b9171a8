#include "common/ui/buttons/CustomButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UITweens.h"

#include <algorithm>

namespace Common::Buttons {

using Platform::Engine::Ref;
using Platform::UI::Image;
using Platform::UI::Text;

namespace {

// An own image this transparent is a hit area, not a picture.
constexpr float TransparentAlpha = 0.4f;
constexpr float PressedAlpha = 0.7f;

} // namespace

void CustomButton::AssignClickEvent(std::function<void()> callback, bool removeActiveListeners)
{
    if (removeActiveListeners) clickEvent.RemoveAllListeners();
    clickEvent.AddListener(std::move(callback));
}

void CustomButton::TriggerClickEvent() { OnClickAction(); }

void CustomButton::OnClickAction() { clickEvent.Invoke(); }

void CustomButton::Start()
{
    parentImage = gameObject()->GetComponent<Image>();
    ApplyTransparencyRule();
    if (animateImages && !customImages) CollectImages();
    if (animateTexts) CollectTexts();
    isInitialized = true;
}

void CustomButton::ApplyTransparencyRule()
{
    if (!excludeParentImage && parentImage && parentImage->color().a < TransparentAlpha) excludeParentImage = true;
}

void CustomButton::CollectImages()
{
    images.clear();
    for (auto* image : gameObject()->GetComponentsInChildren<Image>(true))
        images.emplace_back(image);
    if (excludeParentImage && parentImage) std::erase(images, Ref<Image>(parentImage.Get()));
    // Destroyed entries leave the excluded list; the others leave the fading list.
    auto excluded = excludedImages;
    for (auto& entry : excluded) {
        if (!entry)
            std::erase_if(excludedImages, [](const Ref<Image>& item) { return !item; });
        else
            std::erase(images, entry);
    }
}

void CustomButton::CollectTexts()
{
    texts.clear();
    for (auto* text : gameObject()->GetComponentsInChildren<Text>(true))
        texts.emplace_back(text);
}

void CustomButton::OnPointerDown(Platform::UI::PointerEventData&)
{
    if (!isInteractable || !isInitialized) return;
    if (reloadTextsOnPointerDown && animateTexts) CollectTexts();
    if (reloadImagesOnPointerDown && animateImages && !customImages) {
        ApplyTransparencyRule();
        CollectImages();
    }
    FadeTo(PressedAlpha);
}

void CustomButton::OnPointerUp(Platform::UI::PointerEventData&)
{
    if (!isInteractable || !isInitialized) return;
    FadeTo(1.0f);
}

void CustomButton::OnPointerClick(Platform::UI::PointerEventData&)
{
    if (!isInteractable || !isInitialized) return;
    OnClickAction();
}

void CustomButton::FadeTo(float alpha)
{
    if (animateImages)
        for (auto& image : images)
            if (auto* graphic = image.Get()) Platform::UI::DOFade(graphic, alpha, pressAnimationDuration)->SetEase(pressAnimationEase);
    if (animateTexts)
        for (auto& text : texts)
            if (auto* graphic = text.Get()) Platform::UI::DOFade(graphic, alpha, pressAnimationDuration)->SetEase(pressAnimationEase);
}

void CustomButton::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(images);
    visitor(excludedImages);
    visitor(texts);
    visitor(parentImage);
}

} // namespace Common::Buttons
