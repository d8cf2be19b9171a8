#include "platform/firebase/firestore/DocumentSnapshot.h"

#include "platform/firebase/firestore/internal/ValueOrder.h"

namespace Platform::Firebase::Firestore {

DocumentSnapshot::DocumentSnapshot(DocumentReference r, std::shared_ptr<const MapFieldValue> f, SnapshotMetadata m)
    : reference(std::move(r))
    , fields(std::move(f))
    , metadata(m)
{
}

const MapFieldValue& DocumentSnapshot::GetData() const
{
    static const MapFieldValue empty;
    return fields ? *fields : empty;
}

FieldValue DocumentSnapshot::Get(const std::string& fieldPath) const
{
    return Get(FieldPath::FromDotSeparated(fieldPath));
}

FieldValue DocumentSnapshot::Get(const FieldPath& fieldPath) const
{
    if (!fields || !fieldPath.IsValid()) return {};
    if (fieldPath.IsDocumentId()) return FieldValue::String(Id());
    const FieldValue* value = Internal::Lookup(*fields, fieldPath);
    return value ? *value : FieldValue();
}

} // namespace Platform::Firebase::Firestore
