/*
 * Runs a banner's life against scripted test ads: a load is recorded, answered after a delay and
 * reported through the view's events. The view owns a shared State, while the registry and the
 * delayed answers hold it weakly, so neither keeps a banner alive. Changes to what is shown are
 * announced through BannersChanged. Destroy is final: later loads, shows and hides do nothing.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/MobileAds.h"
#include "platform/ads/internal/LoadFullScreen.h"
#include "platform/ads/internal/Overlays.h"
#include "platform/ads/internal/TestAdsState.h"

#include <algorithm>

namespace Platform::Ads {

struct BannerView::State {
    BannerView* owner { nullptr };
    std::string adUnitId;
    AdSize size;
    AdPosition position;
    bool loaded { false };
    bool hidden { false };
    bool destroyed { false };
    float heightPixels { 0 };
    float widthPixels { 0 };
    // Each LoadAd bumps it, so an answer to an earlier load is dropped.
    int generation { 0 };
};

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : state(std::make_shared<State>(State { this, std::move(adUnitId), size, position }))
{
    Internal::State().banners.push_back(state);
}

BannerView::~BannerView()
{
    Destroy();
    // A load answer on the stack may still hold the State while its listener deletes the view, so
    // the back pointer is cleared.
    state->owner = nullptr;
}

void BannerView::LoadAd(AdRequest)
{
    if (state->destroyed) return;
    int generation = ++state->generation;
    Internal::State().loadRequests.push_back(state->adUnitId);
    LoadScript script = Internal::NextLoadScript(AdFormat::Banner, state->adUnitId);
    // A blank id is still recorded and still asks for a script; only the outcome is replaced, so
    // the failure keeps the script's delay.
    if (Internal::IsBlank(state->adUnitId)) {
        script.Outcome = LoadOutcome::Failure;
        script.ErrorCode = AdErrorCode::InvalidRequest;
        script.ErrorMessage = "Invalid ad unit id.";
    }
    std::weak_ptr<State> weak = state;
    Internal::AfterRealtime(script.DelaySeconds, [weak, generation, script] {
        auto s = weak.lock();
        // With two loads pending, generations 1 and 2, the answer carrying 1 finds 2 here and is
        // dropped; Destroy leaves the generation alone, hence the separate flag.
        if (!s || s->destroyed || !s->owner || s->generation != generation) return;
        float scale = MobileAds::GetDeviceScale();
        if (script.Outcome == LoadOutcome::Success) {
            s->loaded = true;
            // Fixed at load time: Banner at scale 2 becomes 100 pixels high and 640 wide, unless
            // the script sets the height.
            s->heightPixels = script.BannerHeightPixels.value_or(float(s->size.Height()) * scale);
            s->widthPixels = float(s->size.Width()) * scale;
            Internal::Overlays::BannersChanged();
            // Listeners may destroy the view: nothing of it is touched after the event.
            s->owner->OnBannerAdLoaded.Invoke();
            return;
        }
        s->loaded = false;
        Internal::Overlays::BannersChanged();
        // An outcome other than Success or Failure ends here as NoFill.
        LoadAdError error = script.Outcome == LoadOutcome::Failure ? LoadAdError(script.ErrorCode, script.ErrorMessage)
                                                                   : LoadAdError(AdErrorCode::NoFill, "No fill.");
        s->owner->OnBannerAdLoadFailed.Invoke(error);
    });
}

void BannerView::Show()
{
    if (state->destroyed) return;
    state->hidden = false;
    Internal::Overlays::BannersChanged();
}

void BannerView::Hide()
{
    if (state->destroyed) return;
    state->hidden = true;
    Internal::Overlays::BannersChanged();
}

void BannerView::Destroy()
{
    if (state->destroyed) return;
    state->destroyed = true;
    state->loaded = false;
    auto& banners = Internal::State().banners;
    std::erase_if(banners, [this](const std::weak_ptr<State>& weak) {
        auto s = weak.lock();
        return !s || s == state;
    });
    Internal::Overlays::BannersChanged();
}

float BannerView::GetHeightInPixels() const
{
    // Without a loaded ad, also after a failed reload, this is the requested height at the current
    // scale.
    return state->loaded ? state->heightPixels : float(state->size.Height()) * MobileAds::GetDeviceScale();
}

float BannerView::GetWidthInPixels() const
{
    return state->loaded ? state->widthPixels : float(state->size.Width()) * MobileAds::GetDeviceScale();
}

const std::string& BannerView::GetAdUnitID() const { return state->adUnitId; }
AdSize BannerView::GetAdSize() const { return state->size; }
AdPosition BannerView::GetPosition() const { return state->position; }
bool BannerView::IsLoaded() const { return state->loaded; }
bool BannerView::IsDestroyed() const { return state->destroyed; }
bool BannerView::IsOnScreen() const { return state->loaded && !state->hidden && !state->destroyed; }

} // namespace Platform::Ads

namespace Platform::Ads {

// The pointers are not owning; each is good only until its view is deleted.
std::vector<BannerView*> TestAds::Banners()
{
    std::vector<BannerView*> views;
    for (auto& weak : Internal::State().banners)
        if (auto s = weak.lock(); s && s->owner && !s->destroyed) views.push_back(s->owner);
    return views;
}

} // namespace Platform::Ads
