#pragma once

// The star-rating prompt that the pacing opens (RequestReview). Each opening starts over: the request panel
// with five empty stars. A tap on star i (counted from 0) fills stars 0 to i, hands the rating to the pacing
// (MonetizationManager::StarSelected) and cross-fades to the thank-you panel for four or five stars or to
// the share-feedback panel for one to three. After a rating the stars take no more taps until the next
// opening; the user leaves with the close button.

#include "client/modals/ModalPage.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace ClientApp::ModalsElements::Custom {

class RateUsModal : public ModalPage {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::CanvasGroup> requestReviewObject;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> thankYouObject;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> shareFeedbackObject;
    Platform::UI::SpriteRef unselectedStar;
    Platform::UI::SpriteRef selectedStar;
    // The tint of each kind of star, so one white sprite can serve both.
    Platform::Engine::Color unselectedStarColor { 1, 1, 1, 1 };
    Platform::Engine::Color selectedStarColor { 1, 1, 1, 1 };
    // One button per star, in order; each button's own image shows the star.
    std::vector<Platform::Engine::Ref<Common::Buttons::CustomButton>> stars;

    static constexpr float FadeOutDuration = 0.35f;
    static constexpr float FadeInDelay = 0.15f;
    static constexpr float FadeInDuration = 0.3f;

    bool IsInternalAnimating() const { return isInternalAnimating; }
    // Star `index` chosen (ignored while a cross-fade runs or the modals are busy, and after a star was
    // chosen in this opening).
    void SelectStar(int index);

protected:
    void OnEnable() override;

private:
    void ShowStar(std::size_t index, bool selected);
    void CrossFade(Platform::UI::CanvasGroup* target);

    bool isInternalAnimating { false };
    // A star was chosen since the modal opened; the stars are done until the next opening.
    bool rated { false };
};

} // namespace ClientApp::ModalsElements::Custom
