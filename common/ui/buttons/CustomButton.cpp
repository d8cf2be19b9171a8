/*
 * Keeps the lists of images and texts that fade on a press and passes clicks to the click event.
 * The start step finds the button's own image, settles whether it takes part, fills the lists and
 * last opens the button to pointer input. From then on a press may rebuild the lists before
 * FadeAll dims them, a release brightens them through the same FadeAll, and a click goes through
 * the virtual OnClickAction, so a subclass can add its own action.
 */
#include "common/ui/buttons/CustomButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UITweens.h"

#include <algorithm>

namespace Common::Buttons {

using Platform::Engine::Ref;
using Platform::UI::Image;
using Platform::UI::Text;

namespace {

// Below this alpha the button's own image is a hit area, not something to see.
constexpr float VisibleParentAlpha = 0.4f;

template <class T>
std::vector<Ref<T>> CollectInChildren(const Platform::Engine::GameObject& object)
{
    std::vector<Ref<T>> out;
    for (T* found : object.GetComponentsInChildren<T>(true)) out.emplace_back(found);
    return out;
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const T* item)
{
    std::erase_if(list, [item](const Ref<T>& entry) { return entry.Get() == item; });
}

} // namespace

// --- Start step

void CustomButton::Start()
{
    parentImage = gameObject()->GetComponent<Image>();
    ApplyTransparencyRule();
    // Collected images are appended to whatever the scene put in the list; the exclusion rule must
    // have run by now, since CollectImages reads its result.
    if (animateImages && !customImages) CollectImages();
    if (animateTexts) CollectTexts();
    isInitialized = true;
}

void CustomButton::ApplyTransparencyRule()
{
    // The flag is only switched on here, never off: an own image at alpha 0.3 is excluded and
    // stays so even if it later becomes opaque.
    if (!excludeParentImage && parentImage && parentImage->color().a < VisibleParentAlpha) excludeParentImage = true;
}

// Adds every image below the button to `images`, then takes out the button's own image (when excluded) and
// the excluded images, pruning destroyed entries of the exclusion list as it goes.
void CustomButton::CollectImages()
{
    auto found = CollectInChildren<Image>(*gameObject());
    images.insert(images.end(), found.begin(), found.end());
    if (excludeParentImage) Remove(images, parentImage.Get());
    std::erase_if(excludedImages, [](const Ref<Image>& entry) { return !entry; });
    for (auto& entry : excludedImages) Remove(images, entry.Get());
}

void CustomButton::CollectTexts()
{
    auto found = CollectInChildren<Text>(*gameObject());
    texts.insert(texts.end(), found.begin(), found.end());
}

// --- Clicks

void CustomButton::AssignClickEvent(std::function<void()> callback, bool removeActiveListeners)
{
    // Clearing comes before adding, or the new listener would go too.
    if (removeActiveListeners) clickEvent.RemoveAllListeners();
    clickEvent.AddListener(std::move(callback));
}

void CustomButton::AssignClickEvent(
    const Platform::Engine::Object* owner, std::function<void()> callback, bool removeActiveListeners)
{
    if (removeActiveListeners) clickEvent.RemoveAllListeners();
    clickEvent.AddListener(owner, std::move(callback));
}

// OnClickAction is virtual, so a click from code runs a subclass's action as well.
void CustomButton::TriggerClickEvent() { OnClickAction(); }

void CustomButton::OnClickAction() { clickEvent.Invoke(); }

// --- Pointer events

void CustomButton::OnPointerDown(Platform::UI::PointerEventData&)
{
    if (!HandlesPointer()) return;
    if (reloadTextsOnPointerDown && animateTexts) {
        // Without the clear, each press would append the same texts again and FadeAll would start
        // several fades on each.
        texts.clear();
        CollectTexts();
    }
    if (reloadImagesOnPointerDown && animateImages && !customImages) {
        ApplyTransparencyRule();
        images.clear();
        CollectImages();
    }
    FadeAll(PressedAlpha);
}

void CustomButton::OnPointerUp(Platform::UI::PointerEventData&)
{
    if (!HandlesPointer()) return;
    FadeAll(ReleasedAlpha);
}

void CustomButton::OnPointerClick(Platform::UI::PointerEventData&)
{
    if (!HandlesPointer()) return;
    OnClickAction();
}

void CustomButton::FadeAll(float alpha)
{
    for (auto& image : images)
        if (image) Platform::UI::DOFade(image.Get(), alpha, pressAnimationDuration)->SetEase(pressAnimationEase);
    for (auto& text : texts)
        if (text) Platform::UI::DOFade(text.Get(), alpha, pressAnimationDuration)->SetEase(pressAnimationEase);
}

void CustomButton::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(parentImage);
    visitor(images);
    visitor(excludedImages);
    visitor(texts);
}

} // namespace Common::Buttons
