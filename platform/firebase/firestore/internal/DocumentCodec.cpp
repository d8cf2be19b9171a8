/*
 * Writes a field map as the stored bytes and holds values to the storage rules. Encoding is one
 * recursive walk in which encodeMap and encodeValue call each other and append to a shared string;
 * a broken rule throws, and the partial bytes are dropped with it. Reading back is left to
 * DocumentData, which checks the same layout, so a change to the bytes here needs its match there.
 * NormalizeValue walks values under the same rules but returns a value, so a rule changed in one
 * walk belongs in the other too.
 */
#include "platform/firebase/firestore/internal/DocumentCodec.h"

#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/internal/DocumentData.h"

#include <cstdint>
#include <cstring>

namespace Platform::Firebase::Firestore::Internal {

namespace {

using namespace StoredForm;

[[noreturn]] void invalid(const std::string& message) { throw FirestoreException(ErrorCode::InvalidArgument, message); }
std::string childName(const std::string& where, const std::string& key)
{
    return where.empty() ? key : where + "." + key;
}

// Seven bits go into each byte, lowest group first, and the high bit says that more follow: 300
// becomes 0xAC 0x02. Zero still takes one byte.
void putVarint(std::string& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

std::uint64_t zigzag(std::int64_t value)
{
    // The right shift gives all ones for a negative number, so the xor flips the doubled value: 0,
    // -1, 1, -2 become 0, 1, 2, 3. Small negatives thus stay short as varints.
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// Where a value sits, as the chain of its map keys; the dotted name is only built for a message.
struct Where {
    // Points into the caller's stack frame, so a Where is valid only during the recursion that
    // made it.
    const Where* parent;
    std::string_view key;

    std::string Name() const
    {
        // The root has no parent and an empty key, so no dot leads the name: root, "a", "b" gives
        // "a.b".
        std::string name = parent ? parent->Name() : std::string();
        if (!name.empty() && !key.empty()) name += '.';
        name.append(key);
        return name;
    }
};

void encodeMap(std::string& out, const MapFieldValue& map, const Where& where);

// `insideArray` is true just for the direct elements of an array. A map in between resets it, so
// an array in a map in an array is accepted.
void encodeValue(std::string& out, const FieldValue& value, const Where& where, bool insideArray)
{
    switch (value.GetType()) {
    case FieldValue::Type::Invalid:
        invalid("Firestore: field '" + where.Name() + "' holds an invalid value");
    case FieldValue::Type::Null:
        out += static_cast<char>(TagNull);
        return;
    case FieldValue::Type::Boolean:
        out += static_cast<char>(value.BooleanValue() ? TagTrue : TagFalse);
        return;
    case FieldValue::Type::Integer:
        out += static_cast<char>(TagInteger);
        putVarint(out, zigzag(value.IntegerValue()));
        return;
    case FieldValue::Type::Double: {
        out += static_cast<char>(TagDouble);
        double d = value.DoubleValue();
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        // Shifting fixes the order as low byte first on any host: 1.0 is written as six zero
        // bytes, then 0xF0 0x3F.
        for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
        return;
    }
    case FieldValue::Type::Timestamp: {
        auto ts = value.TimestampValue();
        if (!ts.IsInCloudRange())
            invalid("Firestore: field '" + where.Name() + "' holds a timestamp outside the supported range");
        out += static_cast<char>(TagTimestamp);
        putVarint(out, zigzag(ts.ToMicroseconds()));
        return;
    }
    case FieldValue::Type::String:
        out += static_cast<char>(TagString);
        putVarint(out, value.StringValue().size());
        out += value.StringValue();
        return;
    case FieldValue::Type::Array: {
        if (insideArray) invalid("Firestore: field '" + where.Name() + "' holds an array directly inside an array");
        auto& elements = value.ArrayValue();
        out += static_cast<char>(TagArray);
        putVarint(out, elements.size());
        // Elements share the array's own `where`, so a message names the array field and not the
        // position in it.
        for (auto& element : elements) encodeValue(out, element, where, true);
        return;
    }
    case FieldValue::Type::Map:
        out += static_cast<char>(TagMap);
        encodeMap(out, value.MapValue(), where);
        return;
    }
}

void encodeMap(std::string& out, const MapFieldValue& map, const Where& where)
{
    putVarint(out, map.size());
    // The decoder refuses keys that are not strictly ascending by byte, so this relies on the map
    // iterating in that order.
    for (auto& [key, value] : map) {
        if (key.empty()) invalid("Firestore: a field name inside '" + where.Name() + "' is empty");
        putVarint(out, key.size());
        out += key;
        // The temporary Where lives until this call returns, which covers the whole subtree below
        // it.
        encodeValue(out, value, Where { &where, key }, false);
    }
}

} // namespace

std::string EncodeFields(const MapFieldValue& fields)
{
    std::string out;
    out.reserve(256);
    out += static_cast<char>(kFormatVersion);
    encodeMap(out, fields, Where { nullptr, {} });
    return out;
}

// CopyFields builds a map of its own, so the result outlives the decoded document, which is
// released when this statement ends.
MapFieldValue DecodeFields(std::string_view bytes) { return DocumentData::Decode(std::string(bytes))->CopyFields(); }

FieldValue NormalizeValue(const FieldValue& value, const std::string& where, bool insideArray)
{
    switch (value.GetType()) {
    case FieldValue::Type::Invalid:
        invalid("Firestore: '" + where + "' holds an invalid value");
    case FieldValue::Type::Timestamp: {
        auto ts = value.TimestampValue();
        if (!ts.IsInCloudRange()) invalid("Firestore: '" + where + "' holds a timestamp outside the supported range");
        return FieldValue::Timestamp(ts.TruncatedToMicroseconds());
    }
    case FieldValue::Type::Array: {
        if (insideArray) invalid("Firestore: '" + where + "' holds an array directly inside an array");
        std::vector<FieldValue> elements;
        for (auto& element : value.ArrayValue()) elements.push_back(NormalizeValue(element, where, true));
        return FieldValue::Array(std::move(elements));
    }
    case FieldValue::Type::Map: {
        MapFieldValue map;
        for (auto& [key, element] : value.MapValue()) {
            if (key.empty()) invalid("Firestore: a field name inside '" + where + "' is empty");
            map.emplace(key, NormalizeValue(element, childName(where, key), false));
        }
        return FieldValue::Map(std::move(map));
    }
    // The remaining types have no children and no rule to check, so they come back unchanged.
    default:
        return value;
    }
}

} // namespace Platform::Firebase::Firestore::Internal
