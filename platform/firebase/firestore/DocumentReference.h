#pragma once

// One document of a database, whether it exists or not. A handle: a cheap copy of the database it belongs to
// and its path. A default DocumentReference is invalid and its operations fail with FailedPrecondition.
//
// Document ids follow the cloud's rules: non-empty, at most 1500 bytes, no "/", not "." or "..", and not of
// the form "__...__". A reference made from a bad id is kept (IsValid is false) and its operations fail with
// InvalidArgument, so the mistake surfaces where the write or read is awaited.
//
// Every operation returns a task that ends on the main thread, or faults with FirestoreException.

#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/SetOptions.h"
#include "platform/firebase/firestore/Source.h"
#include "platform/firebase/firestore/forward.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <string>

namespace Platform::Firebase::Firestore {

namespace Internal {
class FirestoreCore;
}

class DocumentReference {
public:
    DocumentReference() = default;

    bool IsValid() const { return core && problem.empty(); }
    const std::string& Id() const { return id; }
    // "<collection>/<id>".
    std::string Path() const;
    CollectionReference Parent() const;
    Firestore GetFirestore() const;

    // Reads the document; a missing document is a snapshot whose Exists() is false, not a failure.
    Platform::Tasks::Task<DocumentSnapshot> Get(Source source = Source::Default) const;
    // Writes the document (see SetOptions for overwrite and merge).
    Platform::Tasks::Task<void> Set(MapFieldValue data, SetOptions options = {}) const;
    // Changes the given fields of an existing document; the keys are field paths split at dots
    // ("Team.Score"), and a given map replaces the stored value whole. Fails with NotFound when the document
    // does not exist.
    Platform::Tasks::Task<void> Update(MapFieldValue data) const;
    // Deletes the document; deleting a missing document succeeds.
    Platform::Tasks::Task<void> Delete() const;

    friend bool operator==(const DocumentReference& a, const DocumentReference& b)
    {
        return a.core == b.core && a.collection == b.collection && a.id == b.id;
    }

private:
    friend class CollectionReference;
    friend class Firestore;
    friend class WriteBatch;
    friend class Internal::FirestoreCore;
    DocumentReference(std::shared_ptr<Internal::FirestoreCore> core, std::string collection, std::string id);
    // An unusable reference (a bad path) that keeps its text for Id and Path.
    DocumentReference(std::shared_ptr<Internal::FirestoreCore> core, std::string collection, std::string id,
        ErrorCode code, std::string problem);
    // Whether an operation on this reference must fail before any work, and with what.
    bool Unusable(ErrorCode& code, std::string& message) const;

    std::shared_ptr<Internal::FirestoreCore> core;
    std::string collection;
    std::string id;
    // Why the path is unusable, or empty.
    std::string problem;
    ErrorCode problemCode { ErrorCode::InvalidArgument };
};

// The message of a bad document or collection id, or empty when the cloud accepts it. `kind` names it in
// the message ("document id", "collection id").
std::string ValidateId(const std::string& id, std::string_view kind);

} // namespace Platform::Firebase::Firestore
