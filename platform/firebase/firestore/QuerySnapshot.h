/*
 * Keeps the result list behind a shared pointer to const, next to the query that produced it and
 * the read's metadata. FirestoreCore fills it through the private constructor.
 */
#pragma once

// The documents a query found, in the query's order. A value; cheap to copy.

#include "platform/firebase/firestore/DocumentSnapshot.h"
#include "platform/firebase/firestore/Query.h"
#include "platform/firebase/firestore/Source.h"

#include <cstddef>
#include <vector>

namespace Platform::Firebase::Firestore {

class QuerySnapshot {
public:
    QuerySnapshot() = default;

    // The reference stays usable only while some snapshot still shares this list.
    const std::vector<DocumentSnapshot>& Documents() const { return *documents; }
    std::size_t Size() const { return documents->size(); }
    bool Empty() const { return documents->empty(); }
    const Query& GetQuery() const { return query; }
    const SnapshotMetadata& Metadata() const { return metadata; }

private:
    friend class Internal::FirestoreCore;
    QuerySnapshot(Query query, std::vector<DocumentSnapshot> documents, SnapshotMetadata metadata);

    Query query;
    // Starts as an empty list rather than null, so the accessors work on a default snapshot.
    std::shared_ptr<const std::vector<DocumentSnapshot>> documents {
        std::make_shared<const std::vector<DocumentSnapshot>>()
    };
    SnapshotMetadata metadata;
};

} // namespace Platform::Firebase::Firestore
