/*
 * Sets up and tears down the process-wide state a repository benchmark runs on, and makes the
 * matches it stores. BenchStore points the engine, the storage root and the virtual clock at one
 * temporary folder, so two of them must not be alive at once. SampleMatches builds its list
 * through SampleMatch, and SeedMatches writes such a list to a database, waiting for each batch.
 */
#include "bench/support/MatchDays.h"

#include "common/database/domain/StoredDocument.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace ZentorBench {

using namespace Common::Database::Domain;
using Platform::Engine::Engine;
using Platform::Firebase::Firestore::Firestore;

BenchStore::BenchStore(const std::string& name, DateTime utcNow, std::optional<std::string> zone)
    : root(std::filesystem::temp_directory_path() / ("zentor-bench-" + std::to_string(::getpid()) + "-" + name))
{
    Platform::Engine::Log::SetConsoleEnabled(false);
    if (zone) {
        setenv("TZ", zone->c_str(), 1);
        // The C library rereads TZ here, so the new zone applies from this point on.
        tzset();
    }
    Engine::Reset();
    std::filesystem::remove_all(root);
    Firestore::SetStorageRoot(root.string());
    Platform::Engine::Time::SetVirtualUtcNow(utcNow.ToTimePoint());
}

BenchStore::~BenchStore()
{
    Engine::Reset();
    Platform::Engine::Time::ClearVirtualUtcNow();
    Firestore::SetStorageRoot("");
    std::filesystem::remove_all(root);
}

Match SampleMatch(const std::string& id, DateTime utc, const std::string& firstStatus)
{
    return Match(id, "fixture-" + id, utc, Competition("39", "Premier League", "England", "GB", "Europe"), "Football",
        Team("1", "Home", 2, std::nullopt), Team("2", "Away", 1, std::nullopt), false,
        std::vector { Prediction("p1", "Over 2.5", "Free", firstStatus),
            Prediction("p2", "Both teams score", "LockedWithVip", "Undefined") });
}

std::vector<Match> SampleMatches(
    const std::string& prefix, int count, DateTime firstUtc, int secondsApart, const std::string& firstStatus)
{
    std::vector<Match> matches;
    // A negative count would turn into a huge size in the cast; here it reserves nothing and the
    // loop adds nothing.
    matches.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        matches.push_back(
            SampleMatch(prefix + std::to_string(i), firstUtc.AddSeconds(double(i) * secondsApart), firstStatus));
    return matches;
}

void SeedMatches(const Firestore& database, const std::vector<Match>& matches)
{
    // 1,200 matches go out as batches of 500, 500 and 200; an empty list commits nothing.
    for (std::size_t first = 0; first < matches.size(); first += 500) {
        auto batch = database.Batch();
        for (std::size_t i = first; i < std::min(matches.size(), first + 500); ++i)
            batch.Set(database.Collection("matches").Document(*matches[i].Id), ToDocument(matches[i]));
        Await(batch.Commit());
    }
}

} // namespace ZentorBench
