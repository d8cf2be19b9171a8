// The client app. It builds its start scene in code and runs the frame loop.

#include "apps/client/ClientStartScene.h"
#include "client/demo/DemoDataPublisher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

using namespace Platform::Engine;

// The embedded default: a first start on an empty cloud folder publishes a week of demo data before the
// start scene reads the cloud ("--reset-demo" replaces it). A failure is reported and the app starts on
// whatever the cloud holds. Frames advance by the real time that passed, since the databases answer in real
// time.
static void PrepareDemoData(bool reset)
{
    using namespace Client::Demo;
    auto task = DemoDataPublisher::PublishAsync(reset ? DemoDataMode::Replace : DemoDataMode::PublishIfMissing);
    auto last = std::chrono::steady_clock::now();
    const auto deadline = last + std::chrono::seconds(60);
    while (!task.IsCompleted() && last < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        auto now = std::chrono::steady_clock::now();
        Engine::Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    if (!task.IsCompleted()) {
        std::fprintf(stderr, "Demo data: publishing did not finish within 60 s.\n");
        return;
    }
    auto result = task.GetResult();
    if (result.IsFailure())
        std::fprintf(
            stderr, "%s %s\n", result.FirstError().TitleText().c_str(), result.FirstError().MessageText().c_str());
    else if (result.Value().Action == DemoDataAction::Published)
        std::printf("%s\n", result.Value().Summary().c_str());
}

int main(int argc, char** argv)
{
    Application::SetAppName("client");
    PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");

    bool resetDemo = false;
    for (int i = 1; i < argc; ++i) resetDemo = resetDemo || std::string_view(argv[i]) == "--reset-demo";
    PrepareDemoData(resetDemo);

    SceneManager::LoadScene("Start", ClientApp::BuildStartScene);

    // Headless: frames at 60 per second until the initializer has removed itself. Each frame waits for its
    // share of the wall clock, since sign-in and the region probe complete in real time.
    auto initializerGone = [] {
        for (auto* scene : SceneManager::LoadedScenes())
            for (auto& root : scene->roots())
                if (root->name() == "ServicesInitializer") return false;
        return true;
    };
    auto paced = [&, start = std::chrono::steady_clock::now()] {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(Time::realtimeSinceStartup()));
        return initializerGone();
    };
    bool done = Engine::RunUntil(paced, 10.0);

    std::printf("Start scene %s after %.2f s and %lld frames.\n", done ? "finished" : "did not finish",
        Time::realtimeSinceStartup(), static_cast<long long>(Time::frameCount()));
    PlayerPrefs::Save();
    Engine::Reset();
    return done ? 0 : 1;
}
