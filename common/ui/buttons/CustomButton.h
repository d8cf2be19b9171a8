#pragma once

// Base of every tappable element of both apps. A press fades the button's images and texts to alpha 0.7 and
// a release fades them back to 1, each over pressAnimationDuration with pressAnimationEase (running fades are
// not stopped first, and the targets are absolute alphas); a click runs OnClickAction, which raises the click
// event. Subclasses override OnClickAction to act on a click, and call the base (or raise the event) when
// listeners should hear it too; derive as `class X : public Platform::Engine::Clonable<X, CustomButton>` so
// template copies keep their type.
//
// Pointer input is ignored until the start step has run (isInitialized) and while isInteractable is false.
// TriggerClickEvent runs OnClickAction whatever those flags say.
//
// Which graphics fade: at the start step every image and text on the button's object and below it (inactive
// ones included) unless the scene gives the image list itself (customImages), without the button's own image
// when excludeParentImage is set or that image is nearly invisible (alpha below 0.4: a transparent hit area
// stays transparent), and without the images listed in excludedImages. The lists can be collected again at
// every press (reloadImagesOnPointerDown, reloadTextsOnPointerDown).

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
    // Set at the end of the start step; no pointer input is handled before it.
    bool isInitialized { false };
    // Pointer input (press fade and click) is ignored while false.
    bool isInteractable { true };
    // The image on the button's own object, found at start.
    Platform::Engine::Ref<Platform::UI::Image> parentImage;
    bool animateImages { true };
    bool reloadImagesOnPointerDown { false };
    bool excludeParentImage { false };
    // The `images` list is given in the scene and never collected or pruned.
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
    // Adds `callback` to the click event; with `removeActiveListeners` every listener (those of the scene
    // included) is removed first.
    void AssignClickEvent(std::function<void()> callback, bool removeActiveListeners);
    // The same with a listener that is dropped once `owner` is destroyed.
    void AssignClickEvent(
        const Platform::Engine::Object* owner, std::function<void()> callback, bool removeActiveListeners);
    // Runs OnClickAction at once, whatever isInteractable and isInitialized say.
    void TriggerClickEvent();
    // Raises the click event. Overrides that keep the event call this first or raise it themselves.
    virtual void OnClickAction();

    // State ------------------------------------------------------------------------------------------------
    // Only the flag changes; nothing is redrawn.
    void SetInteractableStatus(bool interactable) { isInteractable = interactable; }
    bool IsInteractable() const { return isInteractable; }
    bool IsInitialized() const { return isInitialized; }

    // Pointer events ---------------------------------------------------------------------------------------
    void OnPointerDown(Platform::UI::PointerEventData& data) override;
    void OnPointerClick(Platform::UI::PointerEventData& data) override;
    void OnPointerUp(Platform::UI::PointerEventData& data) override;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

    // The alpha a press fades to, and the one a release fades back to.
    static constexpr float PressedAlpha = 0.7f;
    static constexpr float ReleasedAlpha = 1.0f;

protected:
    // The start step: finds the graphics that fade (see the class comment), then sets isInitialized.
    void Start() override;

private:
    bool HandlesPointer() const { return isInteractable && isInitialized; }
    void ApplyTransparencyRule();
    void CollectImages();
    void CollectTexts();
    void FadeAll(float alpha);
};

} // namespace Common::Buttons
