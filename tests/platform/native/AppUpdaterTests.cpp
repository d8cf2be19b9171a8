/*
 * Checks the update service against a store described by a JSON settings file in a temporary home.
 * The app's version is set to 1.2.0, a test writes the store's version, and the answer arrives
 * through a callback in the next frame. Version parsing is tested on its own, and the update
 * prompt is played from a script.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/native/AppUpdater.h"
#include "platform/native/VersionNumbers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempHome.h"

using namespace Platform::Native;
using Platform::Engine::Application;
using Platform::Engine::Engine;

namespace {

class AppUpdaterTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Application::SetVersion("1.2.0");
    }
    void TearDown() override
    {
        // The version belongs to the process, not to the test, so it is set back for the tests
        // that follow.
        Application::SetVersion("1.0.0");
        EngineFixture::TearDown();
    }

    // The flag tells an answer that never came from one that holds default values.
    struct Answer {
        bool called { false };
        UpdateInfo info;
        std::optional<std::string> error;
    };
    // Asks once and runs one frame to get the answer. The callback writes to a local by reference,
    // so it has to run before this returns.
    Answer Ask()
    {
        Answer answer;
        AppUpdater::GetUpdateInfo([&answer](const UpdateInfo& info, const std::optional<std::string>& error) {
            answer = { true, info, error };
        });
        EXPECT_FALSE(answer.called); // never inside the call
        Engine::Step(1.0 / 60);
        EXPECT_TRUE(answer.called);
        return answer;
    }

    ZentorTests::TempHome home;
};

} // namespace

TEST_F(AppUpdaterTest, TheStoreOffersAnUpdateOnlyForANewerVersion)
{
    struct Case {
        const char* storeJson;
        UpdateStatus status;
    };
    // Parts are compared as numbers and missing parts count as zero. 1.10 is newer than 1.2.0
    // because 10 is greater than 2, although it sorts first as text, and 1.2 equals 1.2.0.
    const Case cases[] = {
        { R"({"storeVersion": "1.3.0"})", UpdateStatus::UpdateAvailable },
        { R"({"storeVersion": "1.10"})", UpdateStatus::UpdateAvailable },
        { R"({"storeVersion": "1.2"})", UpdateStatus::NoUpdate },
        { R"({"storeVersion": "1.2.0"})", UpdateStatus::NoUpdate },
        { R"({"storeVersion": "1.1.9"})", UpdateStatus::NoUpdate },
    };
    for (const auto& c : cases) {
        // The file is rewritten for each case without a reset, so every question has to read the
        // settings afresh.
        home.Write(AppUpdater::StoreSettingsPath(), c.storeJson);
        Answer answer = Ask();
        EXPECT_EQ(answer.info.Status, c.status) << c.storeJson;
        EXPECT_FALSE(answer.error.has_value()) << c.storeJson;
    }
}

TEST(VersionNumbersTest, OnlyDotSeparatedNumbersInTheStoresRangeAreVersions)
{
    struct Case {
        const char* text;
        std::optional<std::vector<long>> parts;
    };
    // Each part must be one or more digits, with leading zeros allowed, and at most 2147483647,
    // the largest signed 32-bit value; one more is refused. Empty parts, signs, spaces and
    // suffixes reject the whole text instead of being skipped.
    const Case cases[] = {
        { "7", std::vector<long> { 7 } },
        { "1.2.0", std::vector<long> { 1, 2, 0 } },
        { "01.2147483647", std::vector<long> { 1, 2147483647 } },
        { "1.2147483648", std::nullopt },
        { "", std::nullopt },
        { "1..2", std::nullopt },
        { "1.2.", std::nullopt },
        { "+1.2", std::nullopt },
        { "1.-2", std::nullopt },
        { " 1.2", std::nullopt },
        { "1.2.0-beta", std::nullopt },
    };
    for (const auto& c : cases) EXPECT_EQ(ParseVersionNumbers(c.text), c.parts) << '"' << c.text << '"';
}

TEST_F(AppUpdaterTest, NoStoreSettingMeansNothingNewerAndBrokenSettingsAreErrors)
{
    // No settings file has been written yet; that is a normal state and not an error.
    Answer none = Ask();
    EXPECT_EQ(none.info.Status, UpdateStatus::NoUpdate);
    EXPECT_FALSE(none.error.has_value());

    // The version alone would offer an update, so this shows that a configured error is reported
    // even beside a valid newer version.
    home.Write(AppUpdater::StoreSettingsPath(), R"({"storeVersion": "2.0.0", "error": "The store is not reachable"})");
    EXPECT_EQ(Ask().error, "The store is not reachable");

    home.Write(AppUpdater::StoreSettingsPath(), R"({"storeVersion": "two"})");
    Answer bad = Ask();
    // An unreadable version gives Unknown, so a broken setting cannot be mistaken for being up to
    // date.
    EXPECT_EQ(bad.info.Status, UpdateStatus::Unknown);
    EXPECT_EQ(bad.error, "Store: storeVersion 'two' is not a version");
}

TEST_F(AppUpdaterTest, PromptsAreRecordedAndReportTheScriptedFlow)
{
    // The script is set before the update starts: two progress values, then an error that ends the
    // flow.
    AppUpdater::ScriptUpdateFlow({ 0.5f, 1.0f }, "Download interrupted");
    std::vector<float> progress;
    std::string error;
    AppUpdater::StartUpdate(
        { "Update available", "A new version", true, true }, [&](float p) { progress.push_back(p); },
        [&](const std::string& e) { error = e; });
    // One frame plays the whole script, both progress steps and the error.
    Engine::Step(1.0 / 60);

    ASSERT_EQ(AppUpdater::Prompts().size(), 1u);
    EXPECT_EQ(AppUpdater::Prompts()[0].Title, "Update available");
    EXPECT_TRUE(AppUpdater::Prompts()[0].IsForced);
    EXPECT_EQ(progress, (std::vector<float> { 0.5f, 1.0f }));
    EXPECT_EQ(error, "Download interrupted");

    // The recorded prompts are shared state, and a reset clears them so that they do not leak into
    // the next test.
    Engine::Reset();
    EXPECT_TRUE(AppUpdater::Prompts().empty());
}
