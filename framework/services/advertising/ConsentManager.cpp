/*
 * Runs the consent flow as a chain of SDK callbacks. GetConsentInfo asks for an update,
 * OnConsentInfoUpdated turns the answer into flags and asks for the form if one is required, and
 * the last callback on either path reports through ServiceInitialized. LoadAndShowConsent runs
 * apart from that chain and never reports. The callbacks hold a Ref instead of a bare this, and do
 * nothing to a manager that has gone.
 */
#include "framework/services/advertising/ConsentManager.h"

#include "framework/services/advertising/AdsUtils.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/ads/consent/ConsentForm.h"
#include "platform/ads/consent/ConsentInformation.h"
#include "platform/engine/Log.h"

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Ads::Consent::ConsentForm;
using ::Platform::Ads::Consent::ConsentInformation;
using ::Platform::Ads::Consent::ConsentStatus;
using ::Platform::Ads::Consent::FormError;
using ::Platform::Engine::Log;
using ::Platform::Engine::Ref;

void ConsentManager::GetConsentInfo()
{
    ::Platform::Ads::Consent::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    if (forceDebugConsent) {
        parameters.ConsentDebugSettings.DebugGeography = debugGeography;
        parameters.ConsentDebugSettings.TestDeviceHashedIds = { AdsUtils::GetTestDeviceId() };
    }
    Ref<ConsentManager> self(this);
    ConsentInformation::Update(std::move(parameters), [self](std::optional<FormError> error) {
        ConsentManager* manager = self.Get();
        if (!manager) return;
        if (error) {
            // Set before the report, so a listener that asks ConsentUpdated from inside it already
            // gets true. isInitialized is not touched, so at start-up the report says failure.
            manager->adConsentFailed = true;
            manager->ServiceInitialized();
            Log::Error("Consent failed to update. " + error->Message());
            return;
        }
        manager->OnConsentInfoUpdated();
    });
}

void ConsentManager::OnConsentInfoUpdated()
{
    ConsentStatus status = ConsentInformation::GetConsentStatus();
    adConsentUpdated = true;
    adConsentRequired = status == ConsentStatus::Required;
    // Both parts must hold: with a form available, Required or Obtained gives true, while another
    // status gives false.
    canShowAdConsentInSettings =
        ConsentInformation::IsConsentFormAvailable() && (status == ConsentStatus::Obtained || adConsentRequired);
    Log::Info(
        "Consent required: " + Utility::Messages::MessagesUtils::SetColor(adConsentRequired ? "True" : "False") + ".");

    Ref<ConsentManager> self(this);
    // A form error leaves isInitialized as it was but still reports, so services that wait for
    // this one are not held up.
    ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<FormError> error) {
        ConsentManager* manager = self.Get();
        if (!manager) return;
        if (error)
            Log::Error(error->Message());
        else
            manager->isInitialized = true;
        manager->ServiceInitialized();
    });
}

void ConsentManager::LoadAndShowConsent()
{
    if (consentIsLoading) return;
    // Stays set until the form is closed or an error ends the attempt. Each exit below has to
    // clear it, or the test above would refuse every later request.
    consentIsLoading = true;
    Ref<ConsentManager> self(this);
    ConsentForm::Load([self](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        ConsentManager* manager = self.Get();
        if (!manager) return;
        if (error) {
            manager->consentIsLoading = false;
            Log::Error("Consent form failed to load. " + error->Message());
            return;
        }
        if (!form) {
            manager->consentIsLoading = false;
            Log::Error("Consent form is null");
            return;
        }
        form->Show([self](std::optional<FormError> showError) {
            if (ConsentManager* shown = self.Get()) shown->consentIsLoading = false;
            if (showError) Log::Error("Consent failed to show. " + showError->Message());
        });
    });
}

void ConsentManager::ResetConsent() { ConsentInformation::Reset(); }

} // namespace BrimwoodFramework::Services::Advertising
