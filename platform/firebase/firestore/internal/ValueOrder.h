#pragma once

// The cloud's comparison of values, shared by filter evaluation and sorting.
//
// Types sort as: null < booleans < numbers < timestamps < strings < arrays < maps. Within numbers,
// integers and doubles compare by value (exactly, also beyond 2^53), NaN first. Strings compare by their
// UTF-8 bytes. Arrays compare element by element, then by length; maps by their sorted entries (key, then
// value), then by size.

#include "platform/firebase/firestore/FieldPath.h"
#include "platform/firebase/firestore/FieldValue.h"

namespace Platform::Firebase::Firestore::Internal {

// 0 null, 1 boolean, 2 number, 3 timestamp, 4 string, 5 array, 6 map; -1 for an invalid value.
int TypeOrder(const FieldValue& value);
// Negative, zero or positive, over the total order above.
int Compare(const FieldValue& a, const FieldValue& b);
// Equality as a query filter sees it: same type (numbers together), and equal by Compare.
bool QueryEquals(const FieldValue& a, const FieldValue& b);
bool IsNaN(const FieldValue& value);
// The field at `path` inside `fields`, or null when some level is missing or not a map.
const FieldValue* Lookup(const MapFieldValue& fields, const FieldPath& path);

} // namespace Platform::Firebase::Firestore::Internal
