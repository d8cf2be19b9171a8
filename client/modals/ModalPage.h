#pragma once

// Base of every modal: a bottom sheet that slides up over a dimmed screen. The page's layout: its first
// child is the dimmed backdrop, and the sheet that slides is the first child of its second child (found on
// first use). The sheet sits at anchored y 0 when hidden (its top at the screen's bottom edge, so it is
// anchored to the bottom with its pivot at its top) and at _maxOyValue when open.
//
// How a derived modal works: override ProcessEntryParameters (runs first in the entry, before the page is
// activated), ProcessExitParameters (first in every exit), AfterEntryCallback (the sheet is up) and
// AfterExitCallback (the page has been deactivated). Overrides of Start call the base first, which wires
// every ModalCloseButton among the children to close this modal.
//
// A new animation kills the running one, whose completion never runs, with one exception: an exit that
// replaces a running exit takes over the earlier exit's callback and runs it, before its own, once the
// sheet is down. So a second "close all" while the first one's exits run still runs the first caller's
// continuation, and every caller's continuation runs exactly once.

#include "client/modals/domain/ModalName.h"
#include "client/shell/Parameters.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace ClientApp::ModalsElements {

class ModalPage : public Platform::Engine::Component {
public:
    using Callback = std::function<void()>;

    // Scene data ---------------------------------------------------------------------------------------------
    Domain::ModalName modalName { Domain::ModalName::SportTypeFiltering };
    float entryDuration { 0.25f };
    float exitDuration { 0.35f };
    Platform::Tweening::Ease ease { Platform::Tweening::Ease::InOutCubic };

    Domain::ModalName ModalName() const { return modalName; }
    bool IsAnimating() const { return isAnimating; }
    // The sheet's anchored y when open.
    float MaxOyValue() const { return _maxOyValue; }
    void SetMaxOyValue(float value) { _maxOyValue = value; }
    // The sliding sheet, or null when the page's layout has none.
    Platform::UI::RectTransform* ModalRect();

    // Slides the sheet up; `callback` runs when it is up.
    void EntryAnimation(Callback callback, const Parameters& parameters);
    // Slides the sheet down and deactivates the page; `callback` runs after that.
    void ExitAnimation(Callback callback, const Parameters& parameters);

    // Hooks --------------------------------------------------------------------------------------------------
    virtual void ProcessEntryParameters(const Parameters&) { }
    virtual void ProcessExitParameters(const Parameters&) { }
    virtual void AfterEntryCallback() { }
    virtual void AfterExitCallback() { }

protected:
    void Start() override;

private:
    enum class Slide { None, Up, Down };

    void KillSlide();

    bool isAnimating { false };
    Slide slide { Slide::None };
    Platform::Engine::Ref<Platform::UI::RectTransform> _modalRect;
    float _maxOyValue { 1350 };
    Platform::Tweening::TweenHandle tween;
    // The callbacks of the exit now running, oldest first (more than one when an exit replaced another).
    std::vector<Callback> exitCallbacks;
};

} // namespace ClientApp::ModalsElements
