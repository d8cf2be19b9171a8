#pragma once

// The scripted backend of the consent SDK. Where the device is (regulated or not) is a setting here; the
// debug settings of an update override it for a listed test device. Defaults: the device is outside the
// regulated region, an update succeeds after 0.2 s, a form loads after 0.2 s, opens, and waits for the
// user's answer. Engine::Reset puts the scripts back (the stored answer lives in PlayerPrefs).

#include "platform/ads/consent/ConsentRequestParameters.h"

#include <optional>
#include <string>

namespace Platform::Ads::Consent {

enum class ConsentRegion { NotRegulated, Regulated };

struct ConsentUpdateScript {
    double DelaySeconds { 0.2 };
    // Set: the update fails with this message.
    std::optional<std::string> ErrorMessage;
};

struct ConsentFormScript {
    // Whether the app has a consent form at all.
    bool FormConfigured { true };
    double LoadDelaySeconds { 0.2 };
    // Set: loading fails with this message.
    std::optional<std::string> LoadErrorMessage;
    // Loading answers with neither form nor error.
    bool LoadGivesNoForm { false };
    // Set: showing fails with this message (the form is dismissed at once, unanswered).
    std::optional<std::string> ShowErrorMessage;
    // Seconds after which the shown form answers by itself with AutoAnswer; negative: only the user answers.
    double AutoAnswerAfterSeconds { -1 };
    bool AutoAnswer { true };
};

class TestConsent {
public:
    // Scripts --------------------------------------------------------------------------------------------
    static void SetDeviceRegion(ConsentRegion region);
    static void SetUpdateScript(ConsentUpdateScript script);
    static void SetFormScript(ConsentFormScript script);

    // Observation and the user -------------------------------------------------------------------------
    static int UpdateCalls();
    static int FormLoads();
    static int FormsShown();
    static const ConsentRequestParameters& LastParameters();
    static bool IsFormShowing();
    // The user's answer to the form on screen; false when none is showing.
    static bool AnswerForm(bool consent);
    // The stored answer: consented, declined, or not answered.
    static std::optional<bool> StoredAnswer();

    static void Reset();
};

} // namespace Platform::Ads::Consent
