/*
 * Runs document reads, queries and commits as coroutines on top of a Backend, and turns update
 * maps into parsed field paths. The three operations share one order: look up the latency, ask
 * Injection for a fault, and only then call the backend. A fault is thrown after the wait a real
 * result would have had, and the backend is never called for it. Each coroutine holds a shared
 * pointer to the core, so the core must itself be owned by a shared_ptr.
 */
#include "platform/firebase/firestore/internal/FirestoreCore.h"

#include "platform/engine/Engine.h"
#include "platform/firebase/firestore/internal/Injection.h"
#include "platform/firebase/firestore/internal/QueryEvaluator.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Platform::Firebase::Firestore::Internal {

namespace {

using Platform::Tasks::Task;

// Ends at the moment a completion with this latency would be delivered (plain delivery: the next drain of
// the engine's queue).
Task<void> waitForDelivery(std::optional<double> latency)
{
    Platform::Tasks::TaskCompletionSource<Platform::Tasks::Unit> done;
    auto task = done.GetTask();
    // The callback carries its own copy of the completion source. A latency of 0 still takes the
    // timer path; just an empty optional posts to the queue.
    auto fire = [done]() mutable { done.TrySetResult({}); };
    if (latency)
        Platform::Tasks::Scheduler::AfterRealtime(*latency, fire);
    else
        Platform::Engine::Engine::Post(fire);
    co_await task;
}

} // namespace

FirestoreCore::FirestoreCore(std::string id, std::unique_ptr<Backend> b, std::string p)
    : databaseId(std::move(id))
    , backend(std::move(b))
    , problem(std::move(p))
{
}

// Reports a bad path as a returned Failure instead of throwing; nullopt means success. Entries
// parsed before the bad one stay in `write`, so it is complete only after nullopt.
std::optional<Failure> FirestoreCore::ParseUpdates(const MapFieldValue& data, Write& write)
{
    for (auto& [field, value] : data) {
        auto path = FieldPath::FromDotSeparated(field);
        if (!path.IsValid() || path.IsDocumentId())
            return Failure { ErrorCode::InvalidArgument,
                "Firestore: '" + field + "' is not a field path Update can write" };
        write.updates.emplace_back(std::move(path), value);
    }
    return std::nullopt;
}

Task<DocumentSnapshot> FirestoreCore::GetDocument(DocumentReference reference, Source source)
{
    // A coroutine keeps just a raw `this`, so this pointer keeps the core and its backend alive
    // across the awaits.
    auto self = shared_from_this();
    FirestoreOperation operation { FirestoreOperation::Kind::GetDocument, databaseId, reference.collection,
        reference.id, source, 0 };
    auto latency = Injection::LatencyFor(databaseId, source);
    if (auto fault = Injection::TakeFault(operation)) {
        co_await waitForDelivery(latency);
        throw FirestoreException(fault->code, fault->message);
    }
    StoredDocument document = co_await backend->GetDocument(reference.collection, reference.id, source, { latency });
    co_return DocumentSnapshot(
        std::move(reference), std::move(document.fields), SnapshotMetadata(source == Source::Cache));
}

Task<QuerySnapshot> FirestoreCore::RunQuery(Query query, Source source)
{
    auto self = shared_from_this();
    // Preparation comes before the fault lookup, so a query that cannot be prepared throws at
    // once, without the delivery wait.
    auto prepared = Prepare(query.shape);
    if (auto* failure = std::get_if<Failure>(&prepared)) throw FirestoreException(failure->code, failure->message);
    const std::string collection = query.shape->collection;
    FirestoreOperation operation { FirestoreOperation::Kind::RunQuery, databaseId, collection, {}, source, 0 };
    auto latency = Injection::LatencyFor(databaseId, source);
    if (auto fault = Injection::TakeFault(operation)) {
        co_await waitForDelivery(latency);
        throw FirestoreException(fault->code, fault->message);
    }
    // The Failure case has already thrown, so std::get finds a PreparedQuery here.
    auto documents = co_await backend->RunQuery(std::get<PreparedQuery>(std::move(prepared)), source, { latency });
    SnapshotMetadata metadata(source == Source::Cache);
    std::vector<DocumentSnapshot> snapshots;
    snapshots.reserve(documents.size());
    for (auto& document : documents)
        snapshots.push_back(DocumentSnapshot(
            DocumentReference(self, collection, std::move(document.id)), std::move(document.fields), metadata));
    co_return QuerySnapshot(std::move(query), std::move(snapshots), metadata);
}

Task<void> FirestoreCore::Commit(std::vector<Write> writes, FirestoreOperation operation)
{
    auto self = shared_from_this();
    // A commit has no source of its own, so it uses the latency set for Source::Default. On a
    // fault none of the writes reach the backend.
    auto latency = Injection::LatencyFor(databaseId, Source::Default);
    if (auto fault = Injection::TakeFault(operation)) {
        co_await waitForDelivery(latency);
        throw FirestoreException(fault->code, fault->message);
    }
    co_await backend->Commit(std::move(writes), { latency });
}

} // namespace Platform::Firebase::Firestore::Internal
