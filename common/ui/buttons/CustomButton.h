#pragma once

// Base of every tappable element of both apps: a short press feedback (its images and texts fade to 0.7
// alpha while pressed and back to 1 on release) and a click that runs OnClickAction, which raises the click
// event. Subclasses override OnClickAction (link rows, share buttons, page buttons, ...).
//
// Pointer input is ignored until the start step has run and while the button is not interactable;
// TriggerClickEvent runs the click action whatever those say. The start step collects the images and texts
// that fade: every image and text on the button's object and below it (inactive ones included), less the
// button's own image when it is excluded (set in the scene, or because its alpha is below 0.4: an invisible
// hit area never flashes) and less the excluded images.

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <vector>

namespace Common::Buttons {

class CustomButton : public Platform::Engine::Clonable<CustomButton>,
                     public Platform::UI::IPointerDownHandler,
                     public Platform::UI::IPointerUpHandler,
                     public Platform::UI::IPointerClickHandler {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    bool animateImages { true };
    bool reloadImagesOnPointerDown { false };
    bool excludeParentImage { false };
    // The images list is given in the scene and never collected or pruned.
    bool customImages { false };
    std::vector<Platform::Engine::Ref<Platform::UI::Image>> images;
    std::vector<Platform::Engine::Ref<Platform::UI::Image>> excludedImages;
    bool animateTexts { true };
    bool reloadTextsOnPointerDown { false };
    std::vector<Platform::Engine::Ref<Platform::UI::Text>> texts;
    float pressAnimationDuration { 0.1f };
    Platform::Tweening::Ease pressAnimationEase { Platform::Tweening::Ease::InOutCubic };
    Platform::UI::UIEvent<> clickEvent;

    // Clicks -------------------------------------------------------------------------------------------------
    Platform::UI::UIEvent<>& ClickEvent() { return clickEvent; }
    // Adds `callback` as a click listener; with `removeActiveListeners` every earlier listener (those of the
    // scene included) is removed first.
    void AssignClickEvent(std::function<void()> callback, bool removeActiveListeners);
    // Runs the click action now, whatever the interactable and start states.
    void TriggerClickEvent();

    // State --------------------------------------------------------------------------------------------------
    // Only the flag changes; nothing is redrawn.
    void SetInteractableStatus(bool interactable) { isInteractable = interactable; }
    bool IsInteractable() const { return isInteractable; }
    bool IsInitialized() const { return isInitialized; }
    Platform::UI::Image* ParentImage() const { return parentImage.Get(); }

    // Pointer events -----------------------------------------------------------------------------------------
    void OnPointerDown(Platform::UI::PointerEventData& data) override;
    void OnPointerUp(Platform::UI::PointerEventData& data) override;
    void OnPointerClick(Platform::UI::PointerEventData& data) override;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    // Raises the click event. Overrides that keep the event call this first, or raise it themselves.
    virtual void OnClickAction();

private:
    void ApplyTransparencyRule();
    void CollectImages();
    void CollectTexts();
    void FadeTo(float alpha);

    bool isInitialized { false };
    bool isInteractable { true };
    Platform::Engine::Ref<Platform::UI::Image> parentImage;
};

} // namespace Common::Buttons
