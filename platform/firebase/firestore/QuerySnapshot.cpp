/*
 * Moves a finished result list into shared, read-only storage, so later snapshot copies do not
 * copy the documents.
 */
#include "platform/firebase/firestore/QuerySnapshot.h"

namespace Platform::Firebase::Firestore {

QuerySnapshot::QuerySnapshot(Query q, std::vector<DocumentSnapshot> d, SnapshotMetadata m)
    : query(std::move(q))
    , documents(std::make_shared<const std::vector<DocumentSnapshot>>(std::move(d)))
    , metadata(m)
{
}

} // namespace Platform::Firebase::Firestore
