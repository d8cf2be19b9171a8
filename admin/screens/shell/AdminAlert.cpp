/*
 * Plays a toast as a chain of tweens: the slide's completion starts the delayed fade, and the
 * fade's completion hides the object. The two handles hold whatever is running, so a restart or a
 * click can stop the chain at either stage.
 */
#include "admin/screens/shell/AdminAlert.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UITweens.h"

namespace AdminApp::Shell {

void AdminAlert::AnimateAlert(const std::string& title, const std::string& description)
{
    // The references are filled on first use, so a view set up without them still works, and an
    // existing CanvasGroup is reused.
    if (!rectTransform) rectTransform = Platform::UI::RectTransform::Of(gameObject());
    if (!canvasGroup) {
        auto* group = gameObject()->GetComponent<Platform::UI::CanvasGroup>();
        canvasGroup = group ? group : gameObject()->AddComponent<Platform::UI::CanvasGroup>();
    }
    // Stopping the old chain first keeps its completion step from hiding the view in the middle of
    // the new alert.
    if (gameObject()->activeSelf()) Dismiss();

    gameObject()->SetAsLastSibling();
    if (auto* text = titleText.Get()) text->SetText(title);
    if (auto* text = descriptionText.Get()) {
        text->gameObject()->SetActive(!description.empty());
        if (!description.empty()) text->SetText(description);
    }
    auto* group = canvasGroup.Get();
    auto* rect = rectTransform.Get();
    // Alpha and position are reset before activation, so the previous run's end state does not
    // show.
    group->SetAlpha(1);
    rect->SetAnchoredPosition(EntryStart);
    gameObject()->SetActive(true);

    fadeTween = Platform::UI::DOFade(group, 1, _entryDuration)->SetEase(ease);
    moveTween = Platform::UI::DOAnchorPos(rect, Shown, _entryDuration)->SetEase(ease)->OnComplete([this, group] {
        // With the default durations the view hides 0.25 + 3.4 + 1.0 = 4.65 seconds after the
        // call.
        fadeTween =
            Platform::UI::DOFade(group, 0, _exitDuration)->SetDelay(_exitDelay)->SetEase(ease)->OnComplete([this] {
                fadeTween.reset();
                gameObject()->SetActive(false);
            });
        moveTween.reset();
    });
}

void AdminAlert::KillTweens()
{
    if (fadeTween) fadeTween->Kill();
    if (moveTween) moveTween->Kill();
    fadeTween.reset();
    moveTween.reset();
}

void AdminAlert::Dismiss()
{
    KillTweens();
    gameObject()->SetActive(false);
}

void AdminAlert::OnPointerClick(Platform::UI::PointerEventData&) { Dismiss(); }

void AdminAlert::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(titleText);
    visitor(descriptionText);
    visitor(rectTransform);
    visitor(canvasGroup);
}

} // namespace AdminApp::Shell
