/*
 * Creates the banner units, measures the canvas and turns pixel heights into layout units for
 * listeners. Initialise builds the units first, waits for layout, measures and then loads; each
 * load reports back through OnBannerHeightUpdated, which relies on the measured multiplier.
 * Destroy and OnDestroy both end the units, and OnDestroy also cancels an Initialise that is still
 * waiting.
 */
#include "framework/services/advertising/BannerManager.h"

#include "framework/services/advertising/AdsConfigurationUtils.h"
#include "framework/services/advertising/AdsManager.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/ads/TestAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#if __has_include("platform/ui/LayoutRebuilder.h")
#include "platform/ui/LayoutRebuilder.h"
// Defined when the header is available; MeasureCanvas chooses its way of refreshing the layout by
// it.
#define ZENTOR_HAS_LAYOUT_REBUILDER 1
#endif

#include <cmath>

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Ads::AdPosition;
using ::Platform::Engine::Log;
using ::Platform::Engine::Ref;
using ::Platform::Tasks::Task;

// Parameters are taken by value because the coroutine continues after its caller has returned.
Task<void> BannerManager::Initialise(std::vector<BannerAdDataConfig> configs, bool forceTestAds,
    ReleasePlatform::Domain::Platform platform, std::shared_ptr<const ::Platform::Ads::AdRequest> request)
{
    // The component can disappear during the waits. Cancelling the token ends them with an
    // exception, and the Ref is checked once more before members are used again.
    Ref<BannerManager> self(this);
    auto token = lifetime.Token();
    _bannerAds = AdsConfigurationUtils::ConfigureBannerAds(
        configs, forceTestAds, platform, std::move(request), [self](float heightPixels, AdPosition position) {
            if (auto* manager = self.Get()) manager->OnBannerHeightUpdated(heightPixels, position);
        });

    // Two frames, so the scene's layout has settled before the canvas is measured.
    try {
        co_await ::Platform::Tasks::NextFrame(token);
        co_await ::Platform::Tasks::NextFrame(token);
    } catch (const ::Platform::Tasks::OperationCanceledException&) {
        co_return;
    }
    if (!self) co_return;

    // Measuring has to come before loading, as the height callbacks multiply by the result.
    MeasureCanvas();
    // Read after the waits, so a show or hide request made during those frames still counts.
    bool showing = AdsManager::HasInstance() && AdsManager::Instance()->BannerAdShowing();
    for (auto& banner : _bannerAds) banner->LoadAd(showing);
    Log::Info(Utility::Messages::MessagesUtils::SetColor("BannerManager") + " initialized.");
    _isInitialized = true;
}

void BannerManager::MeasureCanvas()
{
    using ::Platform::UI::Canvas;
    using ::Platform::UI::RectTransform;
    Canvas* main = nullptr;
    for (Canvas* canvas : ::Platform::Engine::FindObjectsOfType<Canvas>(false)) {
        // The ads SDK's own overlays are not the app's UI, and the loading screen's canvas is skipped.
        if (!canvas->isActiveAndEnabled() || ::Platform::Ads::TestAds::IsSdkOverlay(canvas->gameObject())) continue;
        if (canvas->gameObject()->name().find("Loading") != std::string::npos) continue;
        main = canvas;
        break;
    }
    if (!main) {
        Log::Error("No Canvas found in the scene.");
        return;
    }
    RectTransform* rect = RectTransform::Of(main->gameObject());
    if (!rect) {
        Log::Error("Canvas " + main->gameObject()->name() + " has no RectTransform.");
        return;
    }
#ifdef ZENTOR_HAS_LAYOUT_REBUILDER
    ::Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
#else
    // Brings the layout up to date, so the rectangle height read below is current.
    Canvas::ForceUpdateCanvases();
#endif
    int screenHeight = ::Platform::Engine::Screen::height();
    // Avoids a division by zero and leaves the multiplier as it was.
    if (screenHeight <= 0) return;
    // A rectangle 1919.4 units high is rounded up to 1920; on a screen of 2400 pixels that gives
    // 0.8 units per pixel.
    pixelsToUnitsHeightMultiplier = std::ceil(rect->rect().height) / float(screenHeight);
}

void BannerManager::OnBannerHeightUpdated(float heightPixels, AdPosition position)
{
    // Rounded down to whole units: at 0.8 units per pixel, a banner of 168 pixels gives 134.4 and
    // is published as 134.
    int units = int(std::floor(pixelsToUnitsHeightMultiplier * heightPixels));
    if (position == AdPosition::Bottom)
        bottomHeightUnits = units;
    else if (position == AdPosition::Top)
        topHeightUnits = units;
    OnBannerHeightChanged.Invoke(units, position);
}

void BannerManager::ShowBannerAd()
{
    if (!_isInitialized) return;
    for (auto& banner : _bannerAds) banner->ShowAd();
}

void BannerManager::HideBannerAd()
{
    // Needs no initialization check, because HideAd also works on a unit without a view.
    for (auto& banner : _bannerAds) banner->HideAd();
}

void BannerManager::Destroy()
{
    for (auto& banner : _bannerAds) banner->DestroyBannerAd();
    // Cleared before the event, so listeners that ask for BannerAds find an empty list. The later
    // OnDestroy then has no banners left to destroy.
    _bannerAds.clear();
    OnBannerAdsDestroyed.Invoke();
    ::Platform::Engine::Object::Destroy(this);
}

void BannerManager::OnDestroy()
{
    // Ends the frame waits of an unfinished Initialise, which then returns without measuring or
    // loading.
    lifetime.Cancel();
    // Removed with its object (not through Destroy): the banners still go with it.
    for (auto& banner : _bannerAds) banner->DestroyBannerAd();
    _bannerAds.clear();
}

} // namespace BrimwoodFramework::Services::Advertising
