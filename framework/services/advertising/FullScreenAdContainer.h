#pragma once

// The shared body of the full-screen ad units (interstitial and rewarded): loading an ad, taking or
// refusing the SDK's answer, watching the loaded ad's full-screen events and destroying it. Only what
// happens when the ad is shown and closed differs, and the unit class says that.
//
// `Self` is the unit class (it derives from this template, which names it as the owner of its
// shared_from_this); `AdType` is the SDK's ad class. Self supplies, privately with this template as a
// friend:
// - `static constexpr const char* kAdKind`: the ad's name in log lines ("InterstitialAd");
// - `static constexpr const char* kContainerName`: the unit's name in ToString;
// - `void OnAdClosed()`: what follows the user closing the ad;
// - optionally `void OnAdDestroyed()`: forgets what went with the destroyed ad (nothing by default).
//
// Units are held by shared pointer: the SDK's answers and the ad's events reach a unit only while it lives,
// and an answer to a load that a newer load or a destroy has superseded is destroyed unused.

#include "framework/services/advertising/IAdContainer.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

template <class Self, class AdType>
class FullScreenAdContainer : public IAdContainer, public std::enable_shared_from_this<Self> {
public:
    AdEcpm Ecpm() const override { return ecpm; }
    bool IsLoaded() const override { return isLoaded; }
    bool CanShowAd() const override { return isLoaded && ad && ad->CanShowAd(); }
    std::string AdIdentifier() const override { return adId; }
    void DestroyAd() override;
    void LoadAd() override;
    std::string ToString() const override;

protected:
    FullScreenAdContainer(AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest)
        : ecpm(ecpm)
        , adId(std::move(adId))
        , adRequest(std::move(adRequest))
    {
    }
    // Destroys the SDK ad it holds.
    ~FullScreenAdContainer() override;

    // Hook: the unit forgets what went with the ad it just destroyed.
    void OnAdDestroyed() { }

    AdEcpm ecpm;
    std::shared_ptr<AdType> ad;

private:
    void OnAdLoaded(std::shared_ptr<AdType> loaded, std::optional<::Platform::Ads::LoadAdError> error);
    void ListenToAdEvents();

    bool isLoaded { false };
    std::string adId;
    std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest;
    std::vector<::Platform::Engine::Connection> adEvents;
    // Bumped by every load and destroy, so an answer to a superseded load is not taken.
    int loadGeneration { 0 };
};

template <class Self, class AdType>
FullScreenAdContainer<Self, AdType>::~FullScreenAdContainer()
{
    adEvents.clear();
    if (ad) ad->Destroy();
}

template <class Self, class AdType>
void FullScreenAdContainer<Self, AdType>::DestroyAd()
{
    ++loadGeneration;
    adEvents.clear();
    if (ad) {
        ad->Destroy();
        ad.reset();
    }
    isLoaded = false;
    static_cast<Self*>(this)->OnAdDestroyed();
}

template <class Self, class AdType>
void FullScreenAdContainer<Self, AdType>::LoadAd()
{
    DestroyAd();
    int generation = ++loadGeneration;
    std::weak_ptr<Self> weak = this->weak_from_this();
    AdType::Load(adId, adRequest ? *adRequest : ::Platform::Ads::AdRequest {},
        [weak, generation](std::shared_ptr<AdType> loaded, std::optional<::Platform::Ads::LoadAdError> error) {
            auto self = weak.lock();
            // The unit is gone, or a newer load or a destroy has come since: this ad is not wanted.
            if (!self || self->loadGeneration != generation) {
                if (loaded) loaded->Destroy();
                return;
            }
            self->OnAdLoaded(std::move(loaded), std::move(error));
        });
}

template <class Self, class AdType>
void FullScreenAdContainer<Self, AdType>::OnAdLoaded(
    std::shared_ptr<AdType> loaded, std::optional<::Platform::Ads::LoadAdError> error)
{
    using ::Platform::Engine::Log;
    using Utility::Messages::MessagesUtils;
    if (error) {
        Log::Info(std::string(Self::kAdKind) + " failed to load with error: " + error->GetMessage());
        return;
    }
    if (!loaded) {
        Log::Info(std::string(Self::kAdKind) + " failed to load.");
        return;
    }
    Log::Info(MessagesUtils::SetColor(Self::kAdKind) + " loaded. eCPM: " + Utility::EnumToString(ecpm));
    ad = std::move(loaded);
    isLoaded = true;
    ListenToAdEvents();
}

template <class Self, class AdType>
void FullScreenAdContainer<Self, AdType>::ListenToAdEvents()
{
    std::weak_ptr<Self> weak = this->weak_from_this();
    adEvents.push_back(ad->OnAdFullScreenContentClosed.Connect([weak] {
        if (auto self = weak.lock()) self->OnAdClosed();
    }));
    adEvents.push_back(ad->OnAdFullScreenContentFailed.Connect([weak](const ::Platform::Ads::AdError& error) {
        auto self = weak.lock();
        if (!self) return;
        ::Platform::Engine::Log::Error(
            std::string(Self::kAdKind) + " failed to open full screen content with error : " + error.GetMessage());
        self->DestroyAd();
    }));
}

template <class Self, class AdType>
std::string FullScreenAdContainer<Self, AdType>::ToString() const
{
    return std::string(Self::kContainerName) + " (" + adId + ", " + Utility::EnumToString(ecpm) + ")";
}

} // namespace BrimwoodFramework::Services::Advertising
