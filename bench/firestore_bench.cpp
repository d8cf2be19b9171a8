// The embedded Firestore backend's costs on a realistic collection: 100,000 stored matches over 100 days.
//
//   DayQuery/Index     the day query (a timestamp range and an equality) from the field index
//   DayQuery/FullScan  the same query deciding every stored document
//   DayQuery/Api       the indexed query through the public API (database thread and main-thread delivery)
//   Batch500           one batch of 500 match writes (each re-indexing about 20 fields) in one transaction

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"
#include "platform/firebase/firestore/internal/QueryEvaluator.h"
#include "platform/firebase/firestore/internal/SqliteStore.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace Platform::Firebase::Firestore;
using Internal::SqliteStore;
using Platform::Engine::Engine;

namespace {

constexpr int kMatches = 100'000;
constexpr int kDays = 100;
constexpr std::int64_t kFirstDay = 1714521600; // 2024-05-01T00:00:00Z
const char* const kSports[] = { "Football", "TableTennis", "Tennis", "Basketball", "Volleyball", "Baseball", "Hockey",
    "Handball", "Box", "NFL" };

MapFieldValue team(int i, int side)
{
    return { { "Id", FieldValue::String(std::to_string(i * 2 + side)) },
        { "Name", FieldValue::String("Team " + std::to_string(i % 997 + side)) },
        { "Score", FieldValue::Integer(i % 5) }, { "ImageUrl", FieldValue::Null() } };
}

MapFieldValue match(int i)
{
    std::int64_t start = kFirstDay + (i % kDays) * 86400 + (i / kDays) * 60 % 86400;
    MapFieldValue prediction { { "Id", FieldValue::String("p" + std::to_string(i)) },
        { "Text", FieldValue::String("Over 2.5") }, { "LockingType", FieldValue::String("Free") },
        { "Status", FieldValue::String("Undefined") } };
    return {
        { "Id", FieldValue::String("m" + std::to_string(i)) },
        { "MatchId", FieldValue::String(std::to_string(900000 + i)) },
        { "UniversalDateTime", FieldValue::Timestamp(Timestamp(start, 0)) },
        { "Competition",
            FieldValue::Map({ { "Id", FieldValue::String(std::to_string(i % 300)) },
                { "Name", FieldValue::String("League") }, { "Country", FieldValue::String("Spain") },
                { "CountryCode", FieldValue::String("ES") }, { "Region", FieldValue::String("Europe") } }) },
        { "SportType", FieldValue::String(kSports[(i / 7) % 10]) },
        { "TeamOne", FieldValue::Map(team(i, 0)) },
        { "TeamTwo", FieldValue::Map(team(i, 1)) },
        { "HasVipPredictions", FieldValue::Boolean(i % 3 == 0) },
        { "Predictions", FieldValue::Array({ FieldValue::Map(prediction), FieldValue::Map(prediction) }) },
    };
}

struct World {
    std::string root;
    Firestore db;
    std::unique_ptr<SqliteStore> store;

    World()
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "zentor-firestore-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        Firestore::SetStorageRoot(root);
        db = Firestore::GetInstance();
        store = std::make_unique<SqliteStore>(Firestore::DatabaseFilePath(Firestore::kDefaultDatabaseId));
        for (int first = 0; first < kMatches; first += 500) {
            std::vector<Internal::Write> writes;
            for (int i = first; i < first + 500; ++i)
                writes.push_back({ Internal::Write::Kind::Set, "matches", "m" + std::to_string(i), match(i), {} });
            store->Commit(writes);
        }
    }
    ~World()
    {
        store.reset();
        db = {};
        Firestore::SetStorageRoot({});
        std::filesystem::remove_all(root);
    }

    Query DayQuery() const
    {
        Timestamp start(kFirstDay + 40 * 86400, 0);
        Timestamp end(kFirstDay + 41 * 86400 - 1, 999'999'900);
        return db.Collection("matches")
            .WhereGreaterThanOrEqualTo("UniversalDateTime", FieldValue::Timestamp(start))
            .WhereLessThanOrEqualTo("UniversalDateTime", FieldValue::Timestamp(end))
            .WhereEqualTo("SportType", FieldValue::String("Football"));
    }

    Internal::PreparedQuery Prepared() const
    {
        return std::get<Internal::PreparedQuery>(Internal::Prepare(Internal::FirestoreCore::SpecOf(DayQuery())));
    }
};

World& world()
{
    static World instance;
    return instance;
}

void runStore(benchmark::State& state, SqliteStore::Plan plan)
{
    auto prepared = world().Prepared();
    std::size_t found = 0;
    for (auto _ : state) {
        found = world().store->RunQuery(prepared, plan).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = static_cast<double>(found);
    state.counters["rowsRead"] = static_cast<double>(world().store->LastQueryStats().rowsRead);
}

void DayQueryIndex(benchmark::State& state) { runStore(state, SqliteStore::Plan::Index); }
void DayQueryFullScan(benchmark::State& state) { runStore(state, SqliteStore::Plan::FullScan); }

void DayQueryApi(benchmark::State& state)
{
    auto query = world().DayQuery();
    for (auto _ : state) {
        auto task = query.Get();
        while (!task.IsCompleted()) Engine::Step(0);
        benchmark::DoNotOptimize(task.GetResult().Size());
    }
}

void Batch500(benchmark::State& state)
{
    std::vector<Internal::Write> writes;
    for (int i = 0; i < 500; ++i)
        writes.push_back({ Internal::Write::Kind::Set, "batch", "b" + std::to_string(i), match(i), {} });
    for (auto _ : state) world().store->Commit(writes);
    state.SetItemsProcessed(state.iterations() * 500);
}

void Batch500Api(benchmark::State& state)
{
    auto& db = world().db;
    for (auto _ : state) {
        auto batch = db.Batch();
        for (int i = 0; i < 500; ++i) batch.Set(db.Document("batch-api/b" + std::to_string(i)), match(i));
        auto task = batch.Commit();
        while (!task.IsCompleted()) Engine::Step(0);
        task.GetResult();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}

} // namespace

BENCHMARK(DayQueryIndex)->Name("DayQuery/Index")->Unit(benchmark::kMicrosecond);
BENCHMARK(DayQueryFullScan)->Name("DayQuery/FullScan")->Unit(benchmark::kMillisecond);
BENCHMARK(DayQueryApi)->Name("DayQuery/Api")->Unit(benchmark::kMicrosecond);
BENCHMARK(Batch500)->Unit(benchmark::kMillisecond);
BENCHMARK(Batch500Api)->Name("Batch500/Api")->Unit(benchmark::kMillisecond);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
