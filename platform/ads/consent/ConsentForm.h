#pragma once

// The consent form: loaded, then shown once; it stays on screen until the user answers (its buttons, or
// TestConsent::AnswerForm). An answer, consenting or not, makes the status Obtained and is stored.
// Completions run on the main thread, from the frame loop, never inside the call.

#include "platform/ads/consent/FormError.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform::Ads::Consent {

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    // The callback gets the form, or null with an error; null with no error when the SDK gave nothing.
    static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> callback);
    // Shows the form; the callback runs when it is dismissed, with an error when it could not be shown.
    void Show(std::function<void(std::optional<FormError>)> onDismissed);
    // When the status is Required: loads the form and shows it, and calls back once it is dismissed (or
    // with the load's error). Otherwise calls back at once without an error.
    static void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<FormError>)> callback);

    // Internal: made by Load.
    ConsentForm() = default;

private:
    bool used { false };
};

} // namespace Platform::Ads::Consent
