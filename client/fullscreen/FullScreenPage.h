#pragma once

// Base of every full-screen page (match predictions, notifications, search, ticket preview, matches
// preview). It owns the fades, the close button, the back key and the insets that keep the content clear of
// a banner; the manager (FullScreenManager) decides when a page opens or closes.
//
// Layout a page needs: an opacity group on the page's own object (added when missing), a SafeArea child whose
// rectangle takes the banner insets, and optionally one FullScreenCloseButton among its children.
//
// How a derived page works: override ProcessEntryParameters to read its entry parameters (it runs while
// the page is already active, before the fade-in starts), ProcessExitParameters (first in every exit),
// AfterEntryCallback (the fade-in has ended) and AfterExitCallback (the page has been deactivated).
// ForceUpdateParameters hands new parameters to an open page; by default it calls ProcessEntryParameters.
// Overrides of Start and Update call the base first.
//
// States: closed (inactive, first child, opacity 0), opening (animating, active, fading to 1), open,
// closing (animating, fading to 0). A fade killed by a new fade of the same page does not run its
// completion steps. Each fade raises the frame rate at its start and lowers it at its end.

#include "client/fullscreen/domain/FullScreen.h"
#include "client/shell/Parameters.h"
#include "platform/ads/AdPosition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <functional>

namespace ClientApp::FullScreenElements {
class FullScreenCloseButton;
}

namespace ClientApp::FullScreenElements::Local {

class FullScreenPage : public Platform::Engine::Component {
public:
    using Callback = std::function<void()>;

    // Scene data ---------------------------------------------------------------------------------------------
    Domain::FullScreen pageName { Domain::FullScreen::MatchPredictions };
    // Reopening this page while it is open closes every page opened after it.
    bool canResetHistoryInBetween { false };
    float entryDuration { 0.25f };
    float exitDuration { 0.35f };
    Platform::Tweening::Ease ease { Platform::Tweening::Ease::InOutCubic };
    // The banner may show while this page is on top.
    bool canShowBanner { true };

    // State --------------------------------------------------------------------------------------------------
    bool IsAnimating() const { return isAnimating; }
    // A fade-out is running: the page is on its way to closed (and already out of the history).
    bool IsClosing() const { return isAnimating && fadeKind == Fade::Out; }
    Domain::FullScreen PageName() const { return pageName; }
    bool CanResetHistoryInBetween() const { return canResetHistoryInBetween; }
    bool CanShowBanner() const { return canShowBanner; }
    int TopBannerHeight() const { return topBannerHeight; }
    int BottomBannerHeight() const { return bottomBannerHeight; }

    // Fades --------------------------------------------------------------------------------------------------
    // Fades the page in on top of its siblings; `callback` runs when the fade has ended.
    void EntryAnimation(Callback callback, const Parameters& parameters);
    // Fades the page out (or closes it at once without `withAnimation`); `callback` runs when it is closed.
    void ExitAnimation(bool withAnimation, Callback callback, const Parameters& parameters);

    // Hooks --------------------------------------------------------------------------------------------------
    virtual void ForceUpdateParameters(const Parameters& parameters) { ProcessEntryParameters(parameters); }
    virtual void ProcessEntryParameters(const Parameters&) { }
    virtual void ProcessExitParameters(const Parameters&) { }
    virtual void AfterEntryCallback() { }
    virtual void AfterExitCallback() { }

    // Banner insets -----------------------------------------------------------------------------------------
    // With canShowBanner: follows the banner manager's height and destroyed events; otherwise nothing.
    void RegisterAdvertisingEvents();
    void Initialise() { RegisterAdvertisingEvents(); }
    // A bottom or top banner's new height; other positions change nothing.
    void OnBannerHeightChanged(int height, Platform::Ads::AdPosition position);
    // Insets the safe-area child by the banner heights (bottom and top).
    void ApplyBannerHeight();
    // Stops following the banners and removes the insets.
    void OnBannerAdsDestroyed();

protected:
    // Wires the first close button among the children to close this page.
    void Start() override;
    // The back key closes this page when it is the top of the history and nothing animates.
    void Update() override;

private:
    enum class Fade { None, In, Out };

    Platform::UI::CanvasGroup* Group();
    void KillFade();

    bool isAnimating { false };
    Fade fadeKind { Fade::None };
    Platform::Engine::Ref<FullScreenCloseButton> _closeButton;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    Platform::Engine::Ref<Platform::UI::RectTransform> _rectTransform;
    int topBannerHeight { 0 };
    int bottomBannerHeight { 0 };
    Platform::Tweening::TweenHandle fade;
    Platform::Engine::Connection bannerHeightConnection;
    Platform::Engine::Connection bannerDestroyedConnection;
};

} // namespace ClientApp::FullScreenElements::Local
