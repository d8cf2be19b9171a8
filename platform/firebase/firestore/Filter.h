#pragma once

// A condition on a document, for Query::Where. Field filters compare one field with a value; And and Or
// combine filters. Filters are immutable values, cheap to copy.
//
// Semantics, as in the cloud:
// - Type-strict: a filter only matches a field of the value's type. Integers and doubles are one type and
//   compare by value (1 == 1.0); a string never equals a number; a timestamp only compares with
//   timestamps.
// - A document that lacks the field never matches a field filter (not even a "less than").
// - EqualTo(field, null) matches a stored null. Range filters (LessThan... GreaterThanOrEqualTo) reject a
//   null or NaN value: the query fails with InvalidArgument.
// - ArrayContains matches a field holding an array with an element equal to the value.
// - On FieldPath::DocumentId() ("__name__") the value is a document id as a string; ids compare as text.
//
// Limits, checked when the query runs (InvalidArgument): In takes 1 to 30 values (kMaxInValues); the whole
// filter, written as an OR of ANDs, may have at most 30 terms (kMaxDisjunctions): an In of n values counts
// n, an And multiplies, an Or adds.

#include "platform/firebase/firestore/FieldPath.h"
#include "platform/firebase/firestore/FieldValue.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Firebase::Firestore {

namespace Internal {
struct FilterNode;
}

class Filter {
public:
    static constexpr int kMaxInValues = 30;
    static constexpr int kMaxDisjunctions = 30;

    enum class Operator { Equal, In, LessThan, LessThanOrEqual, GreaterThan, GreaterThanOrEqual, ArrayContains };

    // An empty filter; Where ignores it.
    Filter() = default;

    // Field filters -----------------------------------------------------------------------------------------
    static Filter EqualTo(const std::string& field, FieldValue value);
    static Filter EqualTo(const FieldPath& field, FieldValue value);
    static Filter In(const std::string& field, std::vector<FieldValue> values);
    static Filter In(const FieldPath& field, std::vector<FieldValue> values);
    static Filter LessThan(const std::string& field, FieldValue value);
    static Filter LessThan(const FieldPath& field, FieldValue value);
    static Filter LessThanOrEqualTo(const std::string& field, FieldValue value);
    static Filter LessThanOrEqualTo(const FieldPath& field, FieldValue value);
    static Filter GreaterThan(const std::string& field, FieldValue value);
    static Filter GreaterThan(const FieldPath& field, FieldValue value);
    static Filter GreaterThanOrEqualTo(const std::string& field, FieldValue value);
    static Filter GreaterThanOrEqualTo(const FieldPath& field, FieldValue value);
    static Filter ArrayContains(const std::string& field, FieldValue value);
    static Filter ArrayContains(const FieldPath& field, FieldValue value);

    // Composites. Empty filters among the parts are skipped; a composite of one part is that part; a
    // composite of none is empty. ------------------------------------------------------------------------------
    static Filter And(std::vector<Filter> filters);
    static Filter Or(std::vector<Filter> filters);
    static Filter And(std::initializer_list<Filter> filters) { return And(std::vector<Filter>(filters)); }
    static Filter Or(std::initializer_list<Filter> filters) { return Or(std::vector<Filter>(filters)); }

    bool IsEmpty() const { return !node; }

private:
    friend class Query;
    static Filter Field(const FieldPath& field, Operator op, FieldValue value, std::vector<FieldValue> values);
    static Filter FromText(const std::string& field, Operator op, FieldValue value, std::vector<FieldValue> values);
    static Filter Composite(bool isAnd, std::vector<Filter> filters);

    std::shared_ptr<const Internal::FilterNode> node;
};

} // namespace Platform::Firebase::Firestore
