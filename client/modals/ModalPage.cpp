/*
 * Runs the slide of a modal's sheet with one tween per page. Entry and exit each kill the running
 * tween, set the shared isAnimating and slide state, start a new tween, and finish in a done step
 * that clears the state, runs the hook and then the callbacks. ModalsManager reads isAnimating to
 * refuse new work meanwhile.
 */
#include "client/modals/ModalPage.h"

#include "client/modals/ModalCloseButton.h"
#include "client/modals/ModalsManager.h"
#include "client/shell/ShellServices.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UITweens.h"

namespace ClientApp::ModalsElements {

Platform::UI::RectTransform* ModalPage::ModalRect()
{
    if (!_modalRect) {
        auto* container = gameObject()->GetChild(1);
        auto* sheet = container ? container->GetChild(0) : nullptr;
        if (sheet) _modalRect = Platform::UI::RectTransform::Of(sheet);
    }
    return _modalRect.Get();
}

void ModalPage::KillSlide()
{
    if (isAnimating && tween) tween->Kill();
    tween.reset();
}

void ModalPage::EntryAnimation(Callback callback, const Parameters& parameters)
{
    Shell::MaxFrameRate();
    ProcessEntryParameters(parameters);
    KillSlide();
    exitCallbacks.clear();
    auto* sheet = ModalRect();
    isAnimating = true;
    slide = Slide::Up;
    // An exit leaves the sheet at -100, so each entry puts it back at 0 before sliding up.
    if (sheet) sheet->SetAnchoredPosition({ 0, 0 });
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
    auto done = [this, callback] {
        isAnimating = false;
        slide = Slide::None;
        AfterEntryCallback();
        if (callback) callback();
        Shell::MinFrameRate();
    };
    // Without a sheet there is nothing to slide, so the entry ends inside this call and its
    // callback still runs.
    if (!sheet) {
        done();
        return;
    }
    tween = Platform::UI::DOAnchorPosY(sheet, _maxOyValue, entryDuration)->SetEase(ease)->OnComplete(done);
}

void ModalPage::ExitAnimation(Callback callback, const Parameters& parameters)
{
    Shell::MaxFrameRate();
    ProcessExitParameters(parameters);
    // An exit replacing an exit carries the earlier callbacks along; an entry's callback is dropped.
    if (slide != Slide::Down) exitCallbacks.clear();
    KillSlide();
    exitCallbacks.push_back(std::move(callback));
    isAnimating = true;
    slide = Slide::Down;
    auto done = [this] {
        isAnimating = false;
        slide = Slide::None;
        gameObject()->SetActive(false);
        AfterExitCallback();
        // Moved to a local first: a callback may start a new animation of this page, which changes
        // exitCallbacks while the loop runs.
        auto callbacks = std::move(exitCallbacks);
        exitCallbacks.clear();
        for (auto& pending : callbacks)
            if (pending) pending();
        Shell::MinFrameRate();
    };
    auto* sheet = ModalRect();
    if (!sheet) {
        done();
        return;
    }
    // With the pivot at the top, -100 puts the sheet's top 100 units below the screen's bottom
    // edge.
    tween = Platform::UI::DOAnchorPosY(sheet, -100, exitDuration)->SetEase(ease)->OnComplete(done);
}

void ModalPage::Start()
{
    for (auto* button : gameObject()->GetComponentsInChildren<ModalCloseButton>(true)) {
        button->AssignClickEvent(
            this,
            [this] {
                if (ModalsManager::IsBusy()) return;
                ModalsManager::Instance()->CloseModal(modalName);
            },
            true);
    }
}

} // namespace ClientApp::ModalsElements
