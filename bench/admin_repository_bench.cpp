// The admin repository on the embedded store, with the database threads at full speed (no injected latency),
// against one frame of the admin app (16.7 ms):
// - publishing an edit of one match that a ticket holds: the ticket rewritten in the seven regional databases
//   and its day's ticket statistics recomputed, the match written to the seven regions, and the day's match
//   statistics recomputed from the cache;
// - reading a day of 500 matches that the cache holds, team logos included (through a loader that finds every
//   logo at once, so the figure is the repository's own share; the logo files are the images module's).
// A first, uncached read of the same day is measured beside them for comparison.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/repository/AdminRepository.h"
#include "admin/controller/services/CloudServices.h"
#include "common/database/utility/DatabaseUtils.h"
#include "platform/engine/Engine.h"

#include "bench/support/Goals.h"
#include "bench/support/MatchDays.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace AdminApp::Controller;
using namespace Common::Database::Domain;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Platform::Engine::Engine;
using Platform::Tasks::Task;

namespace {

// Runs frames back to back until the task ends; completions arrive as soon as the database threads finish.
template <class T>
T Await(Task<T>& task)
{
    while (!task.IsCompleted()) Engine::Step(1.0 / 60.0);
    return task.GetResult();
}
template <class T>
T Await(Task<T>&& task)
{
    return Await(task);
}

// A fresh store in UTC at 10 May 2026 12:00.
ZentorBench::BenchStore Store(const std::string& name)
{
    return ZentorBench::BenchStore("admin-" + name, DateTime(2026, 5, 10, 12, 0, 0, DateTimeKind::Utc), "UTC");
}

void SeedEveryRegion(const std::vector<Match>& matches)
{
    for (const auto& database : Common::Database::Utility::DatabaseUtils::Databases::Available())
        ZentorBench::SeedMatches(database.Firestore(), matches);
}

// A day of `count` matches on 12 May.
std::vector<Match> DayOfMatches(int count)
{
    return ZentorBench::SampleMatches("m", count, DateTime(2026, 5, 12, 0, 0, 0, DateTimeKind::Utc), 150, "Undefined");
}

std::unique_ptr<Repository::AdminRepository> NewRepository()
{
    return std::make_unique<Repository::AdminRepository>(std::make_shared<Services::CloudServices>(),
        [](Dtos::SportType, Dtos::MatchAdminDtoRef, bool, Platform::Tasks::CancellationToken) -> Task<void> {
            co_return;
        });
}

const DateTime kDay(2026, 5, 12, 0, 0, 0, DateTimeKind::Local);

void PublishMatchWithTicketAndStatistics(benchmark::State& state)
{
    auto store = Store("publish");
    auto day = DayOfMatches(40);
    SeedEveryRegion(day);
    auto repository = NewRepository();
    auto cached = Await(repository->GetMatchesByDateAsync(kDay, false, {}));
    if (cached.IsFailure()) return state.SkipWithError("the day read failed");
    const auto published = cached.Value().front();
    auto ticket = std::make_shared<Dtos::TicketAdminDto>("ticket", "Evening", Common::Dtos::LockingType::Free,
        std::vector { published->ToTicketMatch(), cached.Value()[1]->ToTicketMatch() });
    if (Await(repository->AddOrUpdateTicketAsync(ticket, {})).IsFailure()) return state.SkipWithError("no ticket");

    bool won = false;
    for (auto _ : state) {
        state.PauseTiming();
        won = !won;
        auto edited =
            Dtos::MatchAdminDto::FromDb(
            ZentorBench::SampleMatch(published->Id(), published->LocalDateTime(), won ? "Win" : "Loss"));
        state.ResumeTiming();
        auto result = Await(repository->AddOrUpdateClientMatchAsync(edited, {}));
        if (result.IsFailure()) return state.SkipWithError(result.FirstError().TitleText().c_str());
    }
}
BENCHMARK(PublishMatchWithTicketAndStatistics)->Unit(benchmark::kMillisecond);

void ReadCachedDayOfFiveHundredMatches(benchmark::State& state)
{
    auto store = Store("cached-day");
    SeedEveryRegion(DayOfMatches(500));
    auto repository = NewRepository();
    if (Await(repository->GetMatchesByDateAsync(kDay, false, {})).IsFailure())
        return state.SkipWithError("the first read failed");
    for (auto _ : state) {
        auto result = Await(repository->GetMatchesByDateAsync(kDay, false, {}));
        if (result.IsFailure() || result.Value().size() != 500)
            return state.SkipWithError("the cached read went wrong");
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(ReadCachedDayOfFiveHundredMatches)->Unit(benchmark::kMillisecond);

void ReadUncachedDayOfFiveHundredMatches(benchmark::State& state)
{
    auto store = Store("uncached-day");
    SeedEveryRegion(DayOfMatches(500));
    auto repository = NewRepository();
    for (auto _ : state) {
        auto result = Await(repository->GetMatchesByDateAsync(kDay, true, {}));
        if (result.IsFailure() || result.Value().size() != 500) return state.SkipWithError("the day read went wrong");
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(ReadUncachedDayOfFiveHundredMatches)->Unit(benchmark::kMillisecond);

} // namespace

// Each fits in one frame of the admin app.
ZENTOR_GOAL(admin_publish_match_follow_ups, "PublishMatchWithTicketAndStatistics", "", 16.7);
ZENTOR_GOAL(admin_cached_day_of_500, "ReadCachedDayOfFiveHundredMatches", "", 16.7);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
