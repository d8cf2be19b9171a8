#include "platform/firebase/firestore/internal/DocumentData.h"

#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"

#include <cstring>
#include <limits>

namespace Platform::Firebase::Firestore::Internal {

namespace {

using namespace StoredForm;
using Node = DocumentData::Node;

[[noreturn]] void damaged(const char* what)
{
    throw FirestoreException(ErrorCode::DataLoss, std::string("Firestore: a stored document is damaged (") + what + ")");
}

// The instants the cloud keeps, in microseconds: a stored timestamp outside them was never written by us.
constexpr std::int64_t kMinMicros = Timestamp::kMinSeconds * 1'000'000;
constexpr std::int64_t kMaxMicros = Timestamp::kMaxSeconds * 1'000'000 + 999'999;

class Reader {
public:
    explicit Reader(std::string_view bytes)
        : bytes(bytes)
    {
    }

    bool AtEnd() const { return position == bytes.size(); }
    std::uint32_t Position() const { return static_cast<std::uint32_t>(position); }

    unsigned char Byte()
    {
        if (position >= bytes.size()) damaged("it ends early");
        return static_cast<unsigned char>(bytes[position++]);
    }

    // At most ten bytes, and the tenth may only carry the 64th bit: anything longer does not fit.
    std::uint64_t Varint()
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            unsigned char b = Byte();
            if (shift == 63 && (b & 0x7e) != 0) damaged("a number does not fit 64 bits");
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return value;
        }
        damaged("a number does not fit 64 bits");
    }

    std::int64_t Signed()
    {
        std::uint64_t value = Varint();
        return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
    }

    // A length of bytes that follow; the bytes must be there.
    std::uint32_t Length()
    {
        std::uint64_t length = Varint();
        if (length > bytes.size() - position) damaged("a length runs past the end");
        return static_cast<std::uint32_t>(length);
    }

    void Skip(std::uint32_t count) { position += count; }

    // A count of items that each take at least one byte, so a damaged count cannot ask for a huge reserve.
    std::uint32_t Count()
    {
        std::uint64_t count = Varint();
        if (count > bytes.size() - position) damaged("a count runs past the end");
        return static_cast<std::uint32_t>(count);
    }

    std::string_view View(std::uint32_t offset, std::uint32_t size) const { return bytes.substr(offset, size); }

private:
    std::string_view bytes;
    std::size_t position { 0 };
};

class Decoder {
public:
    Decoder(std::string_view bytes, std::vector<Node>& nodes)
        : reader(bytes)
        , nodes(nodes)
    {
    }

    void Document()
    {
        if (reader.Byte() != kFormatVersion) damaged("unknown format version");
        nodes.push_back({});
        Map(0, 0);
        if (!reader.AtEnd()) damaged("bytes follow the fields");
    }

private:
    void Map(std::uint32_t index, int depth)
    {
        if (depth > kMaxDepth) damaged("nested too deeply");
        std::uint32_t count = reader.Count();
        std::string_view previous;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t keySize = reader.Length();
            std::uint32_t keyOffset = reader.Position();
            reader.Skip(keySize);
            std::string_view key = reader.View(keyOffset, keySize);
            // Keys were written in ascending order, each once, and never empty.
            if (key.empty()) damaged("an empty field name");
            if (i > 0 && !(previous < key)) damaged("field names out of order");
            previous = key;
            auto child = static_cast<std::uint32_t>(nodes.size());
            nodes.push_back({});
            nodes[child].keyOffset = keyOffset;
            nodes[child].keySize = keySize;
            Value(child, depth + 1, false);
        }
        Node& node = nodes[index];
        node.type = FieldValue::Type::Map;
        node.count = count;
        node.end = static_cast<std::uint32_t>(nodes.size());
    }

    void Value(std::uint32_t index, int depth, bool insideArray)
    {
        if (depth > kMaxDepth) damaged("nested too deeply");
        unsigned char tag = reader.Byte();
        switch (tag) {
        case TagNull:
            Scalar(index, FieldValue::Type::Null);
            return;
        case TagFalse:
        case TagTrue:
            Scalar(index, FieldValue::Type::Boolean).integer = tag == TagTrue;
            return;
        case TagInteger:
            Scalar(index, FieldValue::Type::Integer).integer = reader.Signed();
            return;
        case TagDouble: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(reader.Byte()) << (8 * i);
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            Scalar(index, FieldValue::Type::Double).number = d;
            return;
        }
        case TagTimestamp: {
            std::int64_t micros = reader.Signed();
            if (micros < kMinMicros || micros > kMaxMicros) damaged("a timestamp outside the supported range");
            Scalar(index, FieldValue::Type::Timestamp).integer = micros;
            return;
        }
        case TagString: {
            std::uint32_t size = reader.Length();
            Node& node = Scalar(index, FieldValue::Type::String);
            node.integer = reader.Position();
            node.count = size;
            reader.Skip(size);
            return;
        }
        case TagArray: {
            if (insideArray) damaged("an array directly inside an array");
            std::uint32_t count = reader.Count();
            for (std::uint32_t i = 0; i < count; ++i) {
                auto child = static_cast<std::uint32_t>(nodes.size());
                nodes.push_back({});
                Value(child, depth + 1, true);
            }
            Node& node = nodes[index];
            node.type = FieldValue::Type::Array;
            node.count = count;
            node.end = static_cast<std::uint32_t>(nodes.size());
            return;
        }
        case TagMap:
            Map(index, depth + 1);
            return;
        default:
            damaged("an unknown value tag");
        }
    }

    Node& Scalar(std::uint32_t index, FieldValue::Type type)
    {
        Node& node = nodes[index];
        node.type = type;
        node.end = index + 1;
        return node;
    }

    Reader reader;
    std::vector<Node>& nodes;
};

} // namespace

std::shared_ptr<const DocumentData> DocumentData::Decode(std::string bytes)
{
    // Offsets are 32-bit; a stored document is far smaller (the cloud's limit is 1 MiB).
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max() / 2) damaged("it is too large");
    std::shared_ptr<DocumentData> data(new DocumentData());
    data->bytes = std::move(bytes);
    // Most values take a few bytes; this reserve is usually enough and never far too much.
    data->nodes.reserve(data->bytes.size() / 6 + 4);
    Decoder(data->bytes, data->nodes).Document();
    return data;
}

std::shared_ptr<const DocumentData> DocumentData::FromFields(const MapFieldValue& fields)
{
    return Decode(EncodeFields(fields));
}

const MapFieldValue& DocumentData::Fields() const
{
    std::call_once(built, [this] { fields = BuildMap(0); });
    return fields;
}

MapFieldValue DocumentData::CopyFields() const { return BuildMap(0); }

MapFieldValue DocumentData::BuildMap(std::uint32_t index) const
{
    MapFieldValue map;
    const Node& node = nodes[index];
    for (std::uint32_t child = index + 1; child < node.end; child = nodes[child].end) {
        const Node& entry = nodes[child];
        // Keys come in ascending order, so every entry goes at the end without a search.
        map.emplace_hint(map.end(), std::piecewise_construct,
            std::forward_as_tuple(bytes.data() + entry.keyOffset, entry.keySize), std::forward_as_tuple(Build(child)));
    }
    return map;
}

FieldValue DocumentData::Build(std::uint32_t index) const
{
    const Node& node = nodes[index];
    switch (node.type) {
    case FieldValue::Type::Invalid:
        return {};
    case FieldValue::Type::Null:
        return FieldValue::Null();
    case FieldValue::Type::Boolean:
        return FieldValue::Boolean(node.integer != 0);
    case FieldValue::Type::Integer:
        return FieldValue::Integer(node.integer);
    case FieldValue::Type::Double:
        return FieldValue::Double(node.number);
    case FieldValue::Type::Timestamp:
        return FieldValue::Timestamp(Timestamp::FromMicroseconds(node.integer));
    case FieldValue::Type::String:
        return FieldValue::String(std::string(bytes.data() + node.integer, node.count));
    case FieldValue::Type::Array: {
        std::vector<FieldValue> elements;
        elements.reserve(node.count);
        for (std::uint32_t child = index + 1; child < node.end; child = nodes[child].end)
            elements.push_back(Build(child));
        return FieldValue::Array(std::move(elements));
    }
    case FieldValue::Type::Map:
        return FieldValue::Map(BuildMap(index));
    }
    return {};
}

} // namespace Platform::Firebase::Firestore::Internal

// FieldView reads the nodes directly.
namespace Platform::Firebase::Firestore {

using Internal::DocumentData;

FieldValue::Type FieldView::GetType() const { return data ? data->At(node).type : FieldValue::Type::Invalid; }

bool FieldView::BooleanValue() const { return IsBoolean() && data->At(node).integer != 0; }

std::int64_t FieldView::IntegerValue() const { return IsInteger() ? data->At(node).integer : 0; }

double FieldView::DoubleValue() const
{
    if (IsDouble()) return data->At(node).number;
    if (IsInteger()) return static_cast<double>(data->At(node).integer);
    return 0;
}

Timestamp FieldView::TimestampValue() const
{
    return IsTimestamp() ? Timestamp::FromMicroseconds(data->At(node).integer) : Timestamp();
}

std::string_view FieldView::StringValue() const
{
    if (!IsString()) return {};
    const auto& n = data->At(node);
    return data->Text(static_cast<std::uint32_t>(n.integer), n.count);
}

FieldView::Range<FieldView> FieldView::ArrayValue() const
{
    if (!IsArray()) return {};
    const auto& n = data->At(node);
    return Range<FieldView>(data, node + 1, n.end, n.count);
}

FieldView::Range<FieldView::Entry> FieldView::MapValue() const
{
    if (!IsMap()) return {};
    const auto& n = data->At(node);
    return Range<Entry>(data, node + 1, n.end, n.count);
}

FieldView FieldView::Get(std::string_view key) const
{
    if (!IsMap()) return {};
    const auto& n = data->At(node);
    for (std::uint32_t child = node + 1; child < n.end; child = data->At(child).end) {
        const auto& entry = data->At(child);
        if (data->Text(entry.keyOffset, entry.keySize) == key) return FieldView(data, child);
    }
    return {};
}

FieldView FieldView::Get(const FieldPath& path) const
{
    if (path.IsDocumentId() || !path.IsValid()) return {};
    FieldView level = *this;
    for (auto& segment : path.Segments()) {
        level = level.Get(segment);
        if (!level.IsValid()) return {};
    }
    return level;
}

FieldValue FieldView::ToFieldValue() const { return data ? data->Build(node) : FieldValue(); }

std::string_view FieldView::Key() const
{
    const auto& n = data->At(node);
    return data->Text(n.keyOffset, n.keySize);
}

std::uint32_t FieldView::After(const DocumentData* data, std::uint32_t node) { return data->At(node).end; }

} // namespace Platform::Firebase::Firestore
