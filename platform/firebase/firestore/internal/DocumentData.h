#pragma once

// A stored document's fields in the compact form the database thread decodes them into: the stored bytes
// (DocumentCodec's form) and one table of nodes, one per value, in the order of the bytes. Scalars are
// decoded into their node; strings and keys stay in the bytes and are read as views. A container's
// children follow it, each followed by its own subtree; a node knows where its subtree ends, so a view
// steps from one sibling to the next without reading the values in between.
//
// Decoding checks every tag, length, count, key order, integer and timestamp, and throws DataLoss for
// damaged bytes, so a view never meets damage later. Building it costs two allocations per document,
// whatever the document holds; the FieldValue map of the fields is built on first use (Fields) and kept.
//
// Immutable once made, except for that kept map, which is built under a once-flag: safe to share
// between threads.

#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/FieldView.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

class DocumentData {
public:
    struct Node {
        FieldValue::Type type { FieldValue::Type::Invalid };
        // The key of a map entry, in the bytes (empty for the root and for array elements).
        std::uint32_t keyOffset { 0 };
        std::uint32_t keySize { 0 };
        // One past the last node of this value's subtree.
        std::uint32_t end { 0 };
        // Children of an array or map; bytes of a string.
        std::uint32_t count { 0 };
        // Integer, boolean (0 or 1), timestamp in microseconds, or a string's offset in the bytes.
        std::int64_t integer { 0 };
        double number { 0 };
    };

    // Decodes stored bytes; throws FirestoreException(DataLoss) when they are damaged.
    static std::shared_ptr<const DocumentData> Decode(std::string bytes);
    // The compact form of fields given as values (encoded, then decoded; InvalidArgument as EncodeFields).
    static std::shared_ptr<const DocumentData> FromFields(const MapFieldValue& fields);

    FieldView Root() const { return FieldView(this, 0); }
    // The fields as FieldValues, built on the first call.
    const MapFieldValue& Fields() const;
    // The fields as FieldValues, newly built (for a caller that changes them).
    MapFieldValue CopyFields() const;
    const std::string& Bytes() const { return bytes; }

    const Node& At(std::uint32_t index) const { return nodes[index]; }
    std::string_view Text(std::uint32_t offset, std::uint32_t size) const
    {
        return std::string_view(bytes).substr(offset, size);
    }
    FieldValue Build(std::uint32_t index) const;

private:
    DocumentData() = default;
    MapFieldValue BuildMap(std::uint32_t index) const;

    std::string bytes;
    std::vector<Node> nodes;
    mutable std::once_flag built;
    mutable MapFieldValue fields;
};

} // namespace Platform::Firebase::Firestore::Internal
