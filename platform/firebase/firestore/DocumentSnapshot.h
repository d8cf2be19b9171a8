#pragma once

// What a read found at one document: its id and reference, whether it exists, and its fields. A value; the
// fields are shared, so copies are cheap. A default DocumentSnapshot is invalid (no reference, not
// existing, no fields).
//
// The database thread hands the fields over decoded into a compact form. View reads them from there
// without building any FieldValue; Get builds only the value it returns; GetData builds the whole map on
// its first call and keeps it.

#include "platform/firebase/firestore/DocumentReference.h"
#include "platform/firebase/firestore/FieldPath.h"
#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/FieldView.h"
#include "platform/firebase/firestore/Source.h"

#include <memory>
#include <string>

namespace Platform::Firebase::Firestore {

namespace Internal {
class DocumentData;
}

class DocumentSnapshot {
public:
    DocumentSnapshot() = default;

    bool IsValid() const { return reference.IsValid(); }
    const std::string& Id() const { return reference.Id(); }
    const DocumentReference& Reference() const { return reference; }
    bool Exists() const { return fields != nullptr; }
    // The fields; empty when the document does not exist.
    const MapFieldValue& GetData() const;
    // One field by path ("Competition.Name" reaches into maps); an invalid FieldValue when the document or
    // the field is missing.
    FieldValue Get(const std::string& fieldPath) const;
    FieldValue Get(const FieldPath& fieldPath) const;
    // The fields as a view of the root map (an invalid view when the document does not exist); valid while
    // this snapshot or a copy of it lives.
    FieldView View() const;
    const SnapshotMetadata& Metadata() const { return metadata; }

private:
    friend class Internal::FirestoreCore;
    friend class Query;
    DocumentSnapshot(
        DocumentReference reference, std::shared_ptr<const Internal::DocumentData> fields, SnapshotMetadata metadata);

    DocumentReference reference;
    std::shared_ptr<const Internal::DocumentData> fields;
    SnapshotMetadata metadata;
};

} // namespace Platform::Firebase::Firestore
