/*
 * Resets the prompt on each enable, then lets one star choice through: SelectStar locks the stars,
 * paints them, reports the index and cross-fades two panels. isInternalAnimating blocks taps
 * during the fade, while rated keeps them blocked until OnEnable clears both.
 */
#include "client/modals/custom/RateUsModal.h"

#include "client/modals/ModalsManager.h"
#include "client/monetization/MonetizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"

namespace ClientApp::ModalsElements::Custom {

using Platform::UI::CanvasGroup;

namespace {

void Show(CanvasGroup* panel, bool visible)
{
    if (!panel) return;
    // A fade left running when the modal closed would go on changing the alpha set here.
    Platform::Tweening::Tween::Kill(panel);
    panel->SetAlpha(visible ? 1 : 0);
    panel->gameObject()->SetActive(visible);
}

} // namespace

void RateUsModal::OnEnable()
{
    isInternalAnimating = false;
    rated = false;
    Show(requestReviewObject.Get(), true);
    Show(thankYouObject.Get(), false);
    Show(shareFeedbackObject.Get(), false);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        auto* star = stars[i].Get();
        if (!star) continue;
        ShowStar(i, false);
        star->SetInteractableStatus(true);
        int index = int(i);
        // Replaces the earlier listeners, so reopening the modal does not pile up handlers.
        star->AssignClickEvent(
            this, [this, index] { SelectStar(index); }, true);
    }
}

void RateUsModal::ShowStar(std::size_t index, bool selected)
{
    auto* star = stars[index].Get();
    auto* image = star ? star->gameObject()->GetComponent<Platform::UI::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(selected ? selectedStar : unselectedStar);
    image->SetColor(selected ? selectedStarColor : unselectedStarColor);
}

void RateUsModal::SelectStar(int index)
{
    if (isInternalAnimating || rated || ModalsManager::IsBusy()) return;
    isInternalAnimating = true;
    rated = true;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (auto* star = stars[i].Get()) star->SetInteractableStatus(false);
        ShowStar(i, int(i) <= index);
    }
    Monetization::MonetizationManager::Instance()->StarSelected(index);
    // The index counts from 0: the third star gives 2 and leads to feedback, the fourth gives 3
    // and leads to thanks.
    CrossFade(index > 2 ? thankYouObject.Get() : shareFeedbackObject.Get());
}

void RateUsModal::CrossFade(CanvasGroup* target)
{
    if (auto* request = requestReviewObject.Get())
        Platform::UI::DOFade(request, 0, FadeOutDuration)->SetEase(Platform::Tweening::Ease::InOutCubic);
    if (!target) {
        isInternalAnimating = false;
        return;
    }
    target->SetAlpha(0);
    target->gameObject()->SetActive(true);
    // The request fades out from 0 to 0.35 s and the target fades in from 0.15 to 0.45 s, so they
    // overlap for 0.2 s and the flag clears at 0.45 s.
    Platform::UI::DOFade(target, 1, FadeInDuration)
        ->SetEase(Platform::Tweening::Ease::InOutCubic)
        ->SetDelay(FadeInDelay)
        ->OnComplete([this] { isInternalAnimating = false; });
}

} // namespace ClientApp::ModalsElements::Custom
