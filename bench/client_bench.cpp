// The client program started as a process, headless, on the embedded default that an earlier start has
// published (the first start's publishing is a one-off): from the spawn to the line that says the first data
// page is rendered (the program then writes the screenshot and ends). The same runs give the resident set's
// peak over the whole run, the screenshot included. A last benchmark walks the newcomer tour twice in this
// process, over one scene, and measures how much the resident set grew from the end of the first walk to the
// end of the second (a flat one grows by nothing).

#include "bench/support/Goals.h"

#include "apps/client/ClientScene.h"
#include "client/demo/DemoDataPublisher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/notifications/AndroidNotificationCenter.h"
#include "tests/apps/client/TourSupport.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A home folder of its own for the benchmark, kept for the whole program so only the first start publishes.
const std::string& Home()
{
    static const std::string home = [] {
        auto path = std::filesystem::temp_directory_path() / ("zentor-client-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return home;
}

struct Run {
    bool ok { false };
    // Until the program said the first page is rendered, and until it ended.
    double renderedSeconds { 0 };
    double exitSeconds { 0 };
    double residentMegabytes { 0 };
};

// One headless start of the client, its output discarded.
Run StartClient()
{
    std::vector<std::string> variables { "ZENTOR_HOME=" + Home(), "DISPLAY=", "TZ=UTC" };
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text(*entry);
        if (!text.starts_with("ZENTOR_HOME=") && !text.starts_with("DISPLAY=") && !text.starts_with("TZ="))
            variables.emplace_back(text);
    }
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = ZENTOR_CLIENT_PROGRAM;
    char* argv[] = { program.data(), nullptr };

    int out[2];
    Run run;
    if (::pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto started = std::chrono::steady_clock::now();
    auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    std::string output;
    char buffer[4096];
    for (ssize_t count; (count = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, std::size_t(count));
        if (run.renderedSeconds == 0 && output.find("First page rendered after") != std::string::npos)
            run.renderedSeconds = since();
    }
    ::close(out[0]);
    int status = 0;
    rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child) return run;
    run.exitSeconds = since();
    run.residentMegabytes = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.renderedSeconds > 0;
    return run;
}

// The first start publishes the demo data; the measured ones find it there.
bool Prepared()
{
    static const bool prepared = StartClient().ok;
    return prepared;
}

void BM_ColdStartToFirstPage(benchmark::State& state)
{
    if (!Prepared()) {
        state.SkipWithError("the client did not start");
        return;
    }
    double exit = 0;
    for (auto _ : state) {
        Run run = StartClient();
        if (!run.ok) {
            state.SkipWithError("the client did not render its first page and end with 0");
            return;
        }
        state.SetIterationTime(run.renderedSeconds);
        exit += run.exitSeconds;
    }
    state.counters["exit_ms"] = 1000 * exit / double(state.iterations());
}
BENCHMARK(BM_ColdStartToFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The goal lines compare times, so the peak resident set is reported as one millisecond per megabyte.
void BM_FirstPageResidentSetMegabytesAsMilliseconds(benchmark::State& state)
{
    if (!Prepared()) {
        state.SkipWithError("the client did not start");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        Run run = StartClient();
        if (!run.ok) {
            state.SkipWithError("the client did not render its first page and end with 0");
            return;
        }
        peak = std::max(peak, run.residentMegabytes);
        state.SetIterationTime(run.residentMegabytes / 1000.0);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_FirstPageResidentSetMegabytesAsMilliseconds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The goal lines compare times, so the growth is reported as one millisecond per megabyte.
void BM_TourTwiceResidentGrowthMegabytesAsMilliseconds(benchmark::State& state)
{
    using namespace Platform::Engine;
    auto folder = std::filesystem::path(Home()) / "tour";
    std::filesystem::create_directories(folder);
    ::setenv("ZENTOR_HOME", (std::filesystem::path(Home()) / "in-process").c_str(), 1);
    auto previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Engine::Reset();
    Log::SetConsoleEnabled(false);
    Application::SetAppName("client");
    PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");
    auto published = Client::Demo::DemoDataPublisher::PublishAsync(Client::Demo::DemoDataMode::PublishIfMissing);
    Engine::RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return published.IsCompleted();
        },
        600);
    SceneManager::LoadScene("Client", ClientApp::BuildClientScene);
    Platform::Host::UiSurface surface;
    Platform::Host::HeadlessHost host(surface, 1.0 / 60.0, Platform::Host::HeadlessHost::Pacing::RealTime);

    auto parts = ZentorTour::ReadParts(ZENTOR_TOUR_SCRIPT);
    // The start and the two prompts happen once in a run (the pacing remembers them); every other part is
    // walked again. Notifications are allowed from the start, so the push part needs no prompt.
    auto once = [](const std::string& name) {
        return name == "start" || name == "ticket-preview" || name == "notification-request";
    };
    Platform::Notifications::Android::AndroidNotificationCenter::SetUserPermissionToPost(
        Platform::Notifications::Android::PermissionStatus::Allowed);
    auto walk = [&](bool withStart) {
        for (const auto& part : parts) {
            if (withStart ? part.name != "start" : once(part.name)) continue;
            std::string out;
            if (!ZentorTour::RunPart(host, part, out)) {
                state.SkipWithError(("tour part " + part.name + " failed: " + out).c_str());
                return false;
            }
        }
        return true;
    };
    double growth = 0;
    double first = 0;
    for (auto _ : state) {
        if (!walk(true) || !walk(false)) break;
        first = ResidentMegabytes();
        if (!walk(false)) break;
        growth = std::max(0.0, ResidentMegabytes() - first);
        state.SetIterationTime(growth / 1000.0);
    }
    state.counters["after_first_MB"] = first;
    state.counters["growth_MB"] = growth;
    Engine::Reset();
    std::filesystem::current_path(previousFolder);
}
BENCHMARK(BM_TourTwiceResidentGrowthMegabytesAsMilliseconds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

ZENTOR_GOAL(client_cold_start, "BM_ColdStartToFirstPage/iterations:10/manual_time", "", 300);
ZENTOR_GOAL(client_first_page_memory_mb, "BM_FirstPageResidentSetMegabytesAsMilliseconds/iterations:3/manual_time", "", 150);

// Flat: at most a megabyte more after the second walk than after the first (allocator slack).
ZENTOR_GOAL(client_tour_memory_growth_mb, "BM_TourTwiceResidentGrowthMegabytesAsMilliseconds/iterations:1/manual_time",
    "", 1);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
