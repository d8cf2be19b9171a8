#pragma once

// The Cloud Firestore stand-in: one instance per named database of the project, reached by id.
//
//   auto db = Firestore::GetInstance("africa");
//   auto snapshot = co_await db.Collection("matches")
//                       .WhereGreaterThanOrEqualTo("UniversalDateTime", FieldValue::Timestamp(start))
//                       .WhereLessThanOrEqualTo("UniversalDateTime", FieldValue::Timestamp(end))
//                       .Get();
//
// Firestore is a handle: copies share the instance. A default Firestore is invalid; everything made from it
// is invalid too. Handles are for the main thread; the work runs on one thread per database and every
// completion comes back to the main thread through the engine's queue.
//
// Embedded backend: each database is one SQLite file, "<cloud folder>/firestore/<databaseId>.sqlite", with
// the cloud folder Application::cloudDataPath() ($ZENTOR_HOME/cloud) unless SetStorageRoot says otherwise.
// Every field of every document is indexed (array elements too), queries run from the best index and come
// back in the cloud's order, a batch is one transaction, and the files use SQLite's write-ahead log with a
// busy timeout, so the admin and the client processes can use the same files at once.
//
// Test hooks (latency, faults) are per database id and are cleared by Engine::Reset.

#include "platform/firebase/firestore/CollectionReference.h"
#include "platform/firebase/firestore/DocumentReference.h"
#include "platform/firebase/firestore/DocumentSnapshot.h"
#include "platform/firebase/firestore/FieldPath.h"
#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/Filter.h"
#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/Query.h"
#include "platform/firebase/firestore/QuerySnapshot.h"
#include "platform/firebase/firestore/SetOptions.h"
#include "platform/firebase/firestore/Source.h"
#include "platform/firebase/firestore/Timestamp.h"
#include "platform/firebase/firestore/WriteBatch.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Firebase::Firestore {

// One operation as the fault injection sees it.
struct FirestoreOperation {
    enum class Kind { GetDocument, RunQuery, SetDocument, UpdateDocument, DeleteDocument, CommitBatch };
    Kind kind { Kind::GetDocument };
    std::string databaseId;
    // The collection read or queried, or written by a single-document write (empty for a batch).
    std::string collection;
    // The document read or written by a single-document operation (empty otherwise).
    std::string documentId;
    Source source { Source::Default };
    // Writes in a batch (1 for a single-document write, 0 for reads).
    std::size_t writeCount { 0 };
};

class Firestore {
public:
    // The id of the project's default database.
    static constexpr std::string_view kDefaultDatabaseId = "(default)";

    // Instances ---------------------------------------------------------------------------------------------
    Firestore() = default;
    // The instance of the database with this id, made on first use. A database id is "(default)", or 4 to
    // 63 characters of lower-case letters, digits and hyphens that start with a letter and do not end with
    // a hyphen. For a bad id the handle is invalid (an error is logged) and its operations fail with
    // InvalidArgument.
    static Firestore GetInstance(std::string_view databaseId = kDefaultDatabaseId);

    bool IsValid() const;
    const std::string& DatabaseId() const;

    // References --------------------------------------------------------------------------------------------
    // A top-level collection. A path with a "/" (a sub-collection) gives an invalid reference whose
    // operations fail with Unimplemented.
    CollectionReference Collection(const std::string& collectionPath) const;
    // "<collection>/<id>" (anything else gives an invalid reference).
    DocumentReference Document(const std::string& documentPath) const;
    // An empty batch of writes for this database.
    WriteBatch Batch() const;

    // Storage -----------------------------------------------------------------------------------------------
    // The cloud folder that holds "firestore/<databaseId>.sqlite"; empty goes back to
    // Application::cloudDataPath(). Instances made before keep their files; GetInstance then makes new ones.
    static void SetStorageRoot(std::string cloudFolder);
    static std::string StorageRoot();
    // The SQLite file of a database under the current storage root.
    static std::string DatabaseFilePath(std::string_view databaseId);

    // Test hooks ------------------------------------------------------------------------------------------
    // Delivers every completion of the database on the frame clock: exactly in the first task phase once
    // `seconds` of the frame clock's real time have passed since the call (Source::Cache reads take no
    // added latency: the next task phase). The main thread then waits for the database thread if it has
    // not finished yet, so outcomes and their order depend only on the virtual clock. Zero gives the next
    // task phase; tests set it so every await takes a known number of frames.
    static void SetLatency(std::string_view databaseId, double seconds);
    // The same for every database that has no latency of its own.
    static void SetDefaultLatency(double seconds);
    // Back to plain delivery: completions are posted when the database thread finishes.
    static void ClearLatency(std::string_view databaseId);
    // The next `count` server operations of the database fail with `code` (without touching the store).
    static void InjectFault(std::string_view databaseId, ErrorCode code, int count, std::string message = {});
    // Every operation of the database for which `predicate` holds fails with `code`, until ClearFaults.
    static void InjectFault(std::string_view databaseId, ErrorCode code,
        std::function<bool(const FirestoreOperation&)> predicate, std::string message = {});
    static void ClearFaults(std::string_view databaseId);
    // Clears every latency and fault (Engine::Reset does this too).
    static void ClearInjections();

    friend bool operator==(const Firestore& a, const Firestore& b) { return a.core == b.core; }

private:
    friend class Query;
    friend class DocumentReference;
    friend class Internal::FirestoreCore;
    explicit Firestore(std::shared_ptr<Internal::FirestoreCore> core);

    std::shared_ptr<Internal::FirestoreCore> core;
};

} // namespace Platform::Firebase::Firestore
