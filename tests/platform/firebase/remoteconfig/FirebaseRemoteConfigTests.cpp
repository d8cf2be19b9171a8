#include "platform/engine/Log.h"
#include "platform/firebase/remoteconfig/FirebaseRemoteConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <stdexcept>

using namespace Platform::Firebase::RemoteConfig;
using Platform::Engine::Connection;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;
using Platform::Tasks::Task;
using ZentorTests::PumpUntil;

namespace {

class RemoteConfigTest : public EngineFixture {
protected:
    FirebaseRemoteConfig& config = FirebaseRemoteConfig::DefaultInstance();

    template <class T>
    static T Await(Task<T> task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    static void Await(Task<void> task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
    }

    void WriteConfig(const std::string& json) const { home.Write(FirebaseRemoteConfig::ConfigFilePath(), json); }

    ZentorTests::TempHome home;
};

} // namespace

TEST_F(RemoteConfigTest, FetchAndActivateReadsTheCloudFileAndReportsWhetherAnythingChanged)
{
    WriteConfig(
        R"({"AppUpdaterRemoteConfig": {"Versions": [{"PlatformName": "GooglePlay"}]}, "Welcome": "Hi", "Max": 5, "Gone": null})");
    Await(config.EnsureInitializedAsync());
    EXPECT_TRUE(Await(config.FetchAndActivateAsync()));

    EXPECT_EQ(
        config.GetValue("AppUpdaterRemoteConfig").StringValue(), R"({"Versions":[{"PlatformName":"GooglePlay"}]})");
    EXPECT_EQ(config.GetValue("Welcome").StringValue(), "Hi");
    EXPECT_EQ(config.GetValue("Max").LongValue(), 5);
    EXPECT_EQ(config.GetValue("Welcome").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(config.Keys(), (std::vector<std::string> { "AppUpdaterRemoteConfig", "Max", "Welcome" }));

    // The same file again changes nothing.
    EXPECT_FALSE(Await(config.FetchAndActivateAsync()));
}

TEST_F(RemoteConfigTest, DefaultsAndStaticValuesFillTheGaps)
{
    Await(config.SetDefaultsAsync({ { "Welcome", "Default hello" } }));
    EXPECT_FALSE(Await(config.FetchAndActivateAsync())); // no file: a project without parameters
    EXPECT_EQ(config.GetValue("Welcome").StringValue(), "Default hello");
    EXPECT_EQ(config.GetValue("Welcome").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(config.GetValue("Missing").StringValue(), "");
    EXPECT_EQ(config.GetValue("Missing").Source(), ValueSource::StaticValue);
    EXPECT_FALSE(config.GetValue("Missing").BooleanValue());
}

TEST_F(RemoteConfigTest, ABrokenFileFailsTheFetchAndKeepsTheActiveValues)
{
    WriteConfig(R"({"Welcome": "Hi"})");
    EXPECT_TRUE(Await(config.FetchAndActivateAsync()));
    WriteConfig(R"({"Welcome": )");
    auto broken = config.FetchAndActivateAsync();
    ASSERT_TRUE(PumpUntil([&] { return broken.IsCompleted(); }));
    EXPECT_THROW(broken.GetResult(), RemoteConfigException);
    EXPECT_EQ(config.GetValue("Welcome").StringValue(), "Hi");
}

TEST_F(RemoteConfigTest, ActivatedValuesAreKeptForTheNextStart)
{
    WriteConfig(R"({"Welcome": "Hi"})");
    EXPECT_TRUE(Await(config.FetchAndActivateAsync()));

    Engine::Reset(); // a new run of the app on the same folders
    EXPECT_EQ(config.GetValue("Welcome").StringValue(), "");
    Await(config.EnsureInitializedAsync());
    EXPECT_EQ(config.GetValue("Welcome").StringValue(), "Hi");
    EXPECT_FALSE(Await(config.FetchAndActivateAsync()));
}

TEST_F(RemoteConfigTest, ChangingTheFileWhileListeningRaisesAnUpdateWithTheChangedKeys)
{
    WriteConfig(R"({"A": "1", "B": "2", "C": "3"})");
    EXPECT_TRUE(Await(config.FetchAndActivateAsync()));

    std::vector<ConfigUpdateEventArgs> updates;
    Connection throwing = config.AddOnConfigUpdateListener(
        [](const ConfigUpdateEventArgs&) { throw std::runtime_error("listener bug"); });
    Connection listening =
        config.AddOnConfigUpdateListener([&](const ConfigUpdateEventArgs& args) { updates.push_back(args); });

    // Untouched: a few polls, no update.
    Engine::RunFor(2.5);
    EXPECT_TRUE(updates.empty());

    LogCapture capture;
    WriteConfig(R"({"A": "1", "B": "two", "D": "4"})");
    ASSERT_TRUE(PumpUntil([&] { return !updates.empty(); }));
    EXPECT_EQ(updates[0].Error, RemoteConfigError::None);
    EXPECT_EQ(updates[0].Update.UpdatedKeys, (std::vector<std::string> { "B", "C", "D" }));
    EXPECT_TRUE(capture.Contains("Remote Config: an update listener threw: listener bug"));

    // Nothing is active until the app activates.
    EXPECT_EQ(config.GetValue("B").StringValue(), "2");
    EXPECT_TRUE(Await(config.ActivateAsync()));
    EXPECT_EQ(config.GetValue("B").StringValue(), "two");
    EXPECT_EQ(config.GetValue("C").StringValue(), "");

    // A broken file reaches listeners as an update with an error.
    WriteConfig("not json at all");
    ASSERT_TRUE(PumpUntil([&] { return updates.size() == 2; }));
    EXPECT_EQ(updates[1].Error, RemoteConfigError::ConfigUpdateNotFetched);

    // Without listeners nobody polls.
    listening.Disconnect();
    throwing.Disconnect();
    WriteConfig(R"({"A": "changed"})");
    Engine::RunFor(3.0);
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(RemoteConfigTest, AnInjectedActivationFailureFailsOnce)
{
    WriteConfig(R"({"A": "1"})");
    Await(config.FetchAsync());
    config.FailNextActivation("backend unavailable");
    auto failing = config.ActivateAsync();
    ASSERT_TRUE(PumpUntil([&] { return failing.IsCompleted(); }));
    EXPECT_THROW(failing.GetResult(), RemoteConfigException);
    EXPECT_TRUE(Await(config.ActivateAsync()));
}
