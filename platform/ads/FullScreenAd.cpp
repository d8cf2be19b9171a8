/*
 * Carries a full-screen ad through its life with three flags: shown marks it as spent, showing
 * means its overlay is up, and destroyed silences it. ShowInternal either queues a failure or
 * takes the process-wide showing slot, opens the overlay and queues the events. CloseByUser and
 * Destroy both finish in EndShowing, but only the former runs OnClosing and raises the closed
 * event.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/internal/Overlays.h"
#include "platform/ads/internal/TestAdsState.h"

namespace Platform::Ads {

using Internal::State;

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId)
    : format(format)
    , adUnitId(std::move(adUnitId))
{
}

// The showing slot holds a weak pointer, which has already expired here, so only the overlay needs
// closing.
FullScreenAd::~FullScreenAd()
{
    // Dropping a shown ad takes its overlay down like Destroy; no event can reach a freed ad.
    if (showing) Internal::Overlays::FullScreenEnded(*this);
}

// Ignores other ads: ShowInternal can still fail after a true result because another ad holds the
// screen.
bool FullScreenAd::CanShowAd() const { return !destroyed && !shown; }

void FullScreenAd::Destroy()
{
    if (destroyed) return;
    destroyed = true;
    if (showing) EndShowing();
}

template <class F>
void FullScreenAd::RaiseLater(F raise)
{
    // A queued event does not keep the ad alive. The destroyed flag is read on delivery, so
    // Destroy also silences events already queued.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    Internal::Later([weak, raise = std::move(raise)] {
        auto self = weak.lock();
        if (self && !self->destroyed) raise(*self);
    });
}

void FullScreenAd::ShowInternal()
{
    if (destroyed) return;
    // The scripts are indexed by the enum's value, so their order must follow AdFormat.
    const ShowScript& script = State().showScripts[static_cast<std::size_t>(format)];
    std::optional<AdError> error;
    if (shown)
        error = AdError(AdErrorCode::AdAlreadyUsed, "The ad has already been shown.");
    else if (State().showing.lock())
        error = AdError(AdErrorCode::NotReady, "Another ad is already showing.");
    else if (script.FailToOpen)
        error = AdError(AdErrorCode::InternalError, script.ErrorMessage);
    if (error) {
        // An ad that failed to open is spent, like one that was shown.
        shown = true;
        RaiseLater([error = *error](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); });
        return;
    }

    shown = true;
    showing = true;
    State().showing = weak_from_this();
    Internal::Overlays::FullScreenOpened(*this);
    OnShown();
    RaiseLater([](FullScreenAd& ad) { ad.OnAdFullScreenContentOpened.Invoke(); });
    RaiseLater([](FullScreenAd& ad) { ad.OnAdImpressionRecorded.Invoke(); });
    // A negative time leaves the ad open until it is closed; zero still schedules a close. If the
    // user closes first, CloseByUser finds showing false and returns.
    if (script.AutoCloseAfterSeconds >= 0) {
        std::weak_ptr<FullScreenAd> weak = weak_from_this();
        Internal::AfterRealtime(script.AutoCloseAfterSeconds, [weak] {
            if (auto self = weak.lock()) self->CloseByUser();
        });
    }
}

void FullScreenAd::CloseByUser()
{
    if (!showing || destroyed) return;
    // The hook runs while showing is still true and before the closed event is queued.
    OnClosing();
    EndShowing();
    RaiseLater([](FullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); });
}

void FullScreenAd::EndShowing()
{
    showing = false;
    auto& s = State();
    // Clears the slot only if this ad holds it.
    if (s.showing.lock().get() == this) s.showing.reset();
    Internal::Overlays::FullScreenEnded(*this);
}

} // namespace Platform::Ads
