#pragma once

// A top-level collection of one database, and the query over all of its documents. A handle: a cheap copy.
// A default CollectionReference is invalid. A collection id is non-empty, holds no "/", is not "." or ".."
// and does not have the form "__...__"; a reference made from a bad id is invalid and its operations fail
// with InvalidArgument. The embedded backend has no sub-collections.

#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/Query.h"

#include <string>

namespace Platform::Firebase::Firestore {

class CollectionReference : public Query {
public:
    CollectionReference() = default;

    const std::string& Id() const { return id; }
    // The collection's path in the database; for a top-level collection, its id.
    const std::string& Path() const { return id; }

    // The document with this id (see DocumentReference for the rules on ids).
    DocumentReference Document(const std::string& documentId) const;
    // A new document with a random 20-character id.
    DocumentReference Document() const;
    // Writes a new document with a random id; the task ends with its reference.
    Platform::Tasks::Task<DocumentReference> Add(MapFieldValue data) const;

private:
    friend class Firestore;
    friend class DocumentReference;
    CollectionReference(std::shared_ptr<Internal::FirestoreCore> core, std::string id);
    // An unusable collection (a path the backend cannot serve) that keeps its text.
    CollectionReference(
        std::shared_ptr<Internal::FirestoreCore> core, std::string id, ErrorCode code, std::string problem);

    std::string id;
};

} // namespace Platform::Firebase::Firestore
