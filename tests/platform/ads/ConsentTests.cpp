/*
 * Follows consent from the first status request to a stored answer, and the ways it can fail. An
 * update turns the device's region, or a debug geography, into a consent status, and that status
 * decides whether a form can be loaded and shown. TestConsent stands in for the user and the
 * network: it sets the region, scripts delays and errors, and answers the form. Answers arrive
 * through callbacks while the engine runs, so the tests step it between a call and its checks.
 */
#include "platform/ads/DeviceIdentifier.h"
#include "platform/ads/consent/ConsentForm.h"
#include "platform/ads/consent/ConsentInformation.h"
#include "platform/ads/consent/TestConsent.h"
#include "tests/platform/ads/AdsTestFixture.h"

using namespace Platform::Ads;
using namespace Platform::Ads::Consent;

namespace {

// Makes the update look synchronous: it steps the engine until the callback has answered, for at
// most 2 s. An empty result means success. A timeout would also return empty, but by then the
// check on done has already failed the test.
std::optional<FormError> UpdateNow(ConsentRequestParameters parameters = {})
{
    std::optional<FormError> result;
    bool done = false;
    ConsentInformation::Update(std::move(parameters), [&](std::optional<FormError> error) {
        result = error;
        done = true;
    });
    Platform::Engine::Engine::RunUntil([&] { return done; }, 2.0);
    EXPECT_TRUE(done);
    return result;
}

} // namespace

using ConsentTest = AdsTest;

TEST_F(ConsentTest, TheRegionDecidesWhetherConsentIsRequired)
{
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    // The result is an optional error, so EXPECT_FALSE here means that the update succeeded.
    EXPECT_FALSE(UpdateNow());
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(ConsentInformation::IsConsentFormAvailable());
    EXPECT_TRUE(ConsentInformation::CanRequestAds());

    TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
    // The status is checked after a second update, as the region reaches it through Update.
    EXPECT_FALSE(UpdateNow());
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(ConsentInformation::IsConsentFormAvailable());
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
}

TEST_F(ConsentTest, DebugGeographyAppliesOnlyToAListedTestDevice)
{
    DeviceIdentifier::Set("abcdef0123456789abcdef0123456789");
    ConsentRequestParameters parameters;
    parameters.ConsentDebugSettings.DebugGeography = DebugGeography::EEA;
    // The geography alone is not enough: with another device in the list the region still decides,
    // and the status stays NotRequired.
    parameters.ConsentDebugSettings.TestDeviceHashedIds = { "SOMEONE-ELSE" };
    UpdateNow(parameters);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::NotRequired);

    // The same identifier as was set above, but in upper case, so the match must not depend on
    // case.
    parameters.ConsentDebugSettings.TestDeviceHashedIds = { "ABCDEF0123456789ABCDEF0123456789" };
    UpdateNow(parameters);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
    EXPECT_EQ(TestConsent::LastParameters().ConsentDebugSettings.DebugGeography, DebugGeography::EEA);
}

TEST_F(ConsentTest, AnAnsweredFormIsStoredUntilReset)
{
    TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
    UpdateNow();
    // Starts out holding an error, so the later check for none can pass only if the callback has
    // overwritten it.
    std::optional<FormError> dismissal { FormError(99, "not yet") };
    bool dismissed = false;
    ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> error) {
        dismissal = error;
        dismissed = true;
    });
    Run(0.5);
    EXPECT_TRUE(TestConsent::IsFormShowing());
    EXPECT_FALSE(dismissed);
    EXPECT_TRUE(TestConsent::AnswerForm(false));
    Run(0.05);
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(dismissal);
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(TestConsent::StoredAnswer(), false);

    // A later start finds the answer: no form is needed.
    Platform::Engine::Engine::Reset();
    // With the region regulated again, the status would be Required if the stored answer had been
    // lost in the reset.
    TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
    UpdateNow();
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
    int calls = 0;
    ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> error) {
        EXPECT_FALSE(error);
        ++calls;
    });
    Run(0.05);
    EXPECT_EQ(calls, 1);
    // The callback was answered from the stored choice, without loading a form.
    EXPECT_EQ(TestConsent::FormLoads(), 0);

    ConsentInformation::Reset();
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(TestConsent::StoredAnswer());
}

TEST_F(ConsentTest, ScriptedFailuresReachTheCallbacks)
{
    TestConsent::SetUpdateScript({ 0.1, "Network down." });
    auto error = UpdateNow();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "Network down.");
    // A failed update leaves the status as it was and does not fall back to NotRequired.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);

    // One row of the table below: the form's script, the region to set, whether Load should hand
    // over a form, and the error message expected with it. No form and no error together is a
    // valid outcome, the one LoadGivesNoForm asks for.
    struct Case {
        ConsentFormScript script;
        bool regulated;
        bool form;
        std::optional<std::string> error;
    };
    ConsentFormScript loadError;
    loadError.LoadErrorMessage = "Load failed.";
    ConsentFormScript noForm;
    noForm.LoadGivesNoForm = true;
    for (const Case& c : { Case { loadError, true, false, "Load failed." }, Case { noForm, true, false, std::nullopt },
             Case { ConsentFormScript {}, false, false, "No available form can be built." },
             Case { ConsentFormScript {}, true, true, std::nullopt } }) {
        // The reset comes before the script and the region are set, so that each case runs with
        // its own settings and not with those of the case before.
        Platform::Engine::Engine::Reset();
        TestConsent::SetFormScript(c.script);
        TestConsent::SetDeviceRegion(c.regulated ? ConsentRegion::Regulated : ConsentRegion::NotRegulated);
        UpdateNow();
        std::shared_ptr<ConsentForm> form;
        std::optional<FormError> loadResult;
        ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
            form = f;
            loadResult = e;
        });
        Run(0.3);
        EXPECT_EQ(form != nullptr, c.form);
        EXPECT_EQ(loadResult.has_value(), c.error.has_value());
        // Both optionals are tested before they are read. If just one is set, the check above has
        // already reported it.
        if (c.error && loadResult) EXPECT_EQ(loadResult->Message(), *c.error);
    }
}

TEST_F(ConsentTest, AShowErrorDismissesAtOnceAndAFormShowsOnlyOnce)
{
    TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
    ConsentFormScript script;
    script.ShowErrorMessage = "Cannot show.";
    TestConsent::SetFormScript(script);
    UpdateNow();
    std::optional<FormError> error;
    ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { error = e; });
    Run(0.3);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "Cannot show.");
    EXPECT_FALSE(TestConsent::IsFormShowing());
    // A form that could not be shown counts as no answer, so consent is still required.
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);

    // Takes the scripted show error away, so that the second half can fail only because the form
    // was used.
    TestConsent::SetFormScript({});
    std::shared_ptr<ConsentForm> form;
    ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, std::optional<FormError>) { form = f; });
    Run(0.3);
    ASSERT_TRUE(form);
    form->Show([](std::optional<FormError>) {});
    std::optional<FormError> second;
    // No frame runs between the two Show calls. The second gets an error through its own callback,
    // and the form opened by the first stays up.
    form->Show([&](std::optional<FormError> e) { second = e; });
    Run(0.05);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Message(), "The form has already been used.");
    EXPECT_TRUE(TestConsent::IsFormShowing());
}
