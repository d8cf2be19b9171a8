/*
 * Puts field values of any type into one order and finds a value by its path through nested maps.
 * Compare ranks both sides by TypeOrder first, so only values of equal rank reach a typed helper.
 * Arrays and maps call back into Compare for their contents, so the same order holds at every
 * depth. Comparisons yield -1, 0 or 1, and no state is kept between calls.
 */
#include "platform/firebase/firestore/internal/ValueOrder.h"

#include <cmath>
#include <cstdint>

namespace Platform::Firebase::Firestore::Internal {

namespace {

template <class T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// An integer against a double, exactly: converting the integer to double would round above 2^53.
int compareIntegerDouble(std::int64_t i, double d)
{
    // NaN sorts below every number. This and the two range checks must precede the cast, which is
    // undefined for NaN or values outside int64.
    if (std::isnan(d)) return 1;
    if (d >= 9223372036854775808.0) return -1;
    if (d < -9223372036854775808.0) return 1;
    double whole = std::trunc(d);
    auto t = static_cast<std::int64_t>(whole);
    if (i != t) return i < t ? -1 : 1;
    // The whole parts are equal here, so the fraction decides: 3 against 3.5 leaves 0.5 and gives
    // -1, while -3 against -3.5 leaves -0.5 and gives 1.
    double fraction = d - whole;
    return fraction > 0 ? -1 : (fraction < 0 ? 1 : 0);
}

int compareDoubles(double a, double b)
{
    bool nanA = std::isnan(a);
    bool nanB = std::isnan(b);
    // Without this, threeWay would call NaN equal to every number, since both of its tests are
    // false.
    if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? -1 : 1);
    return threeWay(a, b);
}

int compareNumbers(const FieldValue& a, const FieldValue& b)
{
    if (a.IsInteger() && b.IsInteger()) return threeWay(a.IntegerValue(), b.IntegerValue());
    if (a.IsInteger()) return compareIntegerDouble(a.IntegerValue(), b.DoubleValue());
    if (b.IsInteger()) return -compareIntegerDouble(b.IntegerValue(), a.DoubleValue());
    return compareDoubles(a.DoubleValue(), b.DoubleValue());
}

int compareArrays(const std::vector<FieldValue>& a, const std::vector<FieldValue>& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (int c = Compare(a[i], b[i])) return c;
    // With a shared prefix the shorter array comes first: [1, 2] before [1, 2, 0].
    return threeWay(a.size(), b.size());
}

int compareMaps(const MapFieldValue& a, const MapFieldValue& b)
{
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
        // A differing key decides before its value is looked at.
        if (int c = ia->first.compare(ib->first)) return c < 0 ? -1 : 1;
        if (int c = Compare(ia->second, ib->second)) return c;
    }
    return threeWay(a.size(), b.size());
}

} // namespace

int TypeOrder(const FieldValue& value)
{
    switch (value.GetType()) {
    case FieldValue::Type::Invalid:
        return -1;
    case FieldValue::Type::Null:
        return 0;
    case FieldValue::Type::Boolean:
        return 1;
    case FieldValue::Type::Integer:
    case FieldValue::Type::Double:
        // Integers and doubles share a rank, so 1 and 1.0 compare equal.
        return 2;
    case FieldValue::Type::Timestamp:
        return 3;
    case FieldValue::Type::String:
        return 4;
    case FieldValue::Type::Array:
        return 5;
    case FieldValue::Type::Map:
        return 6;
    }
    return -1;
}

int Compare(const FieldValue& a, const FieldValue& b)
{
    int typeA = TypeOrder(a);
    int typeB = TypeOrder(b);
    if (typeA != typeB) return typeA < typeB ? -1 : 1;
    switch (typeA) {
    case 1:
        return threeWay(a.BooleanValue(), b.BooleanValue());
    case 2:
        return compareNumbers(a, b);
    case 3:
        return threeWay(a.TimestampValue(), b.TimestampValue());
    case 4: {
        int c = a.StringValue().compare(b.StringValue());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case 5:
        return compareArrays(a.ArrayValue(), b.ArrayValue());
    case 6:
        return compareMaps(a.MapValue(), b.MapValue());
    default:
        return 0;
    }
}

bool QueryEquals(const FieldValue& a, const FieldValue& b)
{
    // The rank check keeps Invalid from equalling itself, though Compare returns 0 for that pair.
    // Null equals null and NaN equals NaN.
    return TypeOrder(a) >= 0 && TypeOrder(a) == TypeOrder(b) && Compare(a, b) == 0;
}

bool IsNaN(const FieldValue& value) { return value.IsDouble() && std::isnan(value.DoubleValue()); }

const FieldValue* Lookup(const MapFieldValue& fields, const FieldPath& path)
{
    const MapFieldValue* level = &fields;
    const FieldValue* found = nullptr;
    for (auto& segment : path.Segments()) {
        if (!level) return nullptr;
        auto it = level->find(segment);
        if (it == level->end()) return nullptr;
        found = &it->second;
        // A non-map may only end the path; a further segment then returns null. The result points
        // into `fields`, so it lasts no longer than that map's entry.
        level = found->IsMap() ? &found->MapValue() : nullptr;
    }
    return found;
}

} // namespace Platform::Firebase::Firestore::Internal
