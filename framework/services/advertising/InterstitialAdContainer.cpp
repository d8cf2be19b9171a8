#include "framework/services/advertising/InterstitialAdContainer.h"

#include "framework/utility/MessagesUtils.h"
#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/Log.h"

#include <utility>

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Engine::Log;
using Utility::ActionUtils::DelayedActions;
using Utility::Messages::MessagesUtils;

InterstitialAdContainer::InterstitialAdContainer(
    AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest)
    : FullScreenAdContainer(ecpm, std::move(adId), std::move(adRequest))
{
}

void InterstitialAdContainer::OnAdClosed()
{
    // The completion belongs to the closed ad: it is taken now, so a load that replaces the spent ad during
    // the delay (a second show request force-loads) neither drops it nor has its own answer destroyed.
    std::weak_ptr<InterstitialAdContainer> weak = weak_from_this();
    std::weak_ptr<::Platform::Ads::InterstitialAd> closedAd = ad;
    DelayedActions::DelayRealtimeAction(
        [weak, closedAd, tier = ecpm, completion = std::exchange(callback, nullptr)] {
            Log::Info(MessagesUtils::SetColor("InterstitialAd") + " watched. eCPM: " + Utility::EnumToString(tier));
            if (completion) completion();
            auto self = weak.lock();
            if (self && self->ad && self->ad == closedAd.lock()) self->DestroyAd();
        },
        0.2f);
}

void InterstitialAdContainer::ShowAd(std::function<void()> showCallback)
{
    callback = std::move(showCallback);
    if (ad) ad->Show();
}

} // namespace BrimwoodFramework::Services::Advertising
