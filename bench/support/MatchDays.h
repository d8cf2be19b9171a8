#pragma once

// Fixtures of the benchmark programs that measure the repositories on the embedded store: a fresh store for
// one benchmark, sample matches spread over a day, and the seeding of a database with them in batches.

#include "common/database/domain/Match.h"
#include "framework/utility/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/tasks/Task.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ZentorBench {

using BrimwoodFramework::Utility::TimeUtils::DateTime;

// A fresh engine on a cloud folder of its own ("zentor-bench-<process>-<name>" in the temporary folder) for
// one benchmark, with the clock's UTC now fixed; in the zone `zone` when one is named (TZ). Removed at its end.
class BenchStore {
public:
    BenchStore(const std::string& name, DateTime utcNow, std::optional<std::string> zone = std::nullopt);
    ~BenchStore();
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

private:
    std::filesystem::path root;
};

// Runs frames until the task ends; completions arrive as soon as the database threads finish. Between
// frames the main thread sleeps until an answer is posted, as a host's idle loop does.
template <class T>
T Await(Platform::Tasks::Task<T>& task)
{
    while (!task.IsCompleted()) {
        Platform::Engine::Engine::WaitForPosted(0.05);
        Platform::Engine::Engine::Step(1.0 / 60.0);
    }
    return task.GetResult();
}
template <class T>
T Await(Platform::Tasks::Task<T>&& task)
{
    return Await(task);
}

// A football match of the Premier League, Home 2-1 Away, with a free prediction in `firstStatus` and an
// undecided VIP one.
Common::Database::Domain::Match SampleMatch(const std::string& id, DateTime utc, const std::string& firstStatus);

// `count` sample matches "<prefix>0", "<prefix>1", ... kicking off `secondsApart` seconds after each other
// from `firstUtc`.
std::vector<Common::Database::Domain::Match> SampleMatches(
    const std::string& prefix, int count, DateTime firstUtc, int secondsApart, const std::string& firstStatus);

// Writes the matches into the database's "matches" collection, 500 a batch.
void SeedMatches(const Platform::Firebase::Firestore::Firestore& database,
    const std::vector<Common::Database::Domain::Match>& matches);

} // namespace ZentorBench
