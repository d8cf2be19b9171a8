#pragma once

// The root component of one tab page of the main screen (sport events, tickets, VIP, settings). The
// navigation bar initialises every page at start-up and slides them sideways: the page that leaves moves one
// slide distance out and is deactivated, the page that comes in is drawn on top, starts one distance out on
// the other side and moves to 0. A tab page derives from this class and does its own work in the usual
// component steps (a data page makes its first request in its start step, which runs at its first
// activation); it overrides nothing here.

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

namespace ClientApp::Navigation {

class NavigationPage : public Platform::Engine::Component {
public:
    // Scene data: the page's position among the tabs; exactly one tab has the same index.
    int index { 0 };

    int Index() const { return index; }

    // Called once by the bar at start-up with the slide distance and the bar's timing.
    void Initialise(int layoutScreenWidth, float duration, Platform::Tweening::Ease ease);
    // Brings the page in from one distance to the right (or the left), on top of its siblings.
    void EntryAnimation(bool fromRight);
    // Moves the page one distance to the right (or the left) and deactivates it when there.
    void ExitAnimation(bool toRight);

private:
    Platform::Engine::Ref<Platform::UI::RectTransform> _rectTransform;
    int _layoutScreenWidth { 0 };
    float _duration { 0.3f };
    Platform::Tweening::Ease _ease { Platform::Tweening::Ease::InOutCubic };
};

} // namespace ClientApp::Navigation
