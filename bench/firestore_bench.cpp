// The embedded Firestore backend's costs on a realistic collection: 100,000 stored matches over 200 days,
// so one day holds 500 of them.
//
//   DayQuery/Baseline  the day's 500 rows from a hand-written SQLite table indexed by time (same program,
//                      same documents, same machine), rows copied out but not decoded
//   DayQuery/Api       the day query through the public API: Get to a snapshot whose documents the database
//                      thread decoded, delivered on the main thread, one field of each read through a view
//   DayQuery/ApiMaps   the same, each document's fields then built as a FieldValue map (GetData)
//   DayQuery/Index     the same query on the store directly, from the field index (decoded, no delivery)
//   DayQuery/FullScan  the same query deciding every stored document
//   Batch500/Api       one batch of 500 new match documents through the public API
//   Batch500/ApiChanged  the same, rewriting 500 documents with every field changed
//   Batch500/New       the 500 new documents written on the store directly
//   BulkDelete/Store   10,000 matches deleted in pages of 150 on the store directly (read and delete times;
//                      the idle-time clearing of their index rows apart, untimed, as tidyMs)

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"
#include "platform/firebase/firestore/internal/QueryEvaluator.h"
#include "platform/firebase/firestore/internal/SqliteStore.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>

using namespace Platform::Firebase::Firestore;
using Internal::SqliteStore;
using Platform::Engine::Engine;

namespace {

// Waits as a host's idle loop does: asleep until the database thread posts its answer, then one frame.
template <class T>
void awaitTask(Platform::Tasks::Task<T>& task)
{
    while (!task.IsCompleted()) {
        Engine::WaitForPosted(0.05);
        Engine::Step(0);
    }
}

constexpr int kMatches = 100'000;
constexpr int kDays = 200;
constexpr int kQueriedDay = 40;
constexpr std::int64_t kFirstDay = 1714521600; // 2024-05-01T00:00:00Z
const char* const kSports[] = { "Football", "TableTennis", "Tennis", "Basketball", "Volleyball", "Baseball", "Hockey",
    "Handball", "Box", "NFL" };

MapFieldValue team(int i, int side)
{
    return { { "Id", FieldValue::String(std::to_string(i * 2 + side)) },
        { "Name", FieldValue::String("Team " + std::to_string(i % 997 + side)) },
        { "Score", FieldValue::Integer(i % 5) }, { "ImageUrl", FieldValue::Null() } };
}

std::int64_t startOf(int i) { return kFirstDay + (i % kDays) * 86400 + (i / kDays) * 60 % 86400; }

MapFieldValue match(int i)
{
    MapFieldValue prediction { { "Id", FieldValue::String("p" + std::to_string(i)) },
        { "Text", FieldValue::String("Over 2.5") }, { "LockingType", FieldValue::String("Free") },
        { "Status", FieldValue::String("Undefined") } };
    return {
        { "Id", FieldValue::String("m" + std::to_string(i)) },
        { "MatchId", FieldValue::String(std::to_string(900000 + i)) },
        { "UniversalDateTime", FieldValue::Timestamp(Timestamp(startOf(i), 0)) },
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

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The baseline: what a hand-written table for this one query looks like. The documents' encoded bytes sit
// beside their id and their time, and an index on (time, id) gives the day's rows in the query's order.
class BaselineTable {
public:
    explicit BaselineTable(const std::string& file)
    {
        check(sqlite3_open(file.c_str(), &db), db, "opening the baseline");
        check(sqlite3_exec(db,
                  "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA mmap_size=268435456;"
                  "CREATE TABLE matches(id TEXT PRIMARY KEY, utc INTEGER NOT NULL, fields BLOB NOT NULL);"
                  "CREATE INDEX matches_by_time ON matches(utc, id);",
                  nullptr, nullptr, nullptr),
            db, "making the baseline");
        sqlite3_stmt* insert = nullptr;
        check(sqlite3_prepare_v2(db, "INSERT INTO matches VALUES(?, ?, ?)", -1, &insert, nullptr), db, "insert");
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
        for (int i = 0; i < kMatches; ++i) {
            std::string id = "m" + std::to_string(i);
            std::string bytes = Internal::EncodeFields(match(i));
            sqlite3_bind_text(insert, 1, id.data(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 2, startOf(i) * 1'000'000);
            sqlite3_bind_blob(insert, 3, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
            check(sqlite3_step(insert), db, "inserting");
            sqlite3_reset(insert);
        }
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
        sqlite3_finalize(insert);
        check(sqlite3_prepare_v3(db, "SELECT id, fields FROM matches WHERE utc >= ? AND utc <= ? ORDER BY utc, id", -1,
                  SQLITE_PREPARE_PERSISTENT, &day, nullptr),
            db, "select");
    }
    ~BaselineTable()
    {
        sqlite3_finalize(day);
        sqlite3_close(db);
    }

    // The rows of the day, ids and bytes copied out as a caller would keep them.
    std::vector<std::pair<std::string, std::string>> Day(std::int64_t startMicros, std::int64_t endMicros)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        sqlite3_bind_int64(day, 1, startMicros);
        sqlite3_bind_int64(day, 2, endMicros);
        while (sqlite3_step(day) == SQLITE_ROW) {
            auto* id = reinterpret_cast<const char*>(sqlite3_column_text(day, 0));
            auto idSize = std::size_t(sqlite3_column_bytes(day, 0));
            auto* bytes = static_cast<const char*>(sqlite3_column_blob(day, 1));
            auto size = std::size_t(sqlite3_column_bytes(day, 1));
            rows.emplace_back(std::string(id, idSize), std::string(bytes, size));
        }
        sqlite3_reset(day);
        return rows;
    }

private:
    sqlite3* db { nullptr };
    sqlite3_stmt* day { nullptr };
};

struct World {
    std::string root;
    Firestore db;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<BaselineTable> baseline;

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
        baseline = std::make_unique<BaselineTable>(root + "/baseline.sqlite");
    }
    ~World()
    {
        baseline.reset();
        store.reset();
        db = {};
        Firestore::SetStorageRoot({});
        std::filesystem::remove_all(root);
    }

    static Timestamp DayStart() { return Timestamp(kFirstDay + kQueriedDay * 86400, 0); }
    static Timestamp DayEnd() { return Timestamp(kFirstDay + (kQueriedDay + 1) * 86400 - 1, 999'999'000); }

    Query DayQuery() const
    {
        return db.Collection("matches")
            .WhereGreaterThanOrEqualTo("UniversalDateTime", FieldValue::Timestamp(DayStart()))
            .WhereLessThanOrEqualTo("UniversalDateTime", FieldValue::Timestamp(DayEnd()));
    }

    Internal::PreparedQuery Prepared() const
    {
        return std::get<Internal::PreparedQuery>(Internal::Prepare(Internal::FirestoreCore::ShapeOf(DayQuery())));
    }
};

World& world()
{
    static World instance;
    return instance;
}

void DayQueryBaseline(benchmark::State& state)
{
    world(); // made before the timing starts
    std::size_t found = 0;
    for (auto _ : state) {
        auto rows = world().baseline->Day(World::DayStart().ToMicroseconds(), World::DayEnd().ToMicroseconds());
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["matches"] = static_cast<double>(found);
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

// How the snapshot's fields are read: through views of the decoded form, or as FieldValue maps (GetData,
// built on first use on the main thread).
enum class Reading { Views, Maps };

void runApi(benchmark::State& state, Reading reading)
{
    auto query = world().DayQuery();
    std::size_t found = 0;
    for (auto _ : state) {
        auto task = query.Get();
        awaitTask(task);
        auto snapshot = task.GetResult();
        found = snapshot.Size();
        for (auto& document : snapshot.Documents()) {
            if (reading == Reading::Views)
                benchmark::DoNotOptimize(document.View().Get("UniversalDateTime").TimestampValue());
            else
                benchmark::DoNotOptimize(document.GetData().size());
        }
    }
    state.counters["matches"] = static_cast<double>(found);
}

void DayQueryApi(benchmark::State& state) { runApi(state, Reading::Views); }
void DayQueryApiMaps(benchmark::State& state) { runApi(state, Reading::Maps); }

std::vector<Internal::Write> batchWrites(const std::string& collection)
{
    std::vector<Internal::Write> writes;
    for (int i = 0; i < 500; ++i)
        writes.push_back({ Internal::Write::Kind::Set, collection, "b" + std::to_string(i), match(i), {} });
    return writes;
}

void Batch500New(benchmark::State& state)
{
    auto writes = batchWrites("batch-new");
    std::vector<Internal::Write> deletes;
    for (auto& write : writes) deletes.push_back({ Internal::Write::Kind::Delete, write.collection, write.id, {}, {} });
    for (auto _ : state) {
        state.PauseTiming();
        world().store->Commit(deletes);
        // Their index rows are cleared as the database thread does when left idle.
        while (world().store->TidyRemoved()) { }
        state.ResumeTiming();
        world().store->Commit(writes);
    }
    state.SetItemsProcessed(state.iterations() * 500);
}

// A batch of 500 new documents through the public API (removed again outside the timing, with the idle
// time that clears their index rows).
void Batch500Api(benchmark::State& state)
{
    auto& db = world().db;
    for (auto _ : state) {
        auto batch = db.Batch();
        for (int i = 0; i < 500; ++i) batch.Set(db.Document("batch-api/b" + std::to_string(i)), match(i));
        auto task = batch.Commit();
        awaitTask(task);
        task.GetResult();
        state.PauseTiming();
        auto removal = db.Batch();
        for (int i = 0; i < 500; ++i) removal.Delete(db.Document("batch-api/b" + std::to_string(i)));
        auto removed = removal.Commit();
        awaitTask(removed);
        removed.GetResult();
        // Their index rows are cleared as the database thread does when left idle.
        while (world().store->TidyRemoved()) { }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}

// Every round rewrites the same 500 documents with every field changed, so each write replaces all of its
// index rows.
void Batch500ApiChanged(benchmark::State& state)
{
    auto& db = world().db;
    int round = 0;
    for (auto _ : state) {
        auto batch = db.Batch();
        for (int i = 0; i < 500; ++i)
            batch.Set(db.Document("batch-changed/b" + std::to_string(i)), match(i + round));
        auto task = batch.Commit();
        awaitTask(task);
        task.GetResult();
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * 500);
}

// The store's side of a bulk delete of 10,000 matches: pages of 150 read in time order, each deleted in
// one transaction (no threads, no delivery).
void BulkDeleteStore(benchmark::State& state)
{
    auto& store = *world().store;
    std::vector<Internal::Write> seed;
    for (int i = 0; i < 10'000; ++i)
        seed.push_back({ Internal::Write::Kind::Set, "old", "o" + std::to_string(i), match(i), {} });
    double reading = 0;
    double deleting = 0;
    double tidying = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t first = 0; first < seed.size(); first += 500)
            store.Commit(std::vector<Internal::Write>(seed.begin() + std::ptrdiff_t(first), seed.begin() + std::ptrdiff_t(first + 500)));
        state.ResumeTiming();
        auto base = world().db.Collection("old").WhereLessThan("UniversalDateTime", FieldValue::Timestamp(Timestamp(kFirstDay + 300 * 86400, 0)));
        Query current = base;
        while (true) {
            auto t0 = std::chrono::steady_clock::now();
            auto prepared = std::get<Internal::PreparedQuery>(Internal::Prepare(Internal::FirestoreCore::ShapeOf(current.Limit(150))));
            auto page = store.RunQuery(prepared);
            auto t1 = std::chrono::steady_clock::now();
            if (page.empty()) break;
            std::vector<Internal::Write> deletes;
            for (auto& document : page) deletes.push_back({ Internal::Write::Kind::Delete, "old", document.id, {}, {} });
            store.Commit(deletes);
            auto t2 = std::chrono::steady_clock::now();
            reading += std::chrono::duration<double>(t1 - t0).count();
            deleting += std::chrono::duration<double>(t2 - t1).count();
            current = base.StartAfter({ page.back().fields->Root().Get("UniversalDateTime").ToFieldValue(), FieldValue::String(page.back().id) });
        }
        // The index rows the deletes left behind, cleared as the database thread does in idle time.
        state.PauseTiming();
        auto t0 = std::chrono::steady_clock::now();
        while (store.TidyRemoved()) { }
        tidying += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
    }
    state.counters["readMs"] = reading * 1e3 / double(state.iterations());
    state.counters["deleteMs"] = deleting * 1e3 / double(state.iterations());
    state.counters["tidyMs"] = tidying * 1e3 / double(state.iterations());
}

} // namespace

BENCHMARK(BulkDeleteStore)->Name("BulkDelete/Store")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DayQueryBaseline)->Name("DayQuery/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(DayQueryApi)->Name("DayQuery/Api")->Unit(benchmark::kMicrosecond);
BENCHMARK(DayQueryApiMaps)->Name("DayQuery/ApiMaps")->Unit(benchmark::kMicrosecond);
BENCHMARK(DayQueryIndex)->Name("DayQuery/Index")->Unit(benchmark::kMicrosecond);
BENCHMARK(DayQueryFullScan)->Name("DayQuery/FullScan")->Unit(benchmark::kMillisecond);
BENCHMARK(Batch500New)->Name("Batch500/New")->Unit(benchmark::kMillisecond);
BENCHMARK(Batch500Api)->Name("Batch500/Api")->Unit(benchmark::kMillisecond);
BENCHMARK(Batch500ApiChanged)->Name("Batch500/ApiChanged")->Unit(benchmark::kMillisecond);

// The day query through the public API costs at most three times the hand-written query of its rows.
ZENTOR_GOAL(store_day_query, "DayQuery/Api", "DayQuery/Baseline", 3.0);
// A batch of 500 new documents through the public API takes at most 20 ms.
ZENTOR_GOAL(store_batch_500, "Batch500/Api", "", 20.0);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
