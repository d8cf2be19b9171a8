#pragma once

// One tab of the bottom navigation bar: an icon and a caption that take the selected or the unselected
// look, and a tap that asks the bar to slide to the tab's page. The defaults of the colours and scales are
// the look of a bare bar; the client's scene sets its theme's colours over them.

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace ClientApp::Navigation {

class NavigationBar;

class NavigationBarItem : public Platform::Engine::Component, public Platform::UI::IPointerClickHandler {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    // The item's position among the bar's items; the page with the same index is the tab's page.
    int index { 0 };
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Text> text;
    Platform::UI::SpriteRef fillSprite;
    Platform::UI::SpriteRef emptySprite;
    Platform::Engine::Color selectedColor { Platform::Engine::Color::FromBytes(255, 255, 255, 255) };
    Platform::Engine::Color unselectedImageColor { Platform::Engine::Color::FromBytes(120, 111, 111, 255) };
    Platform::Engine::Color unselectedTextColor { Platform::Engine::Color::FromBytes(94, 86, 86, 255) };
    Platform::Engine::Vector3 initialImageScale { 1, 1, 1 };
    Platform::Engine::Vector3 selectedImageScale { 1.2f, 1.2f, 1.2f };

    int Index() const { return index; }
    // The item's horizontal position in world space (the marker moves there).
    float OxCoordinate() const;

    // Called by the bar at start-up; until then every tap is ignored.
    void Initialise(Platform::Tweening::Ease ease, float duration, NavigationBar* bar);
    // The selected or unselected look: the icon's sprite changes at once; colours and scale tween over the
    // bar's duration when `withAnimation`, else they are set at once.
    void SetStatus(bool switchToActive, bool withAnimation);

    // A tap: ignored before start-up, while the bar slides and on the tab already shown; a tap ignored is
    // not queued.
    void OnPointerClick(Platform::UI::PointerEventData& data) override;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    Platform::Engine::Ref<NavigationBar> _navBarManager;
    float _duration { 0.3f };
    Platform::Tweening::Ease _ease { Platform::Tweening::Ease::InOutCubic };
};

} // namespace ClientApp::Navigation
