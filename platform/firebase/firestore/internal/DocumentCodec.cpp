#include "platform/firebase/firestore/internal/DocumentCodec.h"

#include "platform/firebase/firestore/FirestoreException.h"

#include <cstdint>
#include <cstring>

namespace Platform::Firebase::Firestore::Internal {

namespace {

constexpr unsigned char kFormatVersion = 1;
// Deeper nesting than the cloud allows (20 levels) is damage, not data; the bound keeps decoding's recursion
// small.
constexpr int kMaxDepth = 100;

enum Tag : unsigned char {
    TagNull = 0,
    TagFalse = 1,
    TagTrue = 2,
    TagInteger = 3,
    TagDouble = 4,
    TagTimestamp = 5,
    TagString = 6,
    TagArray = 7,
    TagMap = 8,
};

[[noreturn]] void invalid(const std::string& message) { throw FirestoreException(ErrorCode::InvalidArgument, message); }
[[noreturn]] void damaged()
{
    throw FirestoreException(ErrorCode::DataLoss, "Firestore: a stored document is damaged");
}

std::string childName(const std::string& where, const std::string& key)
{
    return where.empty() ? key : where + "." + key;
}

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
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}
std::int64_t unzigzag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

void encodeMap(std::string& out, const MapFieldValue& map, const std::string& where);

void encodeValue(std::string& out, const FieldValue& value, const std::string& where, bool insideArray)
{
    switch (value.GetType()) {
    case FieldValue::Type::Invalid:
        invalid("Firestore: field '" + where + "' holds an invalid value");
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
        for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xff);
        return;
    }
    case FieldValue::Type::Timestamp: {
        auto ts = value.TimestampValue();
        if (!ts.IsInCloudRange())
            invalid("Firestore: field '" + where + "' holds a timestamp outside the supported range");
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
        if (insideArray) invalid("Firestore: field '" + where + "' holds an array directly inside an array");
        auto& elements = value.ArrayValue();
        out += static_cast<char>(TagArray);
        putVarint(out, elements.size());
        for (auto& element : elements) encodeValue(out, element, where, true);
        return;
    }
    case FieldValue::Type::Map:
        out += static_cast<char>(TagMap);
        encodeMap(out, value.MapValue(), where);
        return;
    }
}

void encodeMap(std::string& out, const MapFieldValue& map, const std::string& where)
{
    putVarint(out, map.size());
    for (auto& [key, value] : map) {
        if (key.empty()) invalid("Firestore: a field name inside '" + where + "' is empty");
        putVarint(out, key.size());
        out += key;
        encodeValue(out, value, childName(where, key), false);
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes)
        : bytes(bytes)
    {
    }

    bool AtEnd() const { return position == bytes.size(); }

    unsigned char Byte()
    {
        if (position >= bytes.size()) damaged();
        return static_cast<unsigned char>(bytes[position++]);
    }

    std::uint64_t Varint()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            unsigned char b = Byte();
            // The tenth byte holds only the top bit; anything more is a value wider than 64 bits.
            if (shift == 63 && (b & 0x7e) != 0) damaged();
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return value;
        }
        damaged();
    }

    std::string_view Take(std::uint64_t count)
    {
        if (count > bytes.size() - position) damaged();
        auto out = bytes.substr(position, count);
        position += count;
        return out;
    }

    // A count of items that each take at least one byte, so a damaged count cannot ask for a huge reserve.
    std::uint64_t Count()
    {
        std::uint64_t count = Varint();
        if (count > bytes.size() - position) damaged();
        return count;
    }

private:
    std::string_view bytes;
    std::size_t position { 0 };
};

MapFieldValue decodeMap(Reader& reader, int depth);

FieldValue decodeValue(Reader& reader, int depth)
{
    if (depth > kMaxDepth) damaged();
    switch (reader.Byte()) {
    case TagNull:
        return FieldValue::Null();
    case TagFalse:
        return FieldValue::Boolean(false);
    case TagTrue:
        return FieldValue::Boolean(true);
    case TagInteger:
        return FieldValue::Integer(unzigzag(reader.Varint()));
    case TagDouble: {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(reader.Byte()) << (8 * i);
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return FieldValue::Double(d);
    }
    case TagTimestamp: {
        // Encoding writes only timestamps in the cloud's range; any other count is damage, and checking it
        // first keeps the conversion to seconds from overflowing.
        constexpr std::int64_t kMinMicros = Timestamp::kMinSeconds * 1'000'000;
        constexpr std::int64_t kMaxMicros = Timestamp::kMaxSeconds * 1'000'000 + 999'999;
        std::int64_t micros = unzigzag(reader.Varint());
        if (micros < kMinMicros || micros > kMaxMicros) damaged();
        return FieldValue::Timestamp(Timestamp::FromMicroseconds(micros));
    }
    case TagString: {
        auto size = reader.Varint();
        return FieldValue::String(std::string(reader.Take(size)));
    }
    case TagArray: {
        auto count = reader.Count();
        std::vector<FieldValue> elements;
        elements.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) elements.push_back(decodeValue(reader, depth + 1));
        return FieldValue::Array(std::move(elements));
    }
    case TagMap:
        return FieldValue::Map(decodeMap(reader, depth + 1));
    default:
        damaged();
    }
}

MapFieldValue decodeMap(Reader& reader, int depth)
{
    if (depth > kMaxDepth) damaged();
    auto count = reader.Count();
    MapFieldValue map;
    for (std::uint64_t i = 0; i < count; ++i) {
        auto keySize = reader.Varint();
        std::string key(reader.Take(keySize));
        map.insert_or_assign(std::move(key), decodeValue(reader, depth + 1));
    }
    return map;
}

} // namespace

std::string EncodeFields(const MapFieldValue& fields)
{
    std::string out;
    out.reserve(64);
    out += static_cast<char>(kFormatVersion);
    encodeMap(out, fields, "");
    return out;
}

MapFieldValue DecodeFields(std::string_view bytes)
{
    Reader reader(bytes);
    if (reader.Byte() != kFormatVersion) damaged();
    auto fields = decodeMap(reader, 0);
    if (!reader.AtEnd()) damaged();
    return fields;
}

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
    default:
        return value;
    }
}

} // namespace Platform::Firebase::Firestore::Internal
