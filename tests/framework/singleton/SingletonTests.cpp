#include "framework/services/common/BaseSingletonService.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "framework/utility/singleton/Singleton.h"
#include "framework/utility/singleton/SingletonScriptableObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/framework/FrameworkTest.h"

using namespace BrimwoodFramework::Utility::Singleton;
using namespace Platform::Engine;

namespace {

class SceneManagerStub : public Singleton<SceneManagerStub> { };
class KeptManager : public SingletonPersistent<KeptManager> {
public:
    int updates { 0 };

protected:
    void Update() override { ++updates; }
};

struct SampleConfig : SingletonScriptableObject<SampleConfig> {
    int limit { 0 };
    int initialised { 0 };
    void Load(const nlohmann::json& json) override { limit = json.value("limit", 0); }
    void OnInitialize() override { ++initialised; }
};

class Service : public BrimwoodFramework::Services::Common::Local::BaseSingletonService<Service> {
public:
    void Initialize() override { ServiceInitialized(); }
};

using SingletonTest = FrameworkTest;

} // namespace

TEST_F(SingletonTest, TheFirstFoundStaysAndDuplicatesLoseTheirObjects)
{
    auto* first = GameObject::Create("first");
    first->SetActive(false);
    first->AddComponent<SceneManagerStub>();
    auto* second = GameObject::Create("second");
    second->SetActive(false);
    second->AddComponent<SceneManagerStub>();
    LogCapture capture;
    first->SetActive(true); // Awake: becomes the instance
    second->SetActive(true); // Awake: not the instance, destroys its own object
    EXPECT_EQ(SceneManagerStub::Instance()->gameObject(), first);
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(
        capture.Count("[Singleton] There should never be more than one Singleton! Reopening the scene might fix it."),
        0);
}

TEST_F(SingletonTest, TwoActiveComponentsFoundAtOnceWarnOnceAndKeepTheFirst)
{
    // Both become active in one step, as two objects of one loaded scene do: the first creation step finds
    // both.
    auto* scene = GameObject::Create("scene");
    scene->SetActive(false);
    auto* a = GameObject::Create("a", scene);
    auto* b = GameObject::Create("b", scene);
    a->AddComponent<SceneManagerStub>();
    b->AddComponent<SceneManagerStub>();
    LogCapture capture;
    scene->SetActive(true);
    EXPECT_EQ(SceneManagerStub::Instance()->gameObject(), a);
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_EQ(
        capture.Count("[Singleton] There should never be more than one Singleton! Reopening the scene might fix it."),
        1);
}

TEST_F(SingletonTest, AMissingInstanceIsCreatedWithAWarning)
{
    LogCapture capture;
    auto* created = SceneManagerStub::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "SceneManagerStub");
    EXPECT_EQ(capture.Count("SceneManagerStub instance created!"), 1);
    EXPECT_EQ(SceneManagerStub::Instance(), created);
    EXPECT_EQ(capture.Count("SceneManagerStub instance created!"), 1);
}

TEST_F(SingletonTest, APersistentDuplicateFromALaterSceneDestroysItself)
{
    SceneManager::LoadScene("start", [](Scene&) { GameObject::Create("kept")->AddComponent<KeptManager>(); });
    auto* original = KeptManager::Instance();
    SceneManager::LoadScene("next", [](Scene&) { GameObject::Create("duplicate")->AddComponent<KeptManager>(); });
    Engine::Step(0.016);
    EXPECT_EQ(KeptManager::Instance(), original);
    EXPECT_EQ(FindObjectsOfType<KeptManager>().size(), 1u);
    EXPECT_EQ(original->updates, 1);
}

TEST_F(SingletonTest, ConfigurationAssetsLoadOnceOrReportTheirAbsence)
{
    LogCapture capture;
    EXPECT_EQ(SampleConfig::Instance(), nullptr);
    EXPECT_EQ(
        capture.Count("SingletonScriptableObject of type SampleConfig not found in Resources/UpdatedSo folder."), 1);
    Resources::Provide("UpdatedSo/SampleConfig", { { "limit", 4 } });
    auto* config = SampleConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->limit, 4);
    EXPECT_EQ(SampleConfig::Instance()->initialised, 1);
    Resources::ClearProvided();
}

TEST_F(SingletonTest, ServiceInitializedPassesTypeAndFlagToSubscribersOnly)
{
    auto* service = GameObject::Create("service")->AddComponent<Service>();
    service->SetServiceType(BrimwoodFramework::Services::Common::Domain::ServiceType::Firebase);
    service->Initialize(); // nobody listens: nothing happens
    std::vector<std::pair<int, bool>> reports;
    auto connection = service->OnServiceInitialized().Connect(
        [&](auto type, bool success) { reports.emplace_back(int(type), success); });
    service->Initialize();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(1, false));
}

TEST_F(SingletonTest, FrameRateFollowsTheDisplay)
{
    using BrimwoodFramework::Services::Settings::DynamicFPSManager;
    struct Case {
        RefreshRate rate;
        int max;
        bool available;
    };
    for (Case c : { Case { { 60, 1 }, 60, true }, Case { { 60000, 1001 }, 59, true }, Case { { 120, 1 }, 120, true },
             Case { { 30, 1 }, 30, false } }) {
        Engine::Reset();
        Application::SetTargetFrameRate(-1);
        DynamicFPSManager::MaxDynamicFPS(); // before the component exists: nothing
        EXPECT_EQ(Application::targetFrameRate(), -1);
        Screen::SetRefreshRate(c.rate);
        GameObject::Create("fps")->AddComponent<DynamicFPSManager>();
        EXPECT_EQ(DynamicFPSManager::DeviceMaxFPS(), c.max);
        EXPECT_EQ(DynamicFPSManager::IsDynamicFPSAvailable(), c.available);
        DynamicFPSManager::MinDynamicFPS();
        EXPECT_EQ(Application::targetFrameRate(), c.available ? 30 : -1);
        DynamicFPSManager::MaxDynamicFPS();
        EXPECT_EQ(Application::targetFrameRate(), c.available ? c.max : -1);
    }
}
