#pragma once

// The node table of a decoded document (DocumentData), on its own so that FieldView can read it inline:
// one node per value, in the order of the stored bytes, each container followed by its children.

#include "platform/firebase/firestore/FieldValue.h"

#include <cstdint>
#include <string_view>

namespace Platform::Firebase::Firestore::Internal {

struct DocumentNode {
    // The key of a map entry, in the bytes (empty for the root and for array elements).
    std::uint32_t keyOffset { 0 };
    std::uint32_t keySize { 0 };
    // One past the last node of this value's subtree.
    std::uint32_t end { 0 };
    FieldValue::Type type { FieldValue::Type::Invalid };
    // The value: which member holds it follows from the type.
    union {
        // Integer, boolean (0 or 1), timestamp in microseconds.
        std::int64_t integer;
        double number;
        // A string's place in the bytes.
        struct {
            std::uint32_t offset;
            std::uint32_t size;
        } text;
        // Children of an array or map.
        std::uint32_t count;
    } value { .integer = 0 };
};

class DocumentNodes {
public:
    const DocumentNode& At(std::uint32_t index) const { return nodes[index]; }
    std::string_view Text(std::uint32_t offset, std::uint32_t size) const { return bytes.substr(offset, size); }

protected:
    DocumentNodes() = default;
    ~DocumentNodes() = default;

    const DocumentNode* nodes { nullptr };
    std::string_view bytes;
};

} // namespace Platform::Firebase::Firestore::Internal
