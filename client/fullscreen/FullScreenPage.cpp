/*
 * Runs a page's fades as a small state machine over isAnimating and fadeKind, which the manager
 * reads to accept or refuse calls. Both fades share one handle, so starting either stops the other
 * before its completion steps. The close button and the back key go through the manager instead of
 * calling ExitAnimation, because the manager also keeps the history and the banner in step. Banner
 * events store a height and reapply both insets.
 */
#include "client/fullscreen/FullScreenPage.h"

#include "client/fullscreen/FullScreenCloseButton.h"
#include "client/fullscreen/FullScreenManager.h"
#include "client/shell/ShellServices.h"
#include "framework/services/advertising/BannerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UITweens.h"

namespace ClientApp::FullScreenElements::Local {

using BrimwoodFramework::Services::Advertising::BannerManager;

Platform::UI::CanvasGroup* FullScreenPage::Group()
{
    if (!_canvasGroup) {
        auto* group = gameObject()->GetComponent<Platform::UI::CanvasGroup>();
        if (!group) group = gameObject()->AddComponent<Platform::UI::CanvasGroup>();
        _canvasGroup = group;
    }
    return _canvasGroup.Get();
}

// Both completion steps clear isAnimating, so a set flag means the handle still belongs to a
// running fade; a finished one is only released.
void FullScreenPage::KillFade()
{
    // A killed fade does not run its completion steps.
    if (isAnimating && fade) fade->Kill();
    fade.reset();
}

void FullScreenPage::EntryAnimation(Callback callback, const Parameters& parameters)
{
    Shell::MaxFrameRate();
    auto* group = Group();
    // The old fade must end before the new state is set. Otherwise the completion of an
    // interrupted exit would deactivate the page that is just opening.
    KillFade();
    isAnimating = true;
    fadeKind = Fade::In;
    // Set before activation, so the page does not appear at its old opacity before the fade
    // starts.
    group->SetAlpha(0);
    gameObject()->SetAsLastSibling();
    gameObject()->SetActive(true);
    ProcessEntryParameters(parameters);
    fade = Platform::UI::DOFade(group, 1, entryDuration)->SetEase(ease)->OnComplete([this, callback] {
        // The state is cleared before the hook and the callback, so a close or a new opening
        // requested from them is not refused because of this finished fade.
        isAnimating = false;
        fadeKind = Fade::None;
        AfterEntryCallback();
        if (callback) callback();
        Shell::MinFrameRate();
    });
}

void FullScreenPage::ExitAnimation(bool withAnimation, Callback callback, const Parameters& parameters)
{
    Shell::MaxFrameRate();
    ProcessExitParameters(parameters);
    auto* group = Group();
    KillFade();
    auto close = [this](const Callback& done) {
        isAnimating = false;
        fadeKind = Fade::None;
        gameObject()->SetActive(false);
        // Moving to the first place leaves the last one to a page still open, which the manager's
        // test for the page in front relies on.
        gameObject()->SetAsFirstSibling();
        AfterExitCallback();
        if (done) done();
        Shell::MinFrameRate();
    };
    if (!withAnimation) {
        // Gives the page the same opacity a finished fade-out would leave; the close steps are
        // then shared by both paths.
        group->SetAlpha(0);
        close(callback);
        return;
    }
    isAnimating = true;
    fadeKind = Fade::Out;
    fade =
        Platform::UI::DOFade(group, 0, exitDuration)->SetEase(ease)->OnComplete([close, callback] { close(callback); });
}

void FullScreenPage::Start()
{
    Group();
    auto* button = gameObject()->GetComponentInChildren<FullScreenCloseButton>(true);
    _closeButton = button;
    if (!button) return;
    button->AssignClickEvent(
        this,
        [this] {
            if (FullScreenManager::IsBusy()) return;
            FullScreenManager::Instance()->CloseFullScreen(pageName);
        },
        true);
}

void FullScreenPage::Update()
{
    if (!Platform::UI::Input::GetKeyDown(Platform::UI::KeyCode::Escape)) return;
    if (!FullScreenManager::HasInstance()) return;
    auto* manager = FullScreenManager::Instance();
    // This also limits one key press to one page: once the top page starts its fade-out, pages
    // whose step runs later in the same frame see an animation and stop here, though one of them
    // is now the top.
    if (manager->IsAnimating()) return;
    // Only the top of the history answers, whatever order the pages' frame steps run in.
    if (manager->CurrentOpenedPage() != pageName) return;
    manager->CloseFullScreen(pageName);
}

void FullScreenPage::RegisterAdvertisingEvents()
{
    if (!canShowBanner) return;
    bannerHeightConnection = BannerManager::OnBannerHeightChanged.Connect(
        [this](int height, Platform::Ads::AdPosition position) { OnBannerHeightChanged(height, position); });
    bannerDestroyedConnection = BannerManager::OnBannerAdsDestroyed.Connect([this] { OnBannerAdsDestroyed(); });
}

void FullScreenPage::OnBannerHeightChanged(int height, Platform::Ads::AdPosition position)
{
    // The two heights are kept apart, so a change at one edge leaves the other edge's inset as it
    // was.
    if (position == Platform::Ads::AdPosition::Bottom)
        bottomBannerHeight = height;
    else if (position == Platform::Ads::AdPosition::Top)
        topBannerHeight = height;
    else
        return;
    ApplyBannerHeight();
}

void FullScreenPage::ApplyBannerHeight()
{
    if (!_rectTransform) {
        // Only children that are active now count; while none is found, the next call looks again.
        auto* safeArea = gameObject()->GetComponentInChildren<Platform::UI::SafeArea>(false);
        if (safeArea) _rectTransform = Platform::UI::RectTransform::Of(safeArea->gameObject());
    }
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    // Offsets count upwards from the anchors, hence the minus at the top: heights of 100 below and
    // 50 above give offsets of 100 and -50, moving both edges inwards.
    rect->SetOffsetMin({ 0, float(bottomBannerHeight) });
    rect->SetOffsetMax({ 0, -float(topBannerHeight) });
}

void FullScreenPage::OnBannerAdsDestroyed()
{
    bannerHeightConnection.Disconnect();
    bannerDestroyedConnection.Disconnect();
    // Zeroed before the call below, which writes whatever the fields hold.
    topBannerHeight = 0;
    bottomBannerHeight = 0;
    ApplyBannerHeight();
}

} // namespace ClientApp::FullScreenElements::Local
