// The client app. It builds its start scene in code and runs it through the host: in a window when there is
// a display (or with --window), headless otherwise (or with --headless / --script). A headless run first
// plays the start scene on the virtual clock until the services initializer is done and prints how long it
// took; then a script runs (--script FILE), or the scene runs on for --seconds N and its outline is printed.

#include "apps/client/ClientStartScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/host/HostMain.h"
#include "platform/host/UiSurface.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <variant>

using namespace Platform::Engine;

namespace {

constexpr const char* kProgram = "zentor-client";

bool WantsWindow(const Platform::Host::HostOptions& options)
{
    const char* display = std::getenv("DISPLAY");
    return options.window || (!options.headless && display && *display);
}

// Frames at 60 per second on the virtual clock until the initializer has removed itself (at most 10 s).
bool RunStartScene()
{
    auto initializerGone = [] {
        for (auto* scene : SceneManager::LoadedScenes())
            for (auto& root : scene->roots())
                if (root->name() == "ServicesInitializer") return false;
        return true;
    };
    bool done = Engine::RunUntil(initializerGone, 10.0);
    std::printf("Start scene %s after %.2f s and %lld frames.\n", done ? "finished" : "did not finish",
        Time::realtimeSinceStartup(), static_cast<long long>(Time::frameCount()));
    std::fflush(stdout);
    return done;
}

} // namespace

int main(int argc, char** argv)
{
    auto parsed = Platform::Host::ParseHostOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << kProgram << ": " << *error << "\n" << Platform::Host::HostUsage(kProgram);
        return 2;
    }
    auto options = std::get<Platform::Host::HostOptions>(parsed);
    if (options.help) {
        std::cout << kProgram
                  << ": the Zentor client app. Headless it plays its start scene and prints how long "
                     "that took, then runs the script or the --seconds given.\n"
                  << Platform::Host::HostUsage(kProgram);
        return 0;
    }

    Application::SetAppName("client");
    PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");
    SceneManager::LoadScene("Start", ClientApp::BuildStartScene);

    Platform::Host::UiSurface surface;
    int code = 0;
    if (WantsWindow(options)) {
        code = Platform::Host::RunHost(surface, options);
    } else {
        code = RunStartScene() ? 0 : 1;
        if (code == 0 && (!options.script.empty() || options.seconds)) {
            options.headless = true;
            code = Platform::Host::RunHost(surface, options);
        }
    }
    PlayerPrefs::Save();
    Engine::Reset();
    return code;
}
