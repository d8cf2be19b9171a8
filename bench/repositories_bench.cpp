// The repositories on the embedded store, with the database threads at full speed (no injected latency):
// publishing one match to the seven regional databases, reading the matches of a day that holds 500, and
// the paged bulk delete of 10,000 old matches (in one region; the six others are asked and hold none).

#include "common/database/ReadFirestoreRepository.h"
#include "common/database/WriteFirestoreRepository.h"
#include "common/database/utility/DatabaseUtils.h"
#include "platform/engine/Engine.h"

#include "bench/support/Goals.h"
#include "bench/support/MatchDays.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Common::Database;
using namespace Common::Database::Domain;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Platform::Tasks::Task;

namespace {

using ZentorBench::Await;
using ZentorBench::SampleMatches;

// A fresh store at 5 March 2026 10:00 UTC.
ZentorBench::BenchStore Store(const std::string& name)
{
    return ZentorBench::BenchStore(name, DateTime(2026, 3, 5, 10, 0, 0, DateTimeKind::Utc));
}

void SeedEurope(const std::vector<Match>& matches)
{
    ZentorBench::SeedMatches(Utility::DatabaseUtils::Databases::Available()[0].Firestore(), matches);
}

void PublishMatchToSevenRegions(benchmark::State& state)
{
    auto store = Store("publish");
    WriteFirestoreRepository repository;
    auto match = ZentorBench::SampleMatch("match-1", DateTime(2026, 3, 5, 18, 0, 0, DateTimeKind::Utc), "Win");
    for (auto _ : state) {
        auto result = Await(repository.AddOrUpdateMatchAsync(match, {}));
        if (result.IsFailure()) state.SkipWithError("the write failed");
    }
}
BENCHMARK(PublishMatchToSevenRegions)->Unit(benchmark::kMillisecond);

void ReadDayOfFiveHundredMatches(benchmark::State& state)
{
    auto store = Store("read-day");
    // 500 on the day read from midnight on, 80 s apart, and 250 on each day around it from 11:06 on.
    auto matches = SampleMatches("m", 500, DateTime(2026, 3, 5, 0, 0, 0, DateTimeKind::Utc), 80, "Win");
    for (auto [prefix, day, second] : { std::tuple { "before-", 4, 40080 }, std::tuple { "after-", 6, 40000 } }) {
        auto first = DateTime(2026, 3, day, 0, 0, 0, DateTimeKind::Utc).AddSeconds(second);
        auto around = SampleMatches(prefix, 250, first, 160, "Win");
        matches.insert(matches.end(), around.begin(), around.end());
    }
    SeedEurope(matches);
    ReadFirestoreRepository repository;
    Utility::MatchesFilterInfo filter(DateTime(2026, 3, 5, 12, 0, 0, DateTimeKind::Local), false, std::nullopt);
    for (auto _ : state) {
        auto result = Await(repository.GetMatchesAsync(filter, {}));
        if (result.IsFailure() || result.Value().size() != 500) state.SkipWithError("the day read went wrong");
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(ReadDayOfFiveHundredMatches)->Unit(benchmark::kMillisecond);

void BulkDeleteTenThousand(benchmark::State& state)
{
    auto store = Store("bulk");
    WriteFirestoreRepository repository;
    auto old = SampleMatches("old-", 10000, DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc), 60, "Win");
    for (auto _ : state) {
        state.PauseTiming();
        SeedEurope(old);
        state.ResumeTiming();
        auto result = Await(repository.DeleteMatchesBulkAsync(30, {}));
        if (result.IsFailure()) state.SkipWithError("the bulk delete failed");
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BulkDeleteTenThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// A day of 500 matches read into domain records takes at most 2 ms; the bulk delete of 10,000 at most 150 ms.
ZENTOR_GOAL(repository_read_day, "ReadDayOfFiveHundredMatches", "", 2.0);
ZENTOR_GOAL(repository_bulk_delete, "BulkDeleteTenThousand/iterations:3", "", 150.0);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
