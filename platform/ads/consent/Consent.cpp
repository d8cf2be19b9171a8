// The consent SDK over its scripted backend: ConsentInformation, ConsentForm and TestConsent share the
// state below. The stored part (status and answer) lives in PlayerPrefs; the rest is per process.

#include "platform/ads/consent/ConsentForm.h"
#include "platform/ads/consent/ConsentInformation.h"
#include "platform/ads/consent/TestConsent.h"

#include "platform/ads/DeviceIdentifier.h"
#include "platform/ads/internal/Overlays.h"
#include "platform/ads/internal/TestAdsState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

#include <algorithm>

namespace Platform::Ads::Consent {

namespace {

using Platform::Engine::PlayerPrefs;

// Answers stored on a device are found by these keys; renaming one would lose them.
constexpr const char* StatusKey = "UmpConsentStatus";
constexpr const char* AnswerKey = "UmpConsentAnswer";

struct ConsentState {
    ConsentRegion region { ConsentRegion::NotRegulated };
    ConsentUpdateScript updateScript;
    ConsentFormScript formScript;
    int updates { 0 };
    int loads { 0 };
    int shown { 0 };
    ConsentRequestParameters lastParameters;
    // Known after a successful update of this process.
    bool formAvailable { false };
    // The form on screen: its dismissal callback, and a number that tells this showing from later ones.
    bool formShowing { false };
    int showing { 0 };
    std::function<void(std::optional<FormError>)> dismissed;
};

// One state for the three classes. An engine reset puts it back to its defaults but does not touch
// PlayerPrefs here, so the status and the answer are not cleared by this hook.
ConsentState& State()
{
    static ConsentState state;
    static const int resetHook = Platform::Engine::Engine::OnReset([] { state = ConsentState {}; });
    (void)resetHook;
    return state;
}

// Debug geography decides only when it is enabled and this device is listed: EEA then gives true
// and NotEEA false, whatever the region is. In every other case the scripted region decides.
bool IsRegulated(const ConsentRequestParameters& parameters)
{
    const auto& debug = parameters.ConsentDebugSettings;
    if (debug.DebugGeography != DebugGeography::Disabled) {
        const auto& ids = debug.TestDeviceHashedIds;
        std::string device = DeviceIdentifier::Get();
        bool listed = std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
            // Ids match regardless of letter case. Passing both ends makes ids of different length
            // unequal instead of reading past the shorter one.
            return std::equal(id.begin(), id.end(), device.begin(), device.end(),
                [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
        });
        if (listed) return debug.DebugGeography == DebugGeography::EEA;
    }
    return State().region == ConsentRegion::Regulated;
}

void StoreStatus(ConsentStatus status) { PlayerPrefs::SetInt(StatusKey, static_cast<int>(status)); }

// Hands the callback its arguments from the frame loop, never inside the call, so callers see the
// same order on early refusals as on real completions. An empty callback is skipped.
template <class Callback, class... Args>
void CallLater(Callback callback, Args... args)
{
    Platform::Ads::Internal::Later([callback = std::move(callback), args...] {
        if (callback) callback(args...);
    });
}

} // namespace

// ConsentInformation ------------------------------------------------------------------------------------

void ConsentInformation::Update(
    ConsentRequestParameters parameters, std::function<void(std::optional<FormError>)> callback)
{
    auto& s = State();
    ++s.updates;
    s.lastParameters = parameters;
    // Copied now, so changing the script while this update is pending affects only later updates.
    // The region is read when the delay is over.
    auto script = s.updateScript;
    Platform::Ads::Internal::AfterRealtime(script.DelaySeconds, [script, parameters, callback = std::move(callback)] {
        if (script.ErrorMessage) {
            if (callback) callback(FormError(FormErrorCode::Network, *script.ErrorMessage));
            return;
        }
        // Outside regulation the status is NotRequired even if an answer is stored. Inside, a
        // stored answer gives Obtained, whether it was yes or no, and no answer gives Required.
        bool regulated = IsRegulated(parameters);
        ConsentStatus status = !regulated ? ConsentStatus::NotRequired
            : TestConsent::StoredAnswer() ? ConsentStatus::Obtained
                                          : ConsentStatus::Required;
        StoreStatus(status);
        // Does not depend on the answer, so a regulated user who has already answered can still
        // open the form again.
        State().formAvailable = regulated && State().formScript.FormConfigured;
        if (callback) callback(std::nullopt);
    });
}

ConsentStatus ConsentInformation::GetConsentStatus()
{
    int stored = PlayerPrefs::GetInt(StatusKey, static_cast<int>(ConsentStatus::Unknown));
    // The stored number may be outside the enum, for example 7 or -1; it is read as Unknown rather
    // than cast to a value no switch handles.
    if (stored < 0 || stored > static_cast<int>(ConsentStatus::Obtained)) return ConsentStatus::Unknown;
    return static_cast<ConsentStatus>(stored);
}

bool ConsentInformation::IsConsentFormAvailable() { return State().formAvailable; }

bool ConsentInformation::CanRequestAds()
{
    auto status = GetConsentStatus();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

// Both keys must go: if the answer stayed, the next update in a regulated region would report
// Obtained without asking. The form also counts as unavailable until another update succeeds.
void ConsentInformation::Reset()
{
    PlayerPrefs::DeleteKey(StatusKey);
    PlayerPrefs::DeleteKey(AnswerKey);
    PlayerPrefs::Save();
    State().formAvailable = false;
}

// ConsentForm -------------------------------------------------------------------------------------------

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> callback)
{
    auto& s = State();
    ++s.loads;
    auto script = s.formScript;
    Platform::Ads::Internal::AfterRealtime(script.LoadDelaySeconds, [script, callback = std::move(callback)] {
        if (!callback) return;
        if (script.LoadErrorMessage)
            return callback(nullptr, FormError(FormErrorCode::Internal, *script.LoadErrorMessage));
        if (script.LoadGivesNoForm) return callback(nullptr, std::nullopt);
        // Checked when the load delay is over, so an update that completes while the form is
        // loading still counts. The scripted error and the scripted empty result come first.
        if (!State().formAvailable)
            return callback(nullptr, FormError(FormErrorCode::Unavailable, "No available form can be built."));
        callback(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed)
{
    auto& s = State();
    if (used)
        return CallLater(std::move(onDismissed),
            std::optional<FormError>(FormError(FormErrorCode::Misuse, "The form has already been used.")));
    // Set before the check for another form, so a form refused there is spent and must be loaded
    // again.
    used = true;
    if (s.formShowing)
        return CallLater(std::move(onDismissed),
            std::optional<FormError>(FormError(FormErrorCode::Misuse, "Another form is already showing.")));
    // Counts shows that fail with the scripted error below, but not the two refusals above.
    ++s.shown;
    if (s.formScript.ShowErrorMessage)
        return CallLater(std::move(onDismissed),
            std::optional<FormError>(FormError(FormErrorCode::Internal, *s.formScript.ShowErrorMessage)));

    s.formShowing = true;
    // The timer below keeps this number. If form 1 is answered early and form 2 opens, the timer
    // of form 1 finds 2 and leaves the new form alone.
    int showing = ++s.showing;
    s.dismissed = std::move(onDismissed);
    Platform::Ads::Internal::Overlays::ConsentFormOpened([](bool consent) { TestConsent::AnswerForm(consent); });
    if (s.formScript.AutoAnswerAfterSeconds >= 0) {
        bool answer = s.formScript.AutoAnswer;
        Platform::Ads::Internal::AfterRealtime(s.formScript.AutoAnswerAfterSeconds, [showing, answer] {
            if (State().formShowing && State().showing == showing) TestConsent::AnswerForm(answer);
        });
    }
}

void ConsentForm::LoadAndShowConsentFormIfRequired(std::function<void(std::optional<FormError>)> callback)
{
    if (ConsentInformation::GetConsentStatus() != ConsentStatus::Required)
        return CallLater(std::move(callback), std::optional<FormError>());
    // Mutable, because the stored callback is moved on into Show, which then reports the dismissal
    // or its own error.
    Load([callback = std::move(callback)](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) mutable {
        if (error || !form) {
            // A load that gives neither form nor error is turned into an error here, since an
            // empty one would tell the caller that all went well.
            if (callback) callback(error ? error : FormError(FormErrorCode::Internal, "No consent form was loaded."));
            return;
        }
        form->Show(std::move(callback));
    });
}

// TestConsent -------------------------------------------------------------------------------------------

void TestConsent::SetDeviceRegion(ConsentRegion region) { State().region = region; }
void TestConsent::SetUpdateScript(ConsentUpdateScript script) { State().updateScript = std::move(script); }
void TestConsent::SetFormScript(ConsentFormScript script) { State().formScript = std::move(script); }
int TestConsent::UpdateCalls() { return State().updates; }
int TestConsent::FormLoads() { return State().loads; }
int TestConsent::FormsShown() { return State().shown; }
const ConsentRequestParameters& TestConsent::LastParameters() { return State().lastParameters; }
bool TestConsent::IsFormShowing() { return State().formShowing; }

bool TestConsent::AnswerForm(bool consent)
{
    auto& s = State();
    if (!s.formShowing) return false;
    // Cleared first, so a second answer to the same form returns false and cannot overwrite the
    // first.
    s.formShowing = false;
    PlayerPrefs::SetInt(AnswerKey, consent ? 1 : 0);
    StoreStatus(ConsentStatus::Obtained);
    PlayerPrefs::Save();
    Platform::Ads::Internal::Overlays::ConsentFormClosed();
    // The exchange leaves the stored callback empty, so it is handed over once and the next form
    // starts without it.
    CallLater(std::exchange(s.dismissed, {}), std::optional<FormError>());
    return true;
}

std::optional<bool> TestConsent::StoredAnswer()
{
    // A missing key means not answered, which a plain read could not tell from a stored 0, a
    // refusal.
    if (!PlayerPrefs::HasKey(AnswerKey)) return std::nullopt;
    return PlayerPrefs::GetInt(AnswerKey) == 1;
}

// Leaves PlayerPrefs alone; ConsentInformation::Reset is what deletes the stored status and
// answer.
void TestConsent::Reset() { State() = ConsentState {}; }

} // namespace Platform::Ads::Consent
