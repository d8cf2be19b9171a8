#pragma once

// The immutable description behind a Query handle, and the pieces of a write, as the backends see them.
// Plain data: safe to hand to the database thread.

#include "platform/firebase/firestore/FieldPath.h"
#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/Filter.h"
#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/Query.h"
#include "platform/firebase/firestore/internal/DocumentData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

struct Failure {
    ErrorCode code { ErrorCode::Unknown };
    std::string message;
};

struct FilterNode {
    enum class Kind { Field, And, Or };
    Kind kind { Kind::Field };
    // Field filters.
    FieldPath field;
    Filter::Operator op { Filter::Operator::Equal };
    FieldValue value;
    std::vector<FieldValue> values;
    // Composites.
    std::vector<std::shared_ptr<const FilterNode>> children;
    // A misuse found when the filter was made (the first one), or empty.
    std::string problem;
};

struct OrderByField {
    FieldPath field;
    Query::Direction direction { Query::Direction::Ascending };
};

struct StartAfterPosition {
    // From a snapshot: its id and fields, turned into values once the query's full order is known.
    bool fromDocument { false };
    bool documentExists { false };
    std::string documentId;
    std::shared_ptr<const DocumentData> documentFields;
    // From values.
    std::vector<FieldValue> values;
};

struct QueryShape {
    std::string collection;
    // Every filter must hold.
    std::vector<std::shared_ptr<const FilterNode>> filters;
    std::vector<OrderByField> orderBy;
    std::optional<std::int32_t> limit;
    std::optional<StartAfterPosition> startAfter;
    // The first misuse of the builders, reported when the query runs.
    std::optional<Failure> problem;
};

// A query ready to run: its full order (ending with the document id) and its cursor as values for the
// first fields of that order.
struct PreparedQuery {
    std::shared_ptr<const QueryShape> shape;
    std::vector<OrderByField> order;
    std::optional<std::vector<FieldValue>> cursor;
};

struct Write {
    enum class Kind { Set, Merge, Update, Delete };
    Kind kind { Kind::Set };
    std::string collection;
    std::string id;
    // Set and Merge.
    MapFieldValue data;
    // Update: field paths and their new values.
    std::vector<std::pair<FieldPath, FieldValue>> updates;
};

// A document as a backend returns it, decoded on the database thread; `fields` is null when the document
// does not exist.
struct StoredDocument {
    std::string id;
    std::shared_ptr<const DocumentData> fields;
};

} // namespace Platform::Firebase::Firestore::Internal
