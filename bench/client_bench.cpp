// The client program started as a process, headless, on the embedded default that an earlier start has
// published (the first start's publishing is a one-off): from the spawn to the line that says the first data
// page is rendered (the program then writes the screenshot and ends). The same runs give the resident set's
// peak over the whole run, the screenshot included. A last benchmark walks the newcomer tour twice in this
// process, over one scene, and measures how much the resident set grew from the end of the first walk to the
// end of the second (a flat one grows by nothing). Two more run the client's scene in this process on a day of
// 300 matches in the matches page (the day page a sport opens): a frame while the list glides after a flick,
// as the person's finger leaves it (the frame step with its layouts, then the picture), and a frame with
// nothing happening, which must draw nothing.

#include "bench/support/Goals.h"

#include "apps/client/ClientScene.h"
#include "client/demo/DemoDataGenerator.h"
#include "client/demo/DemoDataPublisher.h"
#include "client/fullscreen/FullScreenManager.h"
#include "client/fullscreen/custom/MatchesPreview.h"
#include "common/database/WriteFirestoreRepository.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "framework/utility/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/UiSurface.h"
#include "platform/notifications/AndroidNotificationCenter.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIRenderer.h"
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
#include <cmath>
#include <cstdlib>
#include <functional>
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
        return name == "start" || name == "rate-us" || name == "notification-request";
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

// --- A day of 300 matches in the matches page

constexpr int DayMatches = 300;
constexpr int MatchesPerCompetition = 12;
// The day lies past the demo's week, so its matches are these 300 only.
constexpr int DayOffset = 6;

// The demo's matches of one day, copied round until there are 300 on the far day: every 12 of them share a
// competition number (the demo's competitions again, numbered), with the demo's teams, predictions and flags.
// The page keeps a block per sport and competition, so the 12 copies of different sports and competitions
// make several short blocks: the day shows some 190 of them.
std::vector<Common::Database::Domain::Match> DayOfThreeHundred()
{
    using namespace Client::Demo;
    std::vector<Common::Database::Domain::Match> day;
    auto fixtures = DemoFixtures::Load();
    if (fixtures.IsFailure()) return day;
    DemoDataSet set = DemoDataGenerator::Generate(fixtures.Value(), 7);
    const auto today = BrimwoodFramework::Utility::TimeUtils::DateTime::Today();
    std::vector<Common::Database::Domain::Match> source;
    for (const auto& match : set.Matches)
        if (match.UniversalDateTime.ToLocalTime().Date() == today) source.push_back(match);
    if (source.empty()) return day;
    for (int i = 0; i < DayMatches; ++i) {
        auto match = source[std::size_t(i) % source.size()];
        const int competition = i / MatchesPerCompetition;
        match.Id = "day-of-300-" + std::to_string(i);
        match.MatchId = "p-day-of-300-" + std::to_string(i);
        match.UniversalDateTime = match.UniversalDateTime.AddDays(DayOffset).AddMinutes(double(i % 7) * 5);
        if (match.Competition) {
            match.Competition->Id = "day-of-300-c" + std::to_string(competition);
            match.Competition->Name = match.Competition->Name.value_or("") + " " + std::to_string(competition + 1);
        }
        for (std::size_t p = 0; p < match.Predictions.size(); ++p)
            match.Predictions[p].Id = *match.Id + "-" + std::to_string(p);
        day.push_back(std::move(match));
    }
    return day;
}

Platform::Tasks::Task<bool> PublishAsync(std::vector<Common::Database::Domain::Match> matches)
{
    Common::Database::WriteFirestoreRepository repository;
    std::vector<decltype(repository.AddOrUpdateMatchAsync(matches.front(), {}))> calls;
    for (const auto& match : matches) calls.push_back(repository.AddOrUpdateMatchAsync(match, {}));
    auto results = co_await Platform::Tasks::WhenAll(std::move(calls));
    for (const auto& result : results)
        if (result.IsFailure()) co_return false;
    co_return true;
}

bool RunRealTime(const std::function<bool()>& done, double seconds)
{
    return Platform::Engine::Engine::RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return done();
        },
        seconds);
}

// The client's scene on its own home with the demo data and the day of 300 matches, started, with the
// matches page open on that day and every competition block built. Returns the page's list, or null with
// the reason in `problem`.
Platform::UI::ScrollRect* OpenDayOfThreeHundred(std::string& problem)
{
    using namespace Platform::Engine;
    namespace Custom = ClientApp::FullScreenElements::Custom;
    ::setenv("ZENTOR_HOME", (std::filesystem::path(Home()) / "day-of-300").c_str(), 1);
    Engine::Reset();
    Log::SetConsoleEnabled(false);
    Application::SetAppName("client");
    PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");
    auto demo = Client::Demo::DemoDataPublisher::PublishAsync(Client::Demo::DemoDataMode::PublishIfMissing);
    if (!RunRealTime([&] { return demo.IsCompleted(); }, 600) || demo.GetResult().IsFailure()) {
        problem = "the demo data was not published";
        return nullptr;
    }
    auto matches = DayOfThreeHundred();
    if (matches.size() != std::size_t(DayMatches)) {
        problem = "the day of 300 matches could not be made";
        return nullptr;
    }
    auto written = PublishAsync(std::move(matches));
    if (!RunRealTime([&] { return written.IsCompleted(); }, 600) || !written.GetResult()) {
        problem = "the day of 300 matches was not published";
        return nullptr;
    }
    SceneManager::LoadScene("Client", ClientApp::BuildClientScene);
    if (!RunRealTime(ClientApp::FirstPageShown, 30)) {
        problem = "the client did not show its first page";
        return nullptr;
    }
    using BrimwoodFramework::Utility::TimeUtils::DateTime;
    ClientApp::FullScreenElements::FullScreenManager::Instance()->ShowFullScreen(
        ClientApp::FullScreenElements::Domain::FullScreen::MatchesPreview, false, {},
        { Common::Database::Utility::MatchesFilterInfo(DateTime::Today().AddDays(DayOffset), false, std::nullopt) });
    auto* page = FindObjectOfType<Custom::MatchesPreview>(true);
    auto shown = [&] {
        std::size_t rows = 0;
        for (const auto* container : page->Containers()) rows += container->Rows().size();
        return rows;
    };
    if (!page || !RunRealTime([&] { return shown() == std::size_t(DayMatches); }, 60)) {
        problem = "the matches page did not show the day's " + std::to_string(DayMatches) + " matches";
        return nullptr;
    }
    // Settled: the page's loads have ended and a second of frames has drawn nothing.
    int quiet = 0;
    for (int frame = 0; frame < 60 * 30 && quiet < 60; ++frame) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Engine::Step(1.0 / 60.0);
        quiet = Platform::UI::UIRenderer::RenderIfNeeded() ? 0 : quiet + 1;
    }
    if (quiet < 60) {
        problem = "the matches page did not come to rest";
        return nullptr;
    }
    GameObject* content = page->contentTransform.Get();
    auto* list = content && content->parent() ? content->parent()->GetComponent<Platform::UI::ScrollRect>() : nullptr;
    if (!list) problem = "the matches page has no list";
    return list;
}

// A flick as a finger gives it: the list glides at up to 6000 units a second and slows down; when it has
// slowed to a crawl or reached an end, the next flick goes the other way. Each measured frame is one step
// of the frame loop (the list moves, layouts run) and the picture drawn.
void BM_DayOfThreeHundredScrollFrame(benchmark::State& state)
{
    using namespace Platform::Engine;
    std::string problem;
    auto* list = OpenDayOfThreeHundred(problem);
    if (!list) {
        state.SkipWithError(problem.c_str());
        Engine::Reset();
        return;
    }
    Platform::UI::UIRenderer::RenderScreen();
    float direction = -1;
    const auto movedBefore = Platform::UI::UIRenderer::FramesMoved();
    const auto drawnBefore = Platform::UI::UIRenderer::FramesDrawn();
    for (auto _ : state) {
        float y = list->verticalNormalizedPosition();
        if (std::fabs(list->velocity().y) < 300 || (direction < 0 && y <= 0.02f) || (direction > 0 && y >= 0.98f)) {
            if (y <= 0.02f) direction = 1;
            if (y >= 0.98f) direction = -1;
            // Down the list is a positive velocity (the content's y grows).
            list->SetVelocity({ 0, -direction * 6000 });
        }
        Engine::Step(1.0 / 60.0);
        benchmark::DoNotOptimize(Platform::UI::UIRenderer::RenderScreen().Data());
    }
    const double drawn = double(Platform::UI::UIRenderer::FramesDrawn() - drawnBefore);
    state.counters["moved_share"] =
        drawn > 0 ? double(Platform::UI::UIRenderer::FramesMoved() - movedBefore) / drawn : 0;
    Engine::Reset();
}
BENCHMARK(BM_DayOfThreeHundredScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same page at rest: a frame steps the loop and draws nothing.
void BM_DayOfThreeHundredIdleFrame(benchmark::State& state)
{
    using namespace Platform::Engine;
    std::string problem;
    if (!OpenDayOfThreeHundred(problem)) {
        state.SkipWithError(problem.c_str());
        Engine::Reset();
        return;
    }
    Platform::UI::UIRenderer::RenderScreen();
    const auto before = Platform::UI::UIRenderer::FramesDrawn();
    for (auto _ : state) {
        Engine::Step(1.0 / 60.0);
        benchmark::DoNotOptimize(Platform::UI::UIRenderer::RenderIfNeeded());
    }
    const auto drawn = Platform::UI::UIRenderer::FramesDrawn() - before;
    state.counters["drawn"] = double(drawn);
    if (drawn != 0) state.SkipWithError("an idle frame drew");
    Engine::Reset();
}
BENCHMARK(BM_DayOfThreeHundredIdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace

ZENTOR_GOAL(client_cold_start, "BM_ColdStartToFirstPage/iterations:10/manual_time", "", 300);
ZENTOR_GOAL_IN(client_first_page_memory_mb, "BM_FirstPageResidentSetMegabytesAsMilliseconds/iterations:3/manual_time", 150,
    "MB");

// Flat: at most a megabyte more after the second walk than after the first (allocator slack).
ZENTOR_GOAL_IN(client_tour_memory_growth_mb, "BM_TourTwiceResidentGrowthMegabytesAsMilliseconds/iterations:1/manual_time",
    1, "MB");

// A frame while the day of 300 matches glides, and one at rest, which must draw nothing (it fails otherwise).
ZENTOR_GOAL(client_day_scroll_frame, "BM_DayOfThreeHundredScrollFrame/min_time:2.000", "", 4);
ZENTOR_GOAL(client_day_idle_frame, "BM_DayOfThreeHundredIdleFrame", "", 0.5);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
