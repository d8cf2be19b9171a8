#pragma once

// Writes to several documents of one database that land together or not at all: Commit applies them in
// one transaction, in the order they were added; if any fails (an Update of a missing document, a bad
// value), none is applied and the task faults with that failure's code.
//
// A handle: copies share the same list of writes. The mutators chain (batch.Set(a, x).Delete(b)). A
// default WriteBatch is invalid: mutators do nothing and Commit fails with FailedPrecondition. A batch
// commits once; a mutator or a second Commit after that is a misuse and Commit fails with
// FailedPrecondition. Main thread only.

#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/SetOptions.h"
#include "platform/firebase/firestore/forward.h"
#include "platform/tasks/Task.h"

#include <memory>

namespace Platform::Firebase::Firestore {

namespace Internal {
class FirestoreCore;
struct BatchState;
}

class WriteBatch {
public:
    // The cloud commits at most this many writes at once; Commit of a bigger batch fails with
    // InvalidArgument and writes nothing.
    static constexpr int kMaxWritesPerBatch = 500;

    WriteBatch() = default;

    bool IsValid() const { return bool(state); }

    // Each adds one write (counted against kMaxWritesPerBatch). The reference must belong to the batch's
    // database, else Commit fails with InvalidArgument. See DocumentReference for what each write does.
    WriteBatch& Set(const DocumentReference& document, MapFieldValue data, SetOptions options = {});
    WriteBatch& Update(const DocumentReference& document, MapFieldValue data);
    WriteBatch& Delete(const DocumentReference& document);

    // Number of writes added so far.
    int Size() const;

    // Applies every write in one transaction; the task ends on the main thread. An empty batch succeeds.
    Platform::Tasks::Task<void> Commit();

private:
    friend class Firestore;
    explicit WriteBatch(std::shared_ptr<Internal::FirestoreCore> core);
    // Whether the batch can take another write for this document; keeps the misuse when it cannot.
    bool Accepts(const DocumentReference& document);

    std::shared_ptr<Internal::BatchState> state;
};

} // namespace Platform::Firebase::Firestore
