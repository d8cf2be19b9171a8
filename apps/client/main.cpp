// The client app. It builds its scene in code and runs it through the host: in a window when there is a
// display (or with --window), headless otherwise (or with --headless / --script). A headless run first plays
// the start, paced by the wall clock, until the services initializer is done and prints how long it took;
// then a script runs (--script FILE), or the scene runs on for --seconds N and its outline is printed. A
// headless run without either renders the first data page, writes that screenshot into the app's data folder,
// prints its path and what the page shows, and ends.
// Besides the host's options the client takes --reset-demo (the demo data is published anew) and one link
// (zentor://open/... or an https link on the web site): when a client already runs, the link is handed to it
// over its local socket and this start ends; otherwise this client starts and opens the link.

#include "apps/client/ClientScene.h"
#include "client/demo/DemoDataPublisher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/host/HostMain.h"
#include "platform/host/UiSurface.h"
#include "platform/native/AppLinks.h"
#include "platform/native/LinkHandoff.h"
#include "platform/render/ImageCodec.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

using namespace Platform::Engine;

namespace {

constexpr const char* kProgram = "zentor-client";

// Frames at 60 per second until the initializer has removed itself (at most 10 s). Each frame waits for its
// share of the wall clock, since sign-in and the region probe complete in real time.
bool InitializerGone()
{
    for (auto* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->roots())
            if (root->name() == "ServicesInitializer") return false;
    return true;
}

bool RunStartScene()
{
    auto paced = [start = std::chrono::steady_clock::now()] {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(Time::realtimeSinceStartup()));
        return InitializerGone();
    };
    bool done = Engine::RunUntil(paced, 10.0);
    std::printf("Start scene %s after %.2f s and %lld frames.\n", done ? "finished" : "did not finish",
        Time::realtimeSinceStartup(), static_cast<long long>(Time::frameCount()));
    std::fflush(stdout);
    return done;
}

// The embedded default: a first start on an empty cloud folder publishes a week of demo data before the
// start scene reads the cloud ("--reset-demo" replaces it). A failure is reported and the app starts on
// whatever the cloud holds. Frames advance by the real time that passed, since the databases answer in real
// time.
void PrepareDemoData(bool reset)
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

// The one-shot headless run: frames on the virtual clock, as fast as they go (the start's one second of game
// time before Firebase reports passes in a few milliseconds), each yielding a moment to the workers whose
// answers (sign-in, the databases) come in real time. Runs until the services initializer is done and the
// first tab shows its data, then reads what the tab shows, writes the screenshot and prints its path and the
// summary. At most 30 s of game time.
int ShowFirstPage(Platform::Host::UiSurface& surface, std::chrono::steady_clock::time_point processStart)
{
    auto runUntil = [](const std::function<bool()>& done) {
        return Engine::RunUntil(
            [&] {
                if (done()) return true;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                return false;
            },
            30.0);
    };
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count(); };
    bool started = runUntil([] { return InitializerGone() && ClientApp::FirstPageShown(); });
    std::printf("Start scene %s after %.2f s and %lld frames.\n", started ? "finished" : "did not finish", seconds(),
        static_cast<long long>(Time::frameCount()));
    if (!started) return 1;
    auto summary = ClientApp::FirstPageSummaryAsync();
    if (!runUntil([&] { return summary.IsCompleted(); })) {
        std::fprintf(stderr, "%s: the first page's events could not be read.\n", kProgram);
        return 1;
    }
    const auto& picture = surface.Render();
    std::printf("First page rendered after %.2f s.\n", seconds());
    std::fflush(stdout);
    const std::string path = Application::persistentDataPath() + "/first-page.png";
    auto written = Platform::Render::WritePngFile(picture, path);
    if (!written) {
        std::fprintf(stderr, "%s: the screenshot %s cannot be written: %s\n", kProgram, path.c_str(),
            written.Error().c_str());
        return 1;
    }
    std::printf("Screenshot of the first page: %s\n%s\n", path.c_str(), summary.GetResult().c_str());
    std::fflush(stdout);
    return 0;
}

// Whether a command-line argument is a link for the app rather than an option.
bool IsLinkArgument(std::string_view argument)
{
    auto startsWith = [&](std::string_view prefix) {
        if (argument.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(argument[i])) != prefix[i]) return false;
        return true;
    };
    return startsWith("zentor:") || startsWith("https://") || startsWith("http://");
}

// A later start with a link: the running client takes it. Returns the exit code when this start is done.
std::optional<int> HandLinkToRunningClient(const std::string& link)
{
    std::string error;
    switch (Platform::Native::LinkHandoff::HandOff(link, &error)) {
    case Platform::Native::LinkHandoff::Outcome::Delivered:
        std::printf("%s: the link was handed to the running client.\n", kProgram);
        return 0;
    case Platform::Native::LinkHandoff::Outcome::Failed:
        std::fprintf(stderr, "%s: the running client did not take the link: %s\n", kProgram, error.c_str());
        return 1;
    case Platform::Native::LinkHandoff::Outcome::NoRunningApp:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const auto processStart = std::chrono::steady_clock::now();
    // The client's own option and link; the rest are the host's.
    bool resetDemo = false;
    std::optional<std::string> link;
    std::vector<char*> hostArgs;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::string_view(argv[i]) == "--reset-demo") {
            resetDemo = true;
        } else if (i > 0 && IsLinkArgument(argv[i])) {
            if (link) {
                std::cerr << kProgram << ": only one link can be opened at a time\n";
                return 2;
            }
            link = argv[i];
        } else {
            hostArgs.push_back(argv[i]);
        }
    }
    auto parsed = Platform::Host::ReadProgramOptions(kProgram, std::move(hostArgs),
        "the Zentor client app. Headless it plays its start and prints how long that took, then runs the script or "
        "the --seconds given; without either it writes a screenshot of the first page into its data folder and says "
        "what the page shows.",
        "  --reset-demo     publish the demo data anew (replacing the demo data in the cloud folder)\n"
        "  LINK             open zentor://open/... or an https link of the web site; a client that\n"
        "                   already runs opens it and this start ends\n");
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    auto options = std::get<Platform::Host::HostOptions>(parsed);

    Application::SetAppName("client");
    if (link)
        if (auto code = HandLinkToRunningClient(*link)) return *code;
    PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");
    PrepareDemoData(resetDemo);
    // Later starts hand their links to this client; without the socket it still runs, on its own.
    std::string listenError;
    if (!Platform::Native::LinkHandoff::StartListening(&listenError))
        std::fprintf(stderr, "%s: later starts cannot hand links to this client: %s\n", kProgram, listenError.c_str());
    if (link) Platform::Native::AppLinks::Open(*link);
    SceneManager::LoadScene("Client", ClientApp::BuildClientScene);

    Platform::Host::UiSurface surface;
    int code = 0;
    if (Platform::Host::WantsWindow(options)) {
        code = Platform::Host::RunHost(surface, options);
    } else {
        if (!options.script.empty() || options.seconds) {
            code = RunStartScene() ? 0 : 1;
            options.headless = true;
            if (code == 0) code = Platform::Host::RunHost(surface, options);
        } else {
            code = ShowFirstPage(surface, processStart);
        }
    }
    PlayerPrefs::Save();
    Engine::Reset();
    return code;
}
