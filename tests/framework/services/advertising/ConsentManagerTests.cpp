/*
 * Runs the consent service against a scripted consent platform and checks what it reports, logs
 * and offers in the settings, then does the same for the button that opens the ad inspector. A
 * test chooses region, update and form behaviour before Initialize(), lets time pass with Run and
 * answers the form where one is showing. The start-up report is held back until the update and any
 * form are finished, and the fixture collects the reports to show that there is one per start.
 */
#include "framework/services/advertising/AdInspectorButton.h"
#include "framework/services/advertising/ConsentManager.h"
#include "platform/ads/DeviceIdentifier.h"
#include "platform/ads/consent/ConsentInformation.h"
#include "platform/ads/consent/TestConsent.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/framework/services/advertising/AdsTestSupport.h"

using namespace AdsTestSupport;
using namespace ::Platform::Ads::Consent;
using ::Platform::Engine::GameObject;
using ::Platform::Engine::LogCapture;
using ::Platform::Engine::LogLevel;

namespace {

class ConsentManagerTest : public AdsFixture {
protected:
    // Leaves Initialize() to the caller, so that the listener is connected before a report can
    // come and a test can still set debug fields on the component.
    ConsentManager* MakeConsent()
    {
        auto* manager = GameObject::Create("ConsentManager")->AddComponent<ConsentManager>();
        manager->SetServiceType(BrimwoodFramework::Services::Common::Domain::ServiceType::UmpConsent);
        connection =
            manager->OnServiceInitialized().Connect([this](auto, bool success) { reports.push_back(success); });
        return manager;
    }

    std::vector<bool> reports;
    ::Platform::Engine::Connection connection;
};

} // namespace

// The start-ups that end without the user: consent not needed, a form that cannot be shown, an update that
// fails. Each reports once; only the shown form is offered again from the settings.
TEST_F(ConsentManagerTest, StartUpsThatEndWithoutTheUserReportOnceWithTheirErrors)
{
    // One scripted start-up and the complete state expected after it. The two counts separate a
    // form that was loaded from one that was asked to show.
    struct Case {
        const char* name;
        ConsentRegion region;
        ConsentUpdateScript update;
        std::optional<std::string> showError;
        bool success;
        bool required;
        bool offeredInSettings;
        const char* requiredAnswer; // as "Consent required: <answer>." logs it; nullptr: never logged
        std::vector<std::string> errors;
        int formLoads;
        int formsShown;
    };
    // A failed show still counts as a form shown and leaves consent required, so the settings keep
    // offering it. A failed update loads no form and leaves consent not required, even in a
    // regulated region.
    const Case cases[] = {
        { "not required", ConsentRegion::NotRegulated, {}, std::nullopt, true, false, false, "False", {}, 0, 0 },
        { "form error", ConsentRegion::Regulated, {}, "Form could not be presented.", false, true, true, "True",
            { "Form could not be presented." }, 1, 1 },
        { "update error", ConsentRegion::Regulated, { 0.2, "Network down." }, std::nullopt, false, false, false,
            nullptr, { "Consent failed to update. Network down." }, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Platform::Engine::Engine::Reset();
        ::Platform::Engine::PlayerPrefs::DeleteAll();
        // The fixture lives through all the passes; without this the second would compare { true,
        // false } with its single expected report.
        reports.clear();
        LogCapture log;
        TestConsent::SetDeviceRegion(c.region);
        TestConsent::SetUpdateScript(c.update);
        ConsentFormScript form;
        form.ShowErrorMessage = c.showError;
        TestConsent::SetFormScript(form);
        ConsentManager* manager = MakeConsent();
        manager->Initialize();
        EXPECT_FALSE(manager->ConsentUpdated());
        Run(1);
        EXPECT_EQ(reports, (std::vector<bool> { c.success }));
        // True for the failed update as well: the flag says that the update has ended, not that it
        // succeeded. IsInitialized() carries the result.
        EXPECT_TRUE(manager->ConsentUpdated());
        EXPECT_EQ(manager->IsInitialized(), c.success);
        EXPECT_EQ(manager->IsAdConsentRequired(), c.required);
        EXPECT_EQ(manager->CanShowConsentInSettings(), c.offeredInSettings);
        // Without an expected answer, no entry may begin with the phrase; rfind from position 0
        // finds it only at the start, so a mention later in a message is allowed.
        if (c.requiredAnswer)
            EXPECT_TRUE(log.Contains("Consent required: " + Colored(c.requiredAnswer) + "."));
        else
            for (const auto& entry : log.Entries())
                EXPECT_NE(entry.Message.rfind("Consent required: ", 0), 0u) << entry.Message;
        EXPECT_EQ(log.Messages(LogLevel::Error), c.errors);
        EXPECT_EQ(TestConsent::FormLoads(), c.formLoads);
        EXPECT_EQ(TestConsent::FormsShown(), c.formsShown);
    }
}

TEST_F(ConsentManagerTest, RequiredShowsTheFormAtStartUpAndReportsOnceItIsAnswered)
{
    LogCapture log;
    TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
    ConsentManager* manager = MakeConsent();
    manager->Initialize();
    Run(1);
    EXPECT_TRUE(TestConsent::IsFormShowing());
    EXPECT_TRUE(reports.empty()) << "the service waits for the user";
    EXPECT_TRUE(manager->IsAdConsentRequired());
    EXPECT_TRUE(manager->CanShowConsentInSettings());
    EXPECT_TRUE(log.Contains("Consent required: " + Colored("True") + "."));
    // The answer reaches the service as time runs, so the report is looked for only after the
    // short Run that follows.
    TestConsent::AnswerForm(true);
    Run(0.1);
    EXPECT_EQ(reports, (std::vector<bool> { true }));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);

    // Next start: obtained, so no form; the settings entry stays offered.
    ::Platform::Engine::Engine::Reset();
    reports.clear();
    TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
    // A new component stands for the next start. PlayerPrefs is left alone here, unlike in the
    // start-up cases, and the consent given before is still found.
    manager = MakeConsent();
    manager->Initialize();
    Run(0.5);
    EXPECT_EQ(reports, (std::vector<bool> { true }));
    EXPECT_FALSE(manager->IsAdConsentRequired());
    EXPECT_TRUE(manager->CanShowConsentInSettings());
    // The count begins again with the engine reset, so the form of the first start is not in it.
    EXPECT_EQ(TestConsent::FormsShown(), 0);
}

TEST_F(ConsentManagerTest, TheSettingsFormOpensOneAtATimeAndLogsItsFailures)
{
    LogCapture log;
    TestConsent::SetDeviceRegion(ConsentRegion::Regulated);
    ConsentManager* manager = MakeConsent();
    manager->Initialize();
    Run(1);
    TestConsent::AnswerForm(true);
    Run(0.1);

    // Two calls in a row must give one load: the second arrives while the first is still loading
    // and is dropped, not queued.
    manager->LoadAndShowConsent();
    manager->LoadAndShowConsent();
    Run(0.5);
    EXPECT_EQ(TestConsent::FormLoads(), 2) << "the start-up load and one settings load";
    EXPECT_TRUE(TestConsent::IsFormShowing());
    manager->LoadAndShowConsent();
    EXPECT_EQ(TestConsent::FormLoads(), 2) << "ignored while the form is on screen";
    TestConsent::AnswerForm(false);
    Run(0.1);
    // Closing the form must end the loading state, or the settings could not open it a second
    // time.
    EXPECT_FALSE(manager->IsConsentLoading());

    // A form script that breaks at one stage, with the one error that stage must log: loading, a
    // load that ends without a form, or showing.
    struct Case {
        ConsentFormScript script;
        std::string error;
    };
    ConsentFormScript loadError;
    loadError.LoadErrorMessage = "Load failed.";
    ConsentFormScript noForm;
    noForm.LoadGivesNoForm = true;
    ConsentFormScript showError;
    showError.ShowErrorMessage = "Show failed.";
    for (const Case& c : { Case { loadError, "Consent form failed to load. Load failed." },
             Case { noForm, "Consent form is null" }, Case { showError, "Consent failed to show. Show failed." } }) {
        // Emptied for each case because the comparison below takes the whole list of errors, not
        // just the last one.
        log.Clear();
        TestConsent::SetFormScript(c.script);
        manager->LoadAndShowConsent();
        Run(0.5);
        EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string> { c.error }));
        // Each failure has to clear the flag; otherwise the next case's call would be ignored as a
        // second request and log nothing.
        EXPECT_FALSE(manager->IsConsentLoading());
    }
}

TEST_F(ConsentManagerTest, DebugConsentMakesThisDeviceATestDeviceInTheChosenGeography)
{
    ::Platform::Ads::DeviceIdentifier::Set("c0ffee00c0ffee00c0ffee00c0ffee00");
    ConsentManager* manager = MakeConsent();
    // Both fields are set before Initialize(), since the parameters checked below are those of the
    // request made at start-up.
    manager->forceDebugConsent = true;
    manager->debugGeography = DebugGeography::EEA;
    manager->Initialize();
    Run(1);
    const auto& debug = TestConsent::LastParameters().ConsentDebugSettings;
    // The identifier was set in lower case and arrives in upper case, otherwise unchanged.
    EXPECT_EQ(debug.TestDeviceHashedIds, (std::vector<std::string> { "C0FFEE00C0FFEE00C0FFEE00C0FFEE00" }));
    EXPECT_FALSE(TestConsent::LastParameters().TagForUnderAgeOfConsent);
    // This test sets no device region, so the requirement follows from the debug geography.
    EXPECT_TRUE(manager->IsAdConsentRequired());
    EXPECT_TRUE(TestConsent::IsFormShowing());

    manager->ResetConsent();
    EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentManagerTest, TheAdInspectorButtonOpensTheInspectorAndLogsItsError)
{
    LogCapture log;
    ::Platform::Ads::TestAds::SetInspectorScript({ 0.2, "Inspector is not available." });
    auto* object = GameObject::Create("AdInspector");
    object->AddComponent<::Platform::UI::RectTransform>();
    auto* button = object->AddComponent<::Platform::UI::Button>();
    auto* inspector = object->AddComponent<AdInspectorButton>();
    // The component needs a frame to find the button and add its listener; a press before that
    // would open nothing.
    Run(0.05);
    button->Press();
    Run(0.5);
    EXPECT_EQ(::Platform::Ads::TestAds::InspectorOpenCount(), 1);
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string> { "Inspector is not available." }));

    ::Platform::Engine::Object::Destroy(inspector);
    // Destruction is completed as the frames run, so the listener count is read only afterwards.
    Run(0.05);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u) << "the listener goes with the component";
    button->Press();
    Run(0.5);
    EXPECT_EQ(::Platform::Ads::TestAds::InspectorOpenCount(), 1);

    // Without a button the component does nothing.
    GameObject::Create("Plain")->AddComponent<AdInspectorButton>();
    // Nothing is asserted: getting through the frames without a Button beside the component is the
    // check.
    Run(0.05);
}
