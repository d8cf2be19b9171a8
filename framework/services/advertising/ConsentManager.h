#pragma once

// The consent service (service type UmpConsent). At start-up it asks the consent SDK for the user's
// advertising-consent state and shows the consent form when consent is required; the settings page can
// reopen the form later (LoadAndShowConsent) while CanShowConsentInSettings is true.
//
// The service always reports once: as failed when the update or the start-up form failed. Nothing is
// retried; after a failed update the settings entry stays hidden.

#include "framework/services/common/BaseSingletonService.h"
#include "platform/ads/consent/ConsentRequestParameters.h"

namespace BrimwoodFramework::Services::Advertising {

class ConsentManager : public Common::Local::BaseSingletonService<ConsentManager> {
public:
    // Editor data ----------------------------------------------------------------------------------------
    // Use the SDK's debug settings: this device as a test device in debugGeography.
    bool forceDebugConsent { false };
    ::Platform::Ads::Consent::DebugGeography debugGeography { ::Platform::Ads::Consent::DebugGeography::Disabled };

    // Service --------------------------------------------------------------------------------------------
    void Initialize() override { GetConsentInfo(); }
    void GetConsentInfo();

    // The form on demand, one at a time: a press while one is loading or on screen does nothing.
    void LoadAndShowConsent();
    // Forgets the SDK's stored consent (for testing).
    void ResetConsent();

    // State ----------------------------------------------------------------------------------------------
    // The update has finished, either way.
    bool ConsentUpdated() const { return adConsentUpdated || adConsentFailed; }
    bool IsAdConsentRequired() const { return adConsentRequired; }
    bool CanShowConsentInSettings() const { return canShowAdConsentInSettings; }
    bool IsConsentLoading() const { return consentIsLoading; }

private:
    void OnConsentInfoUpdated();

    bool adConsentRequired { false };
    bool adConsentUpdated { false };
    bool adConsentFailed { false };
    bool canShowAdConsentInSettings { false };
    bool consentIsLoading { false };
};

} // namespace BrimwoodFramework::Services::Advertising
