#pragma once

// One toast view of the admin app, one per alert type. AnimateAlert brings it in: when it is already showing
// its tweens stop and it hides first; it moves to the end of its parent's children, takes the title and the
// description (the description's object hides when the text is empty), starts fully opaque at
// EntryStart and slides to Shown over _entryDuration with `ease`; when the slide ends it waits _exitDelay,
// fades out over _exitDuration with `ease` and deactivates. A click stops its tweens where they are and
// hides it at once.
//
// The view is anchored by its top-left corner in the alerts area, whose mask makes it come in from the
// area's left edge.

#include "admin/screens/shell/AdminShellTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Text.h"
#include "platform/ui/forward.h"

#include <string>

namespace AdminApp::Shell {

class AdminAlert : public Platform::Engine::Component, public Platform::UI::IPointerClickHandler {
public:
    static constexpr Platform::UI::Vector2 EntryStart { -1150, -80 };
    static constexpr Platform::UI::Vector2 Shown { 80, -80 };

    // Scene data ---------------------------------------------------------------------------------------------
    AdminAlertType adminAlertType { AdminAlertType::Success };
    Platform::Tweening::Ease ease { Platform::Tweening::Ease::InCubic };
    float _entryDuration { 0.25f };
    float _exitDuration { 1.0f };
    float _exitDelay { 3.4f };
    Platform::Engine::Ref<Platform::UI::Text> titleText;
    Platform::Engine::Ref<Platform::UI::Text> descriptionText;
    Platform::Engine::Ref<Platform::UI::RectTransform> rectTransform;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> canvasGroup;

    AdminAlertType AlertType() const { return adminAlertType; }

    void AnimateAlert(const std::string& title, const std::string& description);
    // Stops the tweens without completing them and hides the view.
    void Dismiss();

    void OnPointerClick(Platform::UI::PointerEventData& data) override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void KillTweens();

    Platform::Tweening::TweenHandle fadeTween;
    Platform::Tweening::TweenHandle moveTween;
};

} // namespace AdminApp::Shell
