#include "platform/firebase/firestore/internal/DocumentData.h"

#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"

#include <algorithm>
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
        // Most numbers (lengths, counts, small integers) take one byte.
        if (position < bytes.size() && !(static_cast<unsigned char>(bytes[position]) & 0x80))
            return static_cast<unsigned char>(bytes[position++]);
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

// Whether `a` sorts before `b` byte by byte, as std::string_view's operator< does; keys are short, so a
// loop beats a call to memcmp.
inline bool keyBefore(std::string_view a, std::string_view b)
{
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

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
            if (i > 0 && !keyBefore(previous, key)) damaged("field names out of order");
            previous = key;
            auto child = static_cast<std::uint32_t>(nodes.size());
            nodes.push_back({});
            nodes[child].keyOffset = keyOffset;
            nodes[child].keySize = keySize;
            Value(child, depth + 1, false);
        }
        Node& node = nodes[index];
        node.type = FieldValue::Type::Map;
        node.value.count = count;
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
            Scalar(index, FieldValue::Type::Boolean).value.integer = tag == TagTrue;
            return;
        case TagInteger:
            Scalar(index, FieldValue::Type::Integer).value.integer = reader.Signed();
            return;
        case TagDouble: {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(reader.Byte()) << (8 * i);
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            Scalar(index, FieldValue::Type::Double).value.number = d;
            return;
        }
        case TagTimestamp: {
            std::int64_t micros = reader.Signed();
            if (micros < kMinMicros || micros > kMaxMicros) damaged("a timestamp outside the supported range");
            Scalar(index, FieldValue::Type::Timestamp).value.integer = micros;
            return;
        }
        case TagString: {
            std::uint32_t size = reader.Length();
            Node& node = Scalar(index, FieldValue::Type::String);
            node.value.text = { reader.Position(), size };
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
            node.value.count = count;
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

// Allocates what std::allocate_shared asks for with `extra` bytes behind it, and says where they start: the
// nodes and bytes of a document then live and die with its object and control block.
template <class T>
class TrailingAllocator {
public:
    using value_type = T;

    TrailingAllocator(std::size_t extra, std::byte** trailing)
        : extra(extra)
        , trailing(trailing)
    {
    }
    template <class U>
    TrailingAllocator(const TrailingAllocator<U>& other)
        : extra(other.extra)
        , trailing(other.trailing)
    {
    }

    T* allocate(std::size_t n)
    {
        // The extra bytes start at the next boundary fit for a Node.
        constexpr std::size_t align = alignof(Node);
        std::size_t head = (n * sizeof(T) + align - 1) / align * align;
        auto* memory = static_cast<std::byte*>(::operator new(head + extra));
        *trailing = memory + head;
        return reinterpret_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) noexcept { ::operator delete(memory); }

    template <class U>
    friend bool operator==(const TrailingAllocator& a, const TrailingAllocator<U>& b)
    {
        return a.extra == b.extra && a.trailing == b.trailing;
    }

private:
    template <class U>
    friend class TrailingAllocator;
    std::size_t extra;
    std::byte** trailing;
};

} // namespace

std::shared_ptr<const DocumentData> DocumentData::Decode(std::string_view bytes)
{
    // Offsets are 32-bit; a stored document is far smaller (the cloud's limit is 1 MiB).
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max() / 2) damaged("it is too large");
    // The nodes are counted into a table this thread keeps, then copied behind the object in its one
    // allocation, of the exact size, so a document holds no spare capacity.
    thread_local std::vector<Node> scratch;
    scratch.clear();
    Decoder(bytes, scratch).Document();
    std::size_t nodeBytes = scratch.size() * sizeof(Node);
    std::byte* block = nullptr;
    auto data = std::allocate_shared<DocumentData>(TrailingAllocator<DocumentData>(nodeBytes + bytes.size(), &block), Made {});
    std::memcpy(block, scratch.data(), nodeBytes);
    if (!bytes.empty()) std::memcpy(block + nodeBytes, bytes.data(), bytes.size());
    data->nodes = reinterpret_cast<const Node*>(block);
    data->bytes = std::string_view(reinterpret_cast<const char*>(block + nodeBytes), bytes.size());
    // A huge document's table is not kept for the thread's lifetime.
    constexpr std::size_t kKeptNodes = 4096;
    if (scratch.capacity() > kKeptNodes) std::vector<Node>().swap(scratch);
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
        return FieldValue::Boolean(node.value.integer != 0);
    case FieldValue::Type::Integer:
        return FieldValue::Integer(node.value.integer);
    case FieldValue::Type::Double:
        return FieldValue::Double(node.value.number);
    case FieldValue::Type::Timestamp:
        return FieldValue::Timestamp(Timestamp::FromMicroseconds(node.value.integer));
    case FieldValue::Type::String:
        return FieldValue::String(std::string(Text(node.value.text.offset, node.value.text.size)));
    case FieldValue::Type::Array: {
        std::vector<FieldValue> elements;
        elements.reserve(node.value.count);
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

FieldValue FieldView::ToFieldValue() const
{
    // Every node table is a DocumentData's.
    return data ? static_cast<const DocumentData*>(data)->Build(node) : FieldValue();
}

} // namespace Platform::Firebase::Firestore
