#include "platform/firebase/firestore/DocumentSnapshot.h"

#include "platform/firebase/firestore/internal/DocumentData.h"

namespace Platform::Firebase::Firestore {

DocumentSnapshot::DocumentSnapshot(
    DocumentReference r, std::shared_ptr<const Internal::DocumentData> f, SnapshotMetadata m)
    : reference(std::move(r))
    , fields(std::move(f))
    , metadata(m)
{
}

const MapFieldValue& DocumentSnapshot::GetData() const
{
    static const MapFieldValue empty;
    return fields ? fields->Fields() : empty;
}

FieldValue DocumentSnapshot::Get(const std::string& fieldPath) const
{
    return Get(FieldPath::FromDotSeparated(fieldPath));
}

FieldValue DocumentSnapshot::Get(const FieldPath& fieldPath) const
{
    if (!fields || !fieldPath.IsValid()) return {};
    if (fieldPath.IsDocumentId()) return FieldValue::String(Id());
    return fields->Root().Get(fieldPath).ToFieldValue();
}

FieldView DocumentSnapshot::View() const { return fields ? fields->Root() : FieldView(); }

} // namespace Platform::Firebase::Firestore
