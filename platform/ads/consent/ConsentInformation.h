#pragma once

// The consent SDK's view of this device: whether consent must be asked for, whether the user has answered,
// and whether a form can be shown. The state lives in the stored settings (PlayerPrefs), so an answer
// given once holds on later starts until Reset. Completions run on the main thread, from the frame loop,
// never inside the call.

#include "platform/ads/consent/ConsentRequestParameters.h"
#include "platform/ads/consent/ConsentStatus.h"
#include "platform/ads/consent/FormError.h"

#include <functional>
#include <optional>

namespace Platform::Ads::Consent {

class ConsentInformation {
public:
    // Asks for the current consent requirement; the callback gets an error when the update failed (the
    // state then stays as it was).
    static void Update(ConsentRequestParameters parameters, std::function<void(std::optional<FormError>)> callback);

    // The last known status: the stored one before the first update of this process.
    static ConsentStatus GetConsentStatus();
    // Whether a consent form exists for this app and device (known after a successful update).
    static bool IsConsentFormAvailable();
    // Obtained or NotRequired.
    static bool CanRequestAds();
    // Forgets the stored state: the status is Unknown again and the user will be asked again.
    static void Reset();
};

} // namespace Platform::Ads::Consent
