#pragma once

// The one seam between the handles and a storage backend. The embedded backend (SQLite on a database
// thread) implements it now; a REST backend for the real service can implement it later without touching
// the handles. Every method returns a task that ends on the main thread; failures are FirestoreExceptions.

#include "platform/firebase/firestore/Source.h"
#include "platform/firebase/firestore/internal/QueryShape.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

// When a completion may be delivered: with a latency, exactly once that many seconds of the frame clock's
// real time have passed (tests); without, as soon as the work is done.
struct Delivery {
    std::optional<double> latency;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual Platform::Tasks::Task<StoredDocument> GetDocument(
        std::string collection, std::string id, Source source, Delivery delivery) = 0;
    virtual Platform::Tasks::Task<std::vector<StoredDocument>> RunQuery(
        PreparedQuery query, Source source, Delivery delivery) = 0;
    virtual Platform::Tasks::Task<void> Commit(std::vector<Write> writes, Delivery delivery) = 0;
};

// The embedded backend of database `databaseId` over the SQLite file at `filePath` (made with its folder on
// first use).
std::unique_ptr<Backend> MakeLocalBackend(std::string databaseId, std::string filePath);

} // namespace Platform::Firebase::Firestore::Internal
