#pragma once

// The exact meaning of a query over documents held in memory: whether a document matches the filters, the
// query's full order, the cursor's position and the sort. The SQLite store uses its index only to find
// candidates and decides every match here, so both always agree with the cloud's rules.

#include "platform/firebase/firestore/internal/QueryShape.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

// Whether the document (id and fields, as a view of its root map) satisfies the filter / every filter of
// the query. Only the values the filters name are built.
bool Matches(const FilterNode& filter, const std::string& id, FieldView fields);
bool MatchesAll(const QueryShape& shape, const std::string& id, FieldView fields);

// The explicit order, then the range-filtered fields not ordered explicitly (by path), then the document
// id; the implicit parts take the direction of the last explicit order.
std::vector<OrderByField> NormalizedOrder(const QueryShape& shape);

// The document's values for the order's fields (the id as a string for "__name__"), or nothing when it
// lacks one of them.
std::optional<std::vector<FieldValue>> OrderKey(
    const std::vector<OrderByField>& order, const std::string& id, FieldView fields);
// Whether the document has every field of the order (what OrderKey needs), without building the key.
bool HasOrderFields(const std::vector<OrderByField>& order, FieldView fields);
// Compares two keys of the same order, honouring each field's direction.
int CompareKeys(
    const std::vector<OrderByField>& order, const std::vector<FieldValue>& a, const std::vector<FieldValue>& b);
// Whether a key lies strictly after the cursor, comparing only the cursor's fields.
bool IsAfterCursor(
    const std::vector<OrderByField>& order, const std::vector<FieldValue>& key, const std::vector<FieldValue>& cursor);

// Checks the query as a whole and turns its cursor into values for the full order.
std::variant<PreparedQuery, Failure> Prepare(std::shared_ptr<const QueryShape> shape);

// Terms of the filter written as an OR of ANDs.
long long DisjunctionCount(const FilterNode& filter);

} // namespace Platform::Firebase::Firestore::Internal
