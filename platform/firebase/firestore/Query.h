#pragma once

// A query over one collection: filters, order, limit and a start-after cursor. A Query is a handle: a cheap
// copy of an immutable description plus the database it runs on. Every builder returns a new query and
// leaves this one as it was. A default Query is invalid: its builders return invalid queries and Get fails
// with FailedPrecondition.
//
// Builders never throw. A misuse (a malformed field path, an In with more than 30 values, a limit of 0, ...)
// is kept in the new query, and Get fails with InvalidArgument and the first misuse's message.
//
// Order of the results, as in the cloud:
// - the explicit OrderBy fields, in call order;
// - then every field that has a range filter (LessThan ... GreaterThanOrEqualTo) and is not ordered
//   explicitly, by field path, in the direction of the last explicit order (ascending when there is none);
// - then the document id, in that same direction.
// So a query with one range filter and no OrderBy comes back by that field, then by document id; a query
// without range filters and without OrderBy comes back by document id. A document that lacks an ordered
// field is not in the results.
//
// Main thread only (the handles, not the work: the database runs queries on its own thread).

#include "platform/firebase/firestore/FieldPath.h"
#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/Filter.h"
#include "platform/firebase/firestore/Source.h"
#include "platform/firebase/firestore/forward.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Firebase::Firestore {

namespace Internal {
class FirestoreCore;
struct QueryShape;
}

class Query {
public:
    enum class Direction { Ascending, Descending };

    Query() = default;

    bool IsValid() const { return core && shape; }
    // The database the query runs on (invalid for an invalid query).
    Firestore GetFirestore() const;

    // Filters: each adds a condition that must also hold (AND). See Filter.h for their semantics. ----------
    Query Where(const Filter& filter) const;
    Query WhereEqualTo(const std::string& field, const FieldValue& value) const;
    Query WhereEqualTo(const FieldPath& field, const FieldValue& value) const;
    // At most 30 values (Filter::kMaxInValues), at least one.
    Query WhereIn(const std::string& field, std::vector<FieldValue> values) const;
    Query WhereIn(const FieldPath& field, std::vector<FieldValue> values) const;
    Query WhereLessThan(const std::string& field, const FieldValue& value) const;
    Query WhereLessThan(const FieldPath& field, const FieldValue& value) const;
    Query WhereLessThanOrEqualTo(const std::string& field, const FieldValue& value) const;
    Query WhereLessThanOrEqualTo(const FieldPath& field, const FieldValue& value) const;
    Query WhereGreaterThan(const std::string& field, const FieldValue& value) const;
    Query WhereGreaterThan(const FieldPath& field, const FieldValue& value) const;
    Query WhereGreaterThanOrEqualTo(const std::string& field, const FieldValue& value) const;
    Query WhereGreaterThanOrEqualTo(const FieldPath& field, const FieldValue& value) const;
    Query WhereArrayContains(const std::string& field, const FieldValue& value) const;
    Query WhereArrayContains(const FieldPath& field, const FieldValue& value) const;

    // Order, limit, cursor ----------------------------------------------------------------------------------
    // Must come before StartAfter (an order added after a cursor is a misuse).
    Query OrderBy(const std::string& field, Direction direction = Direction::Ascending) const;
    Query OrderBy(const FieldPath& field, Direction direction = Direction::Ascending) const;
    // At most `limit` documents, the first ones in the query's order; `limit` must be positive.
    Query Limit(std::int32_t limit) const;
    // Starts after this document's position in the query's order (the full order, document id included),
    // so paging with the last document of a page never repeats or skips one. The snapshot must exist and
    // hold every ordered field.
    Query StartAfter(const DocumentSnapshot& snapshot) const;
    // Starts after the position given by values for the first fields of the query's order (as many values
    // as ordered fields at most, the document id counting as the last field, given as an id string).
    // Documents equal to the values on those fields are skipped too.
    Query StartAfter(std::vector<FieldValue> values) const;

    // Running -----------------------------------------------------------------------------------------------
    // Runs the query. The task ends on the main thread with the matching documents in the query's order, or
    // faults with FirestoreException.
    Platform::Tasks::Task<QuerySnapshot> Get(Source source = Source::Default) const;

    friend bool operator==(const Query& a, const Query& b) { return a.core == b.core && a.shape == b.shape; }

protected:
    Query(std::shared_ptr<Internal::FirestoreCore> core, std::shared_ptr<const Internal::QueryShape> shape);

    std::shared_ptr<Internal::FirestoreCore> core;
    std::shared_ptr<const Internal::QueryShape> shape;

private:
    friend class Internal::FirestoreCore;
    Query With(std::shared_ptr<Internal::QueryShape> changed) const;
    std::shared_ptr<Internal::QueryShape> CopyShape() const;
};

} // namespace Platform::Firebase::Firestore
