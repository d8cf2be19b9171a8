/*
 * Collects writes in a state shared by all copies of a batch handle, then hands the list to the
 * database core in one go. Set, Update and Delete pass through Accepts, which decides whether the
 * write may be added and otherwise records why not. The first recorded problem makes Commit fail
 * before it reaches the core. Commit also marks the state as committed, which closes every copy of
 * the handle.
 */
#include "platform/firebase/firestore/WriteBatch.h"

#include "platform/firebase/firestore/DocumentReference.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"

namespace Platform::Firebase::Firestore {

namespace {

using Internal::BatchState;
using Internal::Failure;

void noteProblem(BatchState& state, ErrorCode code, std::string message)
{
    if (!state.problem) state.problem = Failure { code, std::move(message) };
}

} // namespace

// Only this constructor creates a state; a default handle has none, and that is what IsValid
// tests.
WriteBatch::WriteBatch(std::shared_ptr<Internal::FirestoreCore> core)
    : state(std::make_shared<BatchState>())
{
    state->core = std::move(core);
}

WriteBatch& WriteBatch::Set(const DocumentReference& document, MapFieldValue data, SetOptions options)
{
    // The state test must come first, because Accepts dereferences the state.
    if (!state || !Accepts(document)) return *this;
    state->writes.push_back({ options.IsMerge() ? Internal::Write::Kind::Merge : Internal::Write::Kind::Set,
        document.collection, document.id, std::move(data), {} });
    return *this;
}

WriteBatch& WriteBatch::Update(const DocumentReference& document, MapFieldValue data)
{
    if (!state || !Accepts(document)) return *this;
    // The write starts without field data, and ParseUpdates gets both the data and the write. If
    // parsing fails, this write is dropped and the failure is kept for Commit, while the chain can
    // go on.
    Internal::Write write { Internal::Write::Kind::Update, document.collection, document.id, {}, {} };
    if (auto failure = Internal::FirestoreCore::ParseUpdates(data, write)) {
        noteProblem(*state, failure->code, failure->message);
        return *this;
    }
    state->writes.push_back(std::move(write));
    return *this;
}

WriteBatch& WriteBatch::Delete(const DocumentReference& document)
{
    if (!state || !Accepts(document)) return *this;
    state->writes.push_back({ Internal::Write::Kind::Delete, document.collection, document.id, {}, {} });
    return *this;
}

// Needs a non-null state. A refused write is not added, but the problem it leaves makes the whole
// batch fail, so the writes already accepted are not applied without it.
bool WriteBatch::Accepts(const DocumentReference& document)
{
    if (state->committed) {
        noteProblem(*state, ErrorCode::FailedPrecondition, "Firestore: a write batch cannot change after Commit");
        return false;
    }
    // With 500 writes stored, the 501st is refused here, so the list never grows past the limit.
    if (state->writes.size() >= static_cast<std::size_t>(kMaxWritesPerBatch)) {
        noteProblem(*state, ErrorCode::InvalidArgument, "Firestore: a write batch takes at most 500 writes");
        return false;
    }
    ErrorCode code {};
    std::string message;
    if (document.Unusable(code, message)) {
        noteProblem(*state, code, message);
        return false;
    }
    // Compares core pointers, so the document must share the very core object this batch was made
    // with.
    if (document.core != state->core) {
        noteProblem(
            *state, ErrorCode::InvalidArgument, "Firestore: a write batch only takes documents of its own database");
        return false;
    }
    return true;
}

// Counts accepted writes only; a refused call leaves the number unchanged.
int WriteBatch::Size() const { return state ? static_cast<int>(state->writes.size()) : 0; }

Platform::Tasks::Task<void> WriteBatch::Commit()
{
    using Internal::FirestoreCore;
    if (!state)
        return FirestoreCore::Failed<void>(
            ErrorCode::FailedPrecondition, "Firestore: Commit was called on an invalid write batch");
    if (state->committed)
        return FirestoreCore::Failed<void>(ErrorCode::FailedPrecondition, "Firestore: a write batch commits only once");
    // Set before the checks below, so a Commit that fails on a stored problem also uses up the
    // batch, and the next call reports that it commits only once.
    state->committed = true;
    if (state->problem) return FirestoreCore::Failed<void>(state->problem->code, state->problem->message);
    if (!state->core->Problem().empty())
        return FirestoreCore::Failed<void>(ErrorCode::InvalidArgument, state->core->Problem());
    // Built in its own statement because it reads the number of writes, which must happen before
    // the list is moved into the core's Commit.
    FirestoreOperation operation { FirestoreOperation::Kind::CommitBatch, state->core->DatabaseId(), {}, {},
        Source::Default, state->writes.size() };
    return state->core->Commit(std::move(state->writes), std::move(operation));
}

} // namespace Platform::Firebase::Firestore
