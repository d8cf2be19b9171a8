#pragma once

// One value of a document field: null, boolean, 64-bit integer, double, timestamp, string, array or map.
// A default FieldValue is invalid: it is what a snapshot returns for a missing field, and a write that holds
// one fails with InvalidArgument. Values are immutable and cheap to copy (arrays and maps are shared), so
// they may be copied across threads.
//
// Equality here (operator==) is structural: an integer 1 and a double 1.0 differ, and NaN equals NaN.
// Queries compare as the cloud does instead: numbers by value across integer and double, and every other
// type only with its own type.
//
// The cloud's rules for stored values hold on write: an array may not hold an array directly, and map keys
// are non-empty.

#include "platform/firebase/firestore/Timestamp.h"
#include "platform/firebase/firestore/forward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Firebase::Firestore {

class FieldValue {
public:
    // In the cloud's order of types (integers and doubles sort together as numbers).
    enum class Type { Invalid, Null, Boolean, Integer, Double, Timestamp, String, Array, Map };

    // Construction ---------------------------------------------------------------------------------------
    FieldValue() = default;
    static FieldValue Null();
    static FieldValue Boolean(bool value);
    static FieldValue Integer(std::int64_t value);
    static FieldValue Double(double value);
    static FieldValue Timestamp(class Timestamp value);
    static FieldValue String(std::string value);
    static FieldValue Array(std::vector<FieldValue> values);
    static FieldValue Map(MapFieldValue values);

    // Type -----------------------------------------------------------------------------------------------
    Type GetType() const { return static_cast<Type>(data.index()); }
    bool IsValid() const { return GetType() != Type::Invalid; }
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBoolean() const { return GetType() == Type::Boolean; }
    bool IsInteger() const { return GetType() == Type::Integer; }
    bool IsDouble() const { return GetType() == Type::Double; }
    bool IsNumber() const { return IsInteger() || IsDouble(); }
    bool IsTimestamp() const { return GetType() == Type::Timestamp; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsMap() const { return GetType() == Type::Map; }

    // Values. Reading a value of another type logs a warning and gives the neutral value (false, 0, the
    // epoch, an empty text, array or map); check the type first where it can differ. -----------------------
    bool BooleanValue() const;
    std::int64_t IntegerValue() const;
    // Integers convert to double here, so numeric fields read either way.
    double DoubleValue() const;
    class Timestamp TimestampValue() const;
    const std::string& StringValue() const;
    const std::vector<FieldValue>& ArrayValue() const;
    const MapFieldValue& MapValue() const;

    // A readable form for logs and test failures: null, true, 12, 1.5, "text", 2024-05-01T10:30:00Z, [..], {..}.
    std::string ToString() const;

    friend bool operator==(const FieldValue& a, const FieldValue& b);

private:
    using ArrayData = std::shared_ptr<const std::vector<FieldValue>>;
    using MapData = std::shared_ptr<const MapFieldValue>;
    std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, class Timestamp, std::string, ArrayData,
        MapData>
        data;
};

std::string_view FieldValueTypeName(FieldValue::Type type);

} // namespace Platform::Firebase::Firestore
