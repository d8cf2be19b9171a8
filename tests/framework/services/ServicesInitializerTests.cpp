/*
 * Checks the order in which ServicesInitializer starts services and the events it raises, using
 * scripted services that succeed, fail, throw or stay silent on demand. Each test adds the
 * services, lists pending types with their prerequisites, and steps the engine. Started services
 * appear in StartLog and the initializer's events in a list on the fixture, so order can be
 * compared directly. A failed or missing service counts as completed, which lets its dependents go
 * on.
 */
#include "framework/services/common/ScriptedService.h"
#include "framework/services/common/ServicesInitializer.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "framework/utility/MessagesUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/framework/FrameworkTest.h"

using namespace BrimwoodFramework::Services::Common;
using namespace Platform::Engine;
using namespace BrimwoodFramework::Services::Common::Local;
using Domain::ServiceType;

namespace {

class InitializerTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // The start log is reached through a static function and outlives a single test, so
        // entries of an earlier test must be dropped.
        StartLog().clear();
    }

    // Fills in the lists and connects both events before the test steps the engine, because
    // services are started during the steps and an event raised earlier than its handler would be
    // lost.
    ServicesInitializer* MakeInitializer(std::vector<Domain::ServiceData> pending, std::vector<ServiceType> mandatory)
    {
        auto* object = GameObject::Create("ServicesInitializer");
        auto* initializer = object->AddComponent<ServicesInitializer>();
        initializer->pendingServices = std::move(pending);
        initializer->mandatoryServices = std::move(mandatory);
        // This reference turns false once the object is destroyed, which is how the tests see that
        // the initializer has removed itself.
        initializerObject = object;
        // The connections are members so that they outlast this call; a second call in the same
        // test replaces them.
        mandatoryConnection =
            initializer->onMandatoryServicesInitialised.Connect([this] { events.push_back("mandatory"); });
        allConnection = initializer->onAllServicesInitialised.Connect([this] { events.push_back("all"); });
        return initializer;
    }

    static std::string Initialised(const char* name)
    {
        return BrimwoodFramework::Utility::Messages::MessagesUtils::SetColor(name) + " initialised.";
    }

    Ref<GameObject> initializerObject;
    std::vector<std::string> events;
    Connection mandatoryConnection;
    Connection allConnection;
};

} // namespace

TEST_F(InitializerTest, StartsInPrerequisiteOrderThroughSyncDelayedFailingThrowingAndMissingServices)
{
    // Firebase reports later; RemoteConfig needs it; AppUpdater needs RemoteConfig and throws; Advertising
    // fails at once; Notifications needs ClientRepository, which has no component in the scene.
    AddScriptedService<1>(ServiceType::Firebase, Behaviour::SucceedLater);
    AddScriptedService<2>(ServiceType::RemoteConfig, Behaviour::Succeed);
    AddScriptedService<3>(ServiceType::AppUpdater, Behaviour::Throw);
    AddScriptedService<4>(ServiceType::Advertising, Behaviour::Fail);
    AddScriptedService<5>(ServiceType::Notifications, Behaviour::SucceedLater);
    // The rate is a fraction, 120 / 1, and the frame-rate manager is expected to turn it into a
    // target of 120.
    Screen::SetRefreshRate({ 120, 1 });
    GameObject::Create("DynamicFPSManager")->AddComponent<BrimwoodFramework::Services::Settings::DynamicFPSManager>();

    LogCapture capture;
    MakeInitializer(
        {
            { ServiceType::Firebase, {} },
            { ServiceType::RemoteConfig, { ServiceType::Firebase } },
            { ServiceType::AppUpdater, { ServiceType::RemoteConfig } },
            { ServiceType::Advertising, {} },
            { ServiceType::ClientRepository, { ServiceType::Firebase } },
            { ServiceType::Notifications, { ServiceType::ClientRepository } },
        },
        { ServiceType::Firebase, ServiceType::RemoteConfig });

    // In the first step only the two types without prerequisites can start. Firebase has not
    // reported yet, so everything behind it waits and no event is raised.
    Engine::Step(0.1);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    EXPECT_EQ(StartLog(), (std::vector<std::string> { "Firebase", "Advertising" }));
    EXPECT_TRUE(events.empty());

    // By 0.6 s Firebase has reported, which releases RemoteConfig and through it AppUpdater.
    // ClientRepository is also due now, fails for want of a component, and so releases
    // Notifications. Both mandatory types are done, but Notifications still owes its report, so
    // "all" is missing and the initializer must still exist.
    Engine::RunFor(0.5);
    EXPECT_EQ(StartLog(),
        (std::vector<std::string> { "Firebase", "Advertising", "RemoteConfig", "AppUpdater", "Notifications" }));
    EXPECT_EQ(events, (std::vector<std::string> { "mandatory" }));
    EXPECT_TRUE(initializerObject);

    // Notifications reports in this stretch; as the last open type it brings the "all" event and
    // the end of the initializer.
    Engine::RunFor(0.6);
    EXPECT_EQ(events, (std::vector<std::string> { "mandatory", "all" }));
    EXPECT_FALSE(initializerObject);

    std::vector<std::string> expectedInfo { Initialised("Firebase"), Initialised("RemoteConfig"),
        Initialised("Notifications") };
    EXPECT_EQ(capture.Messages(LogLevel::Info), expectedInfo);
    auto errors = capture.Messages(LogLevel::Error);
    // The order follows the start order: Advertising fails in the first step, the others only
    // after Firebase. A throw leaves two entries, one with the exception text and one for the
    // failure it is counted as, while a missing component leaves one error plus the warning below.
    EXPECT_EQ(errors,
        (std::vector<std::string> { "Advertising failed to initialize.",
            "AppUpdater threw while initializing: scripted failure", "AppUpdater failed to initialize.",
            "ClientRepository failed to initialize." }));
    EXPECT_EQ(capture.Messages(LogLevel::Warning),
        (std::vector<std::string> { "ClientRepository has no service component in the scene; it counts as failed." }));
}

TEST_F(InitializerTest, AReportDuringInitializeStartsDependentsBeforeTheRestOfThePass)
{
    AddScriptedService<1>(ServiceType::DeepLinking, Behaviour::Succeed);
    AddScriptedService<2>(ServiceType::Firebase, Behaviour::Never);
    AddScriptedService<3>(ServiceType::UmpConsent, Behaviour::Never);
    MakeInitializer({ { ServiceType::DeepLinking, {} }, { ServiceType::Firebase, {} },
                        { ServiceType::UmpConsent, { ServiceType::DeepLinking } } },
        {});
    Engine::Step(0.016);
    // UmpConsent is listed last but starts second: DeepLinking reports from inside its own start,
    // and that report starts its dependents at once, before the pass reaches Firebase.
    EXPECT_EQ(StartLog(), (std::vector<std::string> { "DeepLinking", "UmpConsent", "Firebase" }));
    // An empty mandatory list is satisfied by the first report, not before.
    EXPECT_EQ(events, (std::vector<std::string> { "mandatory" }));
}

TEST_F(InitializerTest, ADependentStartsAfterAFailedPrerequisite)
{
    // The prerequisite reports a failure after a delay. RemoteConfig must still wait for that
    // report and then start, since a prerequisite has to be completed, not successful.
    AddScriptedService<1>(ServiceType::Firebase, Behaviour::FailLater);
    AddScriptedService<2>(ServiceType::RemoteConfig, Behaviour::Succeed);
    MakeInitializer({ { ServiceType::Firebase, {} }, { ServiceType::RemoteConfig, { ServiceType::Firebase } } },
        { ServiceType::RemoteConfig });
    Engine::RunFor(0.6);
    EXPECT_EQ(StartLog(), (std::vector<std::string> { "Firebase", "RemoteConfig" }));
    EXPECT_EQ(events, (std::vector<std::string> { "mandatory", "all" }));
}

TEST_F(InitializerTest, TwoComponentsOfOneTypeStartOnceAndOneReportCompletesTheType)
{
    auto* first = AddScriptedService<1>(ServiceType::Firebase, Behaviour::SucceedLater);
    auto* second = AddScriptedService<2>(ServiceType::Firebase, Behaviour::Succeed);
    MakeInitializer({ { ServiceType::Firebase, {} } }, { ServiceType::Firebase });
    Engine::RunFor(0.6);
    // The sum is compared so that the test does not depend on which of the two is chosen. Running
    // for 0.6 s leaves time for the slower one to report.
    EXPECT_EQ(first->initializeCalls + second->initializeCalls, 1);
    EXPECT_EQ(events, (std::vector<std::string> { "mandatory", "all" }));
}

TEST_F(InitializerTest, InactiveServicesAreCollectedAndDuplicateReportsCount0nce)
{
    auto* holder = GameObject::Create("holder");
    // This service stays silent, so the only reports are the two made by hand below.
    auto* service = AddScriptedService<1>(ServiceType::Firebase, Behaviour::Never, holder);
    // Deactivated before the engine runs, so a search limited to active objects would miss the
    // service and count the type as missing.
    holder->SetActive(false);
    auto* initializer = MakeInitializer({ { ServiceType::Firebase, {} } }, { ServiceType::AppUpdater });
    Engine::Step(0.016);
    EXPECT_EQ(service->initializeCalls, 1);
    initializer->OnServiceInitialized(ServiceType::Firebase, true);
    // The second report contradicts the first, and it must neither add a completed type nor raise
    // the event again.
    initializer->OnServiceInitialized(ServiceType::Firebase, false);
    EXPECT_EQ(initializer->CompletedServices().size(), 1u);
    // The mandatory type never reports: only the all-services event comes.
    EXPECT_EQ(events, (std::vector<std::string> { "all" }));
}

TEST_F(InitializerTest, AListedTypeWithoutAComponentIsCountedBeforeTheStartUpEnds)
{
    struct Case {
        std::vector<Domain::ServiceData> pending;
        std::vector<ServiceType> mandatory;
    };
    // The missing ClientRepository comes after a service that reports at once, or depends on it.
    for (const Case& c : { Case { { { ServiceType::Firebase, {} }, { ServiceType::ClientRepository, {} } }, {} },
             Case { { { ServiceType::Firebase, {} }, { ServiceType::ClientRepository, { ServiceType::Firebase } } },
                 { ServiceType::Firebase, ServiceType::ClientRepository } } }) {
        // Both cases share one test body, so the engine, the start log and the recorded events are
        // reset by hand; otherwise the second case would see the objects and events of the first.
        Engine::Reset();
        StartLog().clear();
        events.clear();
        AddScriptedService<1>(ServiceType::Firebase, Behaviour::Succeed);
        LogCapture capture;
        auto* initializer = MakeInitializer(c.pending, c.mandatory);
        // A single step has to be enough, because Firebase reports at once and a missing component
        // needs no waiting.
        Engine::Step(0.016);
        EXPECT_EQ(events, (std::vector<std::string> { "mandatory", "all" }));
        // Exactly one warning and one error: the missing type must not be counted again when
        // Firebase's report triggers another look at the pending list.
        EXPECT_EQ(capture.Count("ClientRepository has no service component in the scene; it counts as failed."), 1);
        EXPECT_EQ(capture.Count("ClientRepository failed to initialize."), 1);
        // The initializer is gone by now, so the raw pointer from above must not be dereferenced.
        EXPECT_FALSE(initializerObject);
        (void)initializer;
    }
}
