// The newcomer tour (apps/client/newcomer-tour.txt) through the client's whole scene, on the embedded default
// published into an empty cloud folder: the script runs part by part on the headless host, paced by the wall
// clock as the program's own run is (the databases answer in real time), and between the parts the test does
// what the world outside the app would. Every screenshot lands in the build folder.

#include "apps/client/ClientScene.h"
#include "client/demo/DemoDataPublisher.h"
#include "client/monetization/MonetizationManager.h"
#include "framework/utility/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/UiSurface.h"
#include "platform/native/NativeShare.h"
#include "platform/notifications/AndroidNotificationCenter.h"
#include "platform/render/Image.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/UIRenderer.h"
#include "tests/apps/client/TourSupport.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Platform::Engine::PlayerPrefs;

class NewcomerTourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Platform::Engine;
        Engine::Reset();
        Log::SetConsoleEnabled(false);
        Application::SetAppName("client");
        PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");
        // Installed three days ago, so the pacing may ask for a rating.
        auto installed = BrimwoodFramework::Utility::TimeUtils::DateTime::Now().AddDays(-3);
        PlayerPrefs::SetString(
            ClientApp::Monetization::MonetizationManager::FirstSessionDateKey, installed.ToString("yyyy-MM-ddTHH:mm:ss"));

        // When the app asks, the person allows notifications (so push messages then reach it).
        Platform::Notifications::Android::AndroidNotificationCenter::ScriptPromptAnswer(
            Platform::Notifications::Android::PermissionStatus::Allowed);

        auto published = Client::Demo::DemoDataPublisher::PublishAsync(Client::Demo::DemoDataMode::PublishIfMissing);
        ASSERT_TRUE(ZentorTests::PumpUntil([&] { return published.IsCompleted(); }));
        ASSERT_TRUE(published.GetResult().IsSuccess()) << published.GetResult().FirstError().TitleText();

        folder = ZENTOR_TOUR_OUTPUT;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        SceneManager::LoadScene("Client", ClientApp::BuildClientScene);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previousFolder);
        Platform::Engine::Engine::Reset();
        Platform::Engine::Log::SetConsoleEnabled(true);
    }

    ZentorTests::TempHome home;
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host { surface, 1.0 / 60.0, Platform::Host::HeadlessHost::Pacing::RealTime };
    std::filesystem::path folder;
    std::filesystem::path previousFolder;
};

} // namespace

TEST_F(NewcomerTourTest, WalksEveryScreenWithItsScreenshotAndTexts)
{
    auto parts = ZentorTour::ReadParts(ZENTOR_TOUR_SCRIPT);
    ASSERT_FALSE(parts.empty()) << "no parts in " << ZENTOR_TOUR_SCRIPT;
    for (const auto& part : parts) {
        std::string out;
        ASSERT_TRUE(ZentorTour::RunPart(host, part, out)) << "part " << part.name << ": " << out;
    }
    // The ticket's share went to the outbox: its text and its picture.
    std::set<std::string> shared;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Platform::Native::NativeShare::OutboxFolder(), ignored))
        shared.insert(entry.path().extension().string());
    EXPECT_TRUE(shared.count(".txt") && (shared.count(".jpg") || shared.count(".png")))
        << "outbox: " << Platform::Native::NativeShare::OutboxFolder();

    // Once the tour is over, a frame with nothing happening draws nothing.
    surface.Render();
    Platform::Engine::Engine::RunFor(0.5);
    EXPECT_FALSE(Platform::UI::UIRenderer::NeedsRedraw()) << "an idle frame would draw";

    // Every screenshot is a whole screen; a third-size copy of each goes to "small" (the README's pictures).
    std::filesystem::create_directories(folder / "small");
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        ++shots;
        auto picture = Platform::Render::Image::LoadPng(entry.path().string());
        ASSERT_TRUE(picture) << entry.path();
        EXPECT_EQ(picture->Width(), 1080) << entry.path();
        EXPECT_EQ(picture->Height(), 2340) << entry.path();
        auto small = Platform::Render::WritePngFile(
            picture->Scaled(360, 780), (folder / "small" / entry.path().filename()).string());
        EXPECT_TRUE(small) << small.Error();
    }
    EXPECT_GE(shots, 17);
}
