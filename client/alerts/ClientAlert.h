#pragma once

// One toast view (one per alert type): a card at the top of the screen with the type's icon, a title, an
// optional description and, when the toast is tappable, an arrow. ShowAlert places it 50 units below the top
// edge (further down by a top banner that shows), waits `delay` seconds, then fades out while sliding up
// over `duration`, both with an in-cubic ease, and deactivates itself. A tap hides it at once and then runs
// its action, if any, so a toast the action shows stays; a newer toast of the same type replaces it at once.
//
// The frame rate is raised while the toast moves and lowered when it has left or was hidden.
//
// Layout: the toast's object has a RectTransform anchored to the top centre with its pivot at its top, a
// CanvasGroup and a VerticalLayoutGroup (its padding makes room for the icon on the left and the arrow on
// the right).

#include "client/alerts/domain/ClientAlertType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Text.h"
#include "platform/ui/forward.h"

#include <functional>

namespace ClientApp::Alerts::Local {

class ClientAlert : public Platform::Engine::Component, public Platform::UI::IPointerClickHandler {
public:
    using Action = std::function<void()>;

    // Scene data ---------------------------------------------------------------------------------------------
    Domain::ClientAlertType alertType { Domain::ClientAlertType::Warning };
    // Shown when the toast is tappable.
    Platform::Engine::Ref<Platform::Engine::GameObject> arrow;
    Platform::Engine::Ref<Platform::UI::Text> titleText;
    Platform::Engine::Ref<Platform::UI::Text> descriptionText;
    float duration { 2.8f };
    float delay { 1 };

    // The right padding with and without an arrow.
    static constexpr float TappablePadding = 250;
    static constexpr float PlainPadding = 74;
    // Where the toast starts below the screen's top edge, and where it leaves to.
    static constexpr float StartY = -50;
    static constexpr float LeaveY = 500;

    Domain::ClientAlertType AlertType() const { return alertType; }

    void ShowAlert(const std::string& title, const std::string& description, Action clickAction);
    // Stops the toast's tweens and hides it.
    void DisableAlert();

    void OnPointerClick(Platform::UI::PointerEventData& data) override;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void FindParts();

    Platform::Engine::Ref<Platform::UI::RectTransform> rect;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> group;
    Platform::Engine::Ref<Platform::UI::VerticalLayoutGroup> layout;
    Platform::Tweening::TweenHandle fadeTween;
    Platform::Tweening::TweenHandle moveTween;
    Action _clickCallback;
};

} // namespace ClientApp::Alerts::Local
