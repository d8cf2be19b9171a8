#include "framework/services/advertising/InterstitialAdContainer.h"

#include "framework/utility/MessagesUtils.h"
#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/Log.h"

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
    std::weak_ptr<InterstitialAdContainer> weak = weak_from_this();
    DelayedActions::DelayRealtimeAction(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            Log::Info(
                MessagesUtils::SetColor("InterstitialAd") + " watched. eCPM: " + Utility::EnumToString(self->ecpm));
            if (auto run = self->callback) run();
            self->DestroyAd();
        },
        0.2f);
}

void InterstitialAdContainer::ShowAd(std::function<void()> showCallback)
{
    callback = std::move(showCallback);
    if (ad) ad->Show();
}

} // namespace BrimwoodFramework::Services::Advertising
