#pragma once

// The shared internal behind every handle of one database: its id, its backend, and the operations the
// handles run. Operations apply the test hooks (latency, faults) and turn the backend's results into
// snapshots. Main thread only; the backend does its own threading.

#include "platform/firebase/firestore/Firestore.h"
#include "platform/firebase/firestore/internal/Backend.h"
#include "platform/firebase/firestore/internal/QueryShape.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

class FirestoreCore : public std::enable_shared_from_this<FirestoreCore> {
public:
    // A core without a backend is unusable; `problem` says why, and every operation fails with it.
    FirestoreCore(std::string databaseId, std::unique_ptr<Backend> backend, std::string problem = {});

    const std::string& DatabaseId() const { return databaseId; }
    const std::string& Problem() const { return problem; }

    Platform::Tasks::Task<DocumentSnapshot> GetDocument(DocumentReference reference, Source source);
    Platform::Tasks::Task<QuerySnapshot> RunQuery(Query query, Source source);
    Platform::Tasks::Task<void> Commit(std::vector<Write> writes, FirestoreOperation operation);

    // The description behind a query handle (benchmarks and tests run it on a store directly).
    static std::shared_ptr<const QueryShape> ShapeOf(const Query& query) { return query.shape; }

    // Turns Update's keys (field paths split at dots) into the write's updates.
    static std::optional<Failure> ParseUpdates(const MapFieldValue& data, Write& write);

    // A task that has already failed, for misuse found before any work starts.
    template <class T>
    static Platform::Tasks::Task<T> Failed(ErrorCode code, std::string message)
    {
        throw FirestoreException(code, message);
        if constexpr (std::is_void_v<T>)
            co_return;
        else
            co_return T {};
    }

private:
    std::string databaseId;
    std::unique_ptr<Backend> backend;
    std::string problem;
};

// The state a WriteBatch handle shares with its copies.
struct BatchState {
    std::shared_ptr<FirestoreCore> core;
    std::vector<Write> writes;
    std::optional<Failure> problem;
    bool committed { false };
};

} // namespace Platform::Firebase::Firestore::Internal
