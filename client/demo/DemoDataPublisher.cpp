/*
 * Replaces the demo data in the cloud with a newly generated set and records the written ids in a
 * marker file. The marker is written twice around the cloud work: first as pending, naming old and
 * new ids together, then as complete with the new ones alone. A run that stops in between
 * therefore leaves the next one a list of everything it may have to delete. In PublishIfMissing
 * mode a complete marker of today, or content found without a marker, ends the run before anything
 * changes. Expected failures travel as Result values, into which the direct Firestore calls'
 * exceptions are turned.
 */
#include "client/demo/DemoDataPublisher.h"

#include "client/demo/DemoDataGenerator.h"
#include "common/database/WriteFirestoreRepository.h"
#include "common/database/utility/DatabaseUtils.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/firebase/firestore/Firestore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <random>
#include <set>
#include <utility>
#include <vector>

// Sections: the marker file, the look at the cloud, deleting and publishing a set, then the entry point.

namespace Client::Demo {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Common::Database::Utility::DatabaseUtils;
using Platform::Engine::Log;
using Platform::Firebase::Firestore::Firestore;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;
template <class T = void>
using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;

namespace {

// --- Marker file --------------------------------------------------------------------------------------------

struct DemoDataMarker {
    // False from before the first cloud change until the last one has succeeded. PublishIfMissing
    // skips its work only when this is true and Day is today.
    bool Complete { false };
    // Taken when the marker is built, before the upload starts. It is a record for the reader; no
    // decision here depends on it.
    std::string PublishedUtc;
    // The device-local day the week was generated around, dd-MM-yyyy.
    std::string Day;
    std::vector<std::string> Matches;
    std::vector<std::string> Tickets;
    std::vector<std::string> Notifications;
    // The dd-MM-yyyy ids of the daily statistics documents.
    std::vector<std::string> StatsDays;

    // Names the fields for reading, while ToJson names them for writing. The two lists must agree,
    // or a value written by one run is lost to the next.
    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Complete", Complete);
        fields("PublishedUtc", PublishedUtc);
        fields("Day", Day);
        fields("Matches", Matches);
        fields("Tickets", Tickets);
        fields("Notifications", Notifications);
        fields("StatsDays", StatsDays);
    }

    // Adds the ids of `other` that this marker lacks.
    void Include(const DemoDataMarker& other)
    {
        // Keeps the present order and skips duplicates. Overlap is normal for StatsDays, since the
        // weeks of two consecutive days share most of their dates. Complete, PublishedUtc and Day
        // stay this marker's own.
        auto merge = [](std::vector<std::string>& into, const std::vector<std::string>& from) {
            for (const auto& id : from)
                if (std::find(into.begin(), into.end(), id) == into.end()) into.push_back(id);
        };
        merge(Matches, other.Matches);
        merge(Tickets, other.Tickets);
        merge(Notifications, other.Notifications);
        merge(StatsDays, other.StatsDays);
    }

    std::string ToJson() const
    {
        nlohmann::json json { { "Complete", Complete }, { "PublishedUtc", PublishedUtc }, { "Day", Day },
            { "Matches", Matches }, { "Tickets", Tickets }, { "Notifications", Notifications },
            { "StatsDays", StatsDays } };
        return json.dump(2) + "\n";
    }
};

// Both the marker's Day and the check against it use this text, so the format can only change in
// one place; a marker with an older format would then count as another day's.
std::string TodayKey() { return DateTime::Today().ToString("dd-MM-yyyy"); }

// The result is still incomplete: Complete keeps its default of false until PublishAsync sets it.
DemoDataMarker MarkerOf(const DemoDataSet& set)
{
    DemoDataMarker marker;
    marker.PublishedUtc = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ");
    marker.Day = TodayKey();
    for (const auto& match : set.Matches) marker.Matches.push_back(match.Id.value_or(""));
    for (const auto& ticket : set.Tickets) marker.Tickets.push_back(ticket.Id.value_or(""));
    for (const auto& notification : set.Notifications) marker.Notifications.push_back(notification.Id.value_or(""));
    // The match statistics alone give the days, because the generator adds one match and one
    // ticket statistics entry for each day.
    for (const auto& stats : set.MatchStats) marker.StatsDays.push_back(stats.Id.value_or(""));
    return marker;
}

// None when there is no marker file; a failure when there is one that does not read as a marker.
Result<std::optional<DemoDataMarker>> ReadMarker(const std::string& path)
{
    using MarkerResult = Result<std::optional<DemoDataMarker>>;
    // This overload returns false on an error instead of throwing, so a path that cannot be
    // examined is treated like one without a marker.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return MarkerResult::Success(std::nullopt);
    auto text = Platform::Engine::ReadFile(path);
    // Stands when the read gives no text; otherwise the empty result or the parser's exception
    // below replaces it.
    std::string reason = "The file cannot be read.";
    if (text) {
        try {
            auto marker = BrimwoodFramework::Utility::Json::JsonConvert::DeserializeObject<DemoDataMarker>(*text);
            if (marker) return MarkerResult::Success(std::move(marker));
            reason = "The file is empty.";
        } catch (const std::exception& e) {
            reason = e.what();
        }
    }
    return MarkerResult::Failure(Error("Demo data: the marker " + path + " cannot be read.", reason));
}

Result<> WriteMarker(const std::string& path, const DemoDataMarker& marker)
{
    // A returned value is the problem's description; no value means the file was written.
    if (auto problem = Platform::Engine::WriteFileAtomic(path, marker.ToJson()))
        return Result<>::Failure(Error("Demo data: the marker " + path + " cannot be written.", *problem));
    return Result<>::Success();
}

// --- The cloud ----------------------------------------------------------------------------------------------

// Whether the read database holds any match, ticket or notification.
Task<Result<bool>> CloudHoldsContentAsync(std::string folder)
{
    using Collections = DatabaseUtils::Collections;
    std::string reason;
    try {
        const auto database = DatabaseUtils::Databases::ReadDatabase();
        // One document is enough for the answer, so each query is limited to one and the first hit
        // ends the search. Statistics and region probe documents do not count as content.
        for (auto collection : { Collections::Matches, Collections::Tickets, Collections::Notifications }) {
            auto page = co_await database.Firestore().Collection(std::string(collection)).Limit(1).Get();
            if (!page.Empty()) co_return Result<bool>::Success(true);
        }
        co_return Result<bool>::Success(false);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    co_return Result<bool>::Failure(Error("Demo data: the cloud folder " + folder + " cannot be read.", reason));
}

// --- Deleting and publishing --------------------------------------------------------------------------------

using Repository = Common::Database::WriteFirestoreRepository;

// Awaits every write or delete; the first failure in call order is the outcome.
Task<Result<>> AllOf(std::vector<Task<Result<>>> calls, std::string what)
{
    // One failed call does not cut the others short: the results are looked at after all of them
    // are in, and just the first failure is reported.
    auto results = co_await Platform::Tasks::WhenAll(std::move(calls));
    for (const auto& result : results)
        if (result.IsFailure()) {
            auto first = result.FirstError();
            // Joins title and message as "Title: message", or gives the title alone when the
            // message is empty.
            co_return Result<>::Failure(Error("Demo data: " + what + " failed.",
                first.TitleText() + (first.MessageText().empty() ? "" : ": " + first.MessageText())));
        }
    co_return Result<>::Success();
}

// Daily statistics documents have no delete in the write repository (the admin app only ever overwrites a
// day), so the demo's stale days are removed from the read database directly.
Task<Result<>> DeleteStatsDaysAsync(std::vector<std::string> days)
{
    using Collections = DatabaseUtils::Collections;
    std::string reason;
    try {
        const auto database = DatabaseUtils::Databases::ReadDatabase();
        // Deletes one document after another, two for each day. An exception ends the loop with
        // later days untouched; the pending marker still names them for the next run. An empty
        // list succeeds without deleting anything.
        for (const auto& day : days)
            for (auto collection : { Collections::MatchesStats, Collections::TicketsStats })
                co_await database.Firestore().Collection(std::string(collection)).Document(day).Delete();
        co_return Result<>::Success();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    co_return Result<>::Failure(Error("Demo data: deleting the earlier statistics failed.", reason));
}

// Takes its arguments by value, so they live in the coroutine's own frame across the awaits. The
// statistics are reached only after all other deletions have succeeded.
Task<Result<>> DeleteAsync(DemoDataMarker old, std::vector<std::string> keptDays, CancellationToken token)
{
    Repository repository;
    std::vector<Task<Result<>>> calls;
    for (const auto& id : old.Matches) calls.push_back(repository.DeleteMatchAsync(id, token));
    for (const auto& id : old.Tickets) calls.push_back(repository.DeleteTicketAsync(id, token));
    for (const auto& id : old.Notifications) calls.push_back(repository.DeleteNotificationAsync(id, token));
    auto deleted = co_await AllOf(std::move(calls), "deleting the earlier demo data");
    if (deleted.IsFailure()) co_return deleted;

    // Days that the new set covers are left in place, because publishing overwrites them under the
    // same id. If the old week ran from the 1st to the 7th and the new one runs from the 2nd to
    // the 8th, only the 1st is deleted.
    std::vector<std::string> staleDays;
    for (const auto& day : old.StatsDays)
        if (std::find(keptDays.begin(), keptDays.end(), day) == keptDays.end()) staleDays.push_back(day);
    co_return co_await DeleteStatsDaysAsync(std::move(staleDays));
}

// `set` is a reference, so the caller must keep it alive until the task has finished; PublishAsync
// does so by awaiting the task while holding the set. All writes are awaited together, so nothing
// may rely on, say, a match arriving before a ticket that names it.
Task<Result<>> PublishSetAsync(const DemoDataSet& set, CancellationToken token)
{
    Repository repository;
    std::vector<Task<Result<>>> calls;
    for (const auto& match : set.Matches) calls.push_back(repository.AddOrUpdateMatchAsync(match, token));
    for (const auto& ticket : set.Tickets) calls.push_back(repository.AddOrUpdateTicketAsync(ticket, token));
    for (const auto& notification : set.Notifications)
        calls.push_back(repository.AddOrUpdateNotificationAsync(notification, token));
    for (const auto& stats : set.MatchStats) calls.push_back(repository.AddOrUpdateMatchesStatsAsync(stats, token));
    for (const auto& stats : set.TicketStats) calls.push_back(repository.AddOrUpdateTicketsStatsAsync(stats, token));
    co_return co_await AllOf(std::move(calls), "publishing");
}

// The region probe of a starting client reads one document of "latency" in each database and takes the
// first database that answers with one; without them every start probes in vain and falls back to Europe.
// Each database gets its own document, saying which region it stands for.
Task<Result<>> WriteLatencyDocumentsAsync()
{
    using Common::Database::Utility::DatabaseUtils;
    using Platform::Firebase::Firestore::FieldValue;
    std::string reason;
    try {
        const std::vector<Common::Database::Utility::DatabaseModel> databases = DatabaseUtils::Databases::Available();
        const auto now = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ");
        // The document id is the same on every run, so repeated runs overwrite the probe instead
        // of adding to it. The marker does not list these documents, so DeleteAsync leaves them
        // alone.
        for (const auto& database : databases)
            co_await database.Firestore()
                .Collection(std::string(DatabaseUtils::Collections::Latency))
                .Document("probe")
                .Set({ { "Region", FieldValue::String(database.Name()) },
                    { "WrittenUtc", FieldValue::String(now) } });
        co_return Result<>::Success();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    co_return Result<>::Failure(Error("Demo data: writing the region probe documents failed.", reason));
}

// A new seed for each run gives every match, ticket and notification a new id. Publishing
// therefore does not overwrite the earlier ones, which is why they have to be deleted by the ids
// in the marker.
std::uint64_t FreshSeed()
{
    std::random_device device;
    auto now = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two 32-bit values fill the upper and lower half. The clock is mixed in because the standard
    // allows random_device to give the same sequence each time.
    return (std::uint64_t(device()) << 32) ^ std::uint64_t(device()) ^ now;
}

} // namespace

// --- Entry point --------------------------------------------------------------------------------------------

std::string DemoDataOutcome::Summary() const
{
    return "Demo data published to the cloud folder " + CloudFolder + ": " + std::to_string(Matches) + " matches, " +
        std::to_string(Tickets) + " tickets and " + std::to_string(Notifications) + " notifications over " +
        std::to_string(Days) + " days.";
}

// The marker lies under the storage root, so each cloud folder has a marker of its own.
std::string DemoDataPublisher::MarkerPath() { return Firestore::StorageRoot() + "/" + std::string(MarkerFileName); }

Task<Result<DemoDataOutcome>> DemoDataPublisher::PublishAsync(
    DemoDataMode mode, CancellationToken cancellationToken, std::string fixtureAsset)
{
    using OutcomeResult = Result<DemoDataOutcome>;
    DemoDataOutcome outcome;
    outcome.CloudFolder = Firestore::StorageRoot();
    const std::string markerPath = MarkerPath();

    auto read = ReadMarker(markerPath);
    // Without a readable marker it is unknown which documents came from here, so PublishIfMissing
    // stops. The other mode goes on as if there were no earlier set.
    if (read.IsFailure() && mode == DemoDataMode::PublishIfMissing) co_return OutcomeResult::FailureFrom(read);
    if (read.IsFailure())
        Log::Warning(read.FirstError().TitleText() + " Publishing anew; the documents it named stay in the cloud.");
    const std::optional<DemoDataMarker> previous = read.IsSuccess() ? read.Value() : std::nullopt;

    if (mode == DemoDataMode::PublishIfMissing) {
        // A marker that is incomplete or from another day falls through and is published anew. It
        // skips the check for foreign content below, since it shows that a demo run has already
        // used this folder.
        if (previous && previous->Complete && previous->Day == TodayKey()) co_return OutcomeResult::Success(outcome);
        // No marker means that whatever the cloud holds was not recorded by a demo run, so it must
        // not be mixed with demo data.
        if (!previous) {
            auto inUse = co_await CloudHoldsContentAsync(outcome.CloudFolder);
            if (inUse.IsFailure()) co_return OutcomeResult::FailureFrom(inUse);
            if (inUse.Value()) {
                Log::Info("Demo data: the cloud folder " + outcome.CloudFolder +
                    " already holds data, so no demo data is published.");
                outcome.Action = DemoDataAction::CloudInUse;
                co_return OutcomeResult::Success(outcome);
            }
        }
    }

    // Loading and generating come before the first write, so a fixture problem leaves both the
    // marker and the cloud as they were.
    auto fixtures = DemoFixtures::Load(fixtureAsset);
    if (fixtures.IsFailure()) co_return OutcomeResult::FailureFrom(fixtures);
    const DemoDataSet set = DemoDataGenerator::Generate(fixtures.Value(), FreshSeed());
    const DemoDataMarker next = MarkerOf(set);

    // Written before the cloud is touched and naming both sets. If a deletion or upload then fails
    // halfway, the next run reads this marker and deletes the leftovers of either set. Writing it
    // later could leave documents that no marker names.
    DemoDataMarker pending = next;
    if (previous) pending.Include(*previous);
    if (auto written = WriteMarker(markerPath, pending); written.IsFailure())
        co_return OutcomeResult::FailureFrom(written);

    // The earlier set goes first, so for a while the cloud may hold few or no demo matches; a
    // failure here ends the run before anything new is uploaded.
    if (previous) {
        auto deleted = co_await DeleteAsync(*previous, next.StatsDays, cancellationToken);
        if (deleted.IsFailure()) co_return OutcomeResult::FailureFrom(deleted);
    }
    auto published = co_await PublishSetAsync(set, cancellationToken);
    if (published.IsFailure()) co_return OutcomeResult::FailureFrom(published);
    auto probes = co_await WriteLatencyDocumentsAsync();
    if (probes.IsFailure()) co_return OutcomeResult::FailureFrom(probes);

    // Built from `next`, not from `pending`, because the earlier ids have been deleted by now. If
    // this write fails, the pending marker remains and the next run publishes again although the
    // data is in the cloud.
    DemoDataMarker complete = next;
    complete.Complete = true;
    if (auto written = WriteMarker(markerPath, complete); written.IsFailure())
        co_return OutcomeResult::FailureFrom(written);

    outcome.Action = DemoDataAction::Published;
    outcome.Matches = set.Matches.size();
    outcome.Tickets = set.Tickets.size();
    outcome.Notifications = set.Notifications.size();
    // There is one match statistics entry for each generated day, so their number is the number of
    // days.
    outcome.Days = set.MatchStats.size();
    co_return OutcomeResult::Success(outcome);
}

} // namespace Client::Demo
