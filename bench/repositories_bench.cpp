// The repositories on the embedded store, with the database threads at full speed (no injected latency):
// publishing one match to the seven regional databases, reading the matches of a day that holds 500, and
// the paged bulk delete of 10,000 old matches (in one region; the six others are asked and hold none).

#include "common/database/ReadFirestoreRepository.h"
#include "common/database/WriteFirestoreRepository.h"
#include "common/database/domain/StoredDocument.h"
#include "common/database/utility/DatabaseUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/firebase/firestore/Firestore.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Common::Database;
using namespace Common::Database::Domain;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using Platform::Engine::Engine;
using Platform::Firebase::Firestore::Firestore;
using Platform::Tasks::Task;

namespace {

// A fresh engine on a cloud folder of its own for one benchmark; removed at its end.
class Store {
public:
    explicit Store(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("zentor-bench-" + std::to_string(::getpid()) + "-" + name))
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Engine::Reset();
        std::filesystem::remove_all(root);
        Firestore::SetStorageRoot(root.string());
        Platform::Engine::Time::SetVirtualUtcNow(DateTime(2026, 3, 5, 10, 0, 0, DateTimeKind::Utc).ToTimePoint());
    }
    ~Store()
    {
        Engine::Reset();
        Platform::Engine::Time::ClearVirtualUtcNow();
        Firestore::SetStorageRoot("");
        std::filesystem::remove_all(root);
    }

private:
    std::filesystem::path root;
};

// Runs frames until the task ends; completions arrive as soon as the database threads finish. Between
// frames the main thread sleeps until an answer is posted, as a host's idle loop does.
template <class T>
T Await(Task<T>& task)
{
    while (!task.IsCompleted()) {
        Engine::WaitForPosted(0.05);
        Engine::Step(1.0 / 60.0);
    }
    return task.GetResult();
}
template <class T>
T Await(Task<T>&& task)
{
    return Await(task);
}

Match SampleMatch(std::string id, DateTime utc)
{
    return Match(id, "fixture-" + id, utc, Competition("39", "Premier League", "England", "GB", "Europe"), "Football",
        Team("1", "Home", 2, std::nullopt), Team("2", "Away", 1, std::nullopt), false,
        std::vector { Prediction("p1", "Over 2.5", "Free", "Win"),
            Prediction("p2", "Both teams score", "LockedWithVip", "Undefined") });
}

void SeedEurope(const std::vector<Match>& matches)
{
    auto db = Utility::DatabaseUtils::Databases::Available()[0].Firestore();
    for (std::size_t first = 0; first < matches.size(); first += 500) {
        auto batch = db.Batch();
        for (std::size_t i = first; i < std::min(matches.size(), first + 500); ++i)
            batch.Set(db.Collection("matches").Document(*matches[i].Id), ToDocument(matches[i]));
        Await(batch.Commit());
    }
}

void PublishMatchToSevenRegions(benchmark::State& state)
{
    Store store("publish");
    WriteFirestoreRepository repository;
    auto match = SampleMatch("match-1", DateTime(2026, 3, 5, 18, 0, 0, DateTimeKind::Utc));
    for (auto _ : state) {
        auto result = Await(repository.AddOrUpdateMatchAsync(match, {}));
        if (result.IsFailure()) state.SkipWithError("the write failed");
    }
}
BENCHMARK(PublishMatchToSevenRegions)->Unit(benchmark::kMillisecond);

void ReadDayOfFiveHundredMatches(benchmark::State& state)
{
    Store store("read-day");
    std::vector<Match> matches;
    // 500 on the day read, and as many on the days around it.
    for (int i = 0; i < 1000; ++i) {
        auto day = i < 500 ? 5 : (i % 2 ? 4 : 6);
        matches.push_back(SampleMatch(
            "m" + std::to_string(i), DateTime(2026, 3, day, 0, 0, 0, DateTimeKind::Utc).AddSeconds(i * 80)));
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
    Store store("bulk");
    WriteFirestoreRepository repository;
    std::vector<Match> old;
    for (int i = 0; i < 10000; ++i)
        old.push_back(
            SampleMatch("old-" + std::to_string(i), DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddMinutes(i)));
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
