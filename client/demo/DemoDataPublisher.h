#pragma once

// The embedded default's demo data: on a first start with an empty cloud folder, a week of demo matches,
// tickets, notifications and daily statistics is generated (DemoDataGenerator) and published into the
// regional databases through the write repository, the path the admin app's edits take.
//
// What has been published is recorded in a marker file in the cloud folder ("demo-data.json"), written
// whole: before the first write it names every demo document that may exist (those of an earlier set and
// the new ones) and says the set is incomplete; after the last write it names the new set as complete. So:
// - a start that finds a complete marker of today publishes nothing; one of another day replaces the set
//   with the week around today, so yesterday, today and the coming days always have events;
// - a start that finds an incomplete one (an earlier publish was interrupted or failed) removes what that
//   attempt may have left and publishes anew;
// - a start without a marker publishes only when the cloud holds no matches, tickets or notifications,
//   so the demo never mixes into data an editor has published;
// - Replace (the app's "--reset-demo") deletes the documents of the marker, if any, and publishes anew.
//
// Must run on the main thread with the frame loop turning (the database completions come back through it).

#include "client/demo/DemoFixtures.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Client::Demo {

enum class DemoDataMode { PublishIfMissing, Replace };

// What a call did: published a new set, found the set already there, or left a cloud that holds other data.
enum class DemoDataAction { Published, AlreadyPublished, CloudInUse };

struct DemoDataOutcome {
    DemoDataAction Action { DemoDataAction::AlreadyPublished };
    // The cloud folder the databases live in.
    std::string CloudFolder;
    // The published set's sizes (zero unless Action is Published).
    std::size_t Matches { 0 };
    std::size_t Tickets { 0 };
    std::size_t Notifications { 0 };
    std::size_t Days { 0 };

    // The one line the app prints after publishing:
    // "Demo data published to the cloud folder <folder>: <n> matches, <n> tickets and <n> notifications over
    // <n> days."
    std::string Summary() const;
};

class DemoDataPublisher {
public:
    static constexpr std::string_view MarkerFileName = "demo-data.json";

    // The marker file of the current cloud folder (Firestore::StorageRoot()).
    static std::string MarkerPath();

    // See the file comment. Failures are values titled "Demo data: ..." (an unreadable marker, fixture
    // description or cloud, or the first failed write or delete of the repository); the documents written
    // before a failure stay and the marker stays incomplete, so the next start cleans up and tries again.
    // An unreadable marker fails PublishIfMissing without touching anything; Replace logs it and publishes
    // anew (the documents it named cannot be found then).
    static Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<DemoDataOutcome>> PublishAsync(
        DemoDataMode mode, Platform::Tasks::CancellationToken cancellationToken = {},
        std::string fixtureAsset = std::string(DemoFixtures::DefaultAsset));
};

} // namespace Client::Demo
