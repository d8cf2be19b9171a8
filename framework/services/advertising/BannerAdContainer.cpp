/*
 * Drives one banner view through loading, showing and retrying. LoadAd discards the old view,
 * creates a new one and connects its events; success applies the showing wish, while failure
 * schedules another LoadAd. The wish in isShowing outlives individual views, which is how a retry
 * comes back in the right state. Callbacks hold weak references, so they do not keep the container
 * alive.
 */
#include "framework/services/advertising/BannerAdContainer.h"

#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/Log.h"

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Ads::AdSize;
using ::Platform::Ads::BannerView;
using ::Platform::Ads::LoadAdError;
using ::Platform::Engine::Log;
using ::Platform::Engine::RoutineHandle;
using Utility::ActionUtils::DelayedActions;

namespace {
constexpr float ReloadDelaySeconds = 10.0f;

AdSize SizeFor(BannerAdContainer::Sizing sizing)
{
    // Evaluated once, in the constructor: later loads reuse the size that fitted the orientation
    // at that moment.
    return sizing == BannerAdContainer::Sizing::Adaptive
        ? AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth)
        : AdSize::Banner;
}
} // namespace

// No view exists until LoadAd. The object must be owned by a shared_ptr before then, since
// weak_from_this would otherwise give an empty reference and the view's events would be ignored.
BannerAdContainer::BannerAdContainer(AdEcpm ecpm, std::string adId,
    std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest, Sizing sizing, ::Platform::Ads::AdPosition adPosition,
    HeightCallback onBannerHeightUpdated)
    : ecpm(ecpm)
    , adPosition(adPosition)
    , adId(std::move(adId))
    , adSize(SizeFor(sizing))
    , adRequest(std::move(adRequest))
    , onBannerHeightUpdated(std::move(onBannerHeightUpdated))
{
}

BannerAdContainer::~BannerAdContainer()
{
    // Stops the routine directly: the runner may already be gone when containers die with their scene.
    if (auto routine = reloadRoutine.Lock()) routine->Stop();
    // Listeners are disconnected before the view is destroyed, so nothing it raises on the way out
    // reaches this object.
    viewEvents.clear();
    if (bannerView) bannerView->Destroy();
}

void BannerAdContainer::LoadAd(std::optional<bool> showingState)
{
    // Also cancels a pending reload, so an explicit load and a delayed one do not follow each
    // other. It leaves isShowing alone, which lets a load without an argument keep the earlier
    // wish.
    DestroyAd();
    CreateBannerView();
    // Must precede the load, because OnBannerLoaded decides between Show and Hide by this flag.
    if (showingState) isShowing = *showingState;
    bannerView->LoadAd(adRequest ? *adRequest : ::Platform::Ads::AdRequest {});
}

void BannerAdContainer::CreateBannerView()
{
    bannerView = std::make_unique<BannerView>(adId, adSize, adPosition);
    ListenToAdEvents();
}

void BannerAdContainer::ListenToAdEvents()
{
    std::weak_ptr<BannerAdContainer> weak = weak_from_this();
    viewEvents.push_back(bannerView->OnBannerAdLoaded.Connect([weak] {
        if (auto self = weak.lock()) self->OnBannerLoaded();
    }));
    viewEvents.push_back(bannerView->OnBannerAdLoadFailed.Connect([weak](const LoadAdError& error) {
        if (auto self = weak.lock()) self->OnBannerLoadFailed(error);
    }));
}

void BannerAdContainer::OnBannerLoaded()
{
    BannerView* view = bannerView.get();
    if (!view) return;
    if (onBannerHeightUpdated) onBannerHeightUpdated(view->GetHeightInPixels(), adPosition);
    // The height listeners may have replaced or destroyed the view.
    if (bannerView.get() != view) return;
    if (isShowing)
        view->Show();
    else
        view->Hide();
    // Set last, so a view that was replaced during the height callback does not mark its successor
    // as loaded.
    isLoaded = true;
}

void BannerAdContainer::OnBannerLoadFailed(const LoadAdError& error)
{
    Log::Error("Banner view failed to load an ad with error : " + error.GetMessage());
    isLoaded = false;
    // A repeated failure replaces the waiting reload instead of adding one.
    StopReload();
    std::weak_ptr<BannerAdContainer> weak = weak_from_this();
    auto* runner = DelayedActions::RoutineManager::Instance();
    // No state: the reload keeps whatever showing state the banner has by then.
    auto reload = runner->DelayActionRealtime(
        [weak] {
            if (auto self = weak.lock()) self->LoadAd();
        },
        ReloadDelaySeconds, nullptr);
    // The handle is kept so that StopReload and the destructor can cancel the wait.
    DelayedActions::RunSpecificRoutine(std::move(reload), [weak](RoutineHandle handle) {
        if (auto self = weak.lock()) self->reloadRoutine = handle;
    });
}

void BannerAdContainer::ShowAd()
{
    if (bannerView) bannerView->Show();
    // Recorded even without a view; the next successful load then shows the banner.
    isShowing = true;
}

void BannerAdContainer::HideAd()
{
    if (bannerView) bannerView->Hide();
    isShowing = false;
}

void BannerAdContainer::StopReload()
{
    if (reloadRoutine.IsRunning()) DelayedActions::StopSpecificRoutine(&reloadRoutine);
    reloadRoutine = {};
}

void BannerAdContainer::DestroyAd()
{
    StopReload();
    viewEvents.clear();
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    isLoaded = false;
}

void BannerAdContainer::DestroyBannerAd()
{
    DestroyAd();
    isShowing = false;
}

} // namespace BrimwoodFramework::Services::Advertising
