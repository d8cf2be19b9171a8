// The client app. It builds its start scene in code and runs the frame loop.

#include "apps/client/ClientStartScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

using namespace Platform::Engine;

int main(int, char**)
{
    Application::SetAppName("client");
    PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");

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
