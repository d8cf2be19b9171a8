#pragma once

// A stored document's fields in the compact form the database thread decodes them into: the stored bytes
// (DocumentCodec's form) and one table of nodes, one per value, in the order of the bytes. Scalars are
// decoded into their node; strings and keys stay in the bytes and are read as views. A container's
// children follow it, each followed by its own subtree; a node knows where its subtree ends, so a view
// steps from one sibling to the next without reading the values in between.
//
// Decoding checks every tag, length, count, key order, integer and timestamp, and throws DataLoss for
// damaged bytes, so a view never meets damage later. Building it costs one allocation per document,
// whatever the document holds: the object, its nodes and its bytes share one block of just the size they
// need. The FieldValue map of the fields is built on first use (Fields) and kept.
//
// Immutable once made, except for that kept map, which is built under a once-flag: safe to share
// between threads.

#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/FieldView.h"
#include "platform/firebase/firestore/internal/DocumentNodes.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

class DocumentData : public DocumentNodes {
    // Lets Decode make the object (with std::allocate_shared) and no one else.
    struct Made {
        explicit Made() = default;
    };

public:
    using Node = DocumentNode;

    // Decodes stored bytes (copied); throws FirestoreException(DataLoss) when they are damaged.
    static std::shared_ptr<const DocumentData> Decode(std::string_view bytes);
    // The compact form of fields given as values (encoded, then decoded; InvalidArgument as EncodeFields).
    static std::shared_ptr<const DocumentData> FromFields(const MapFieldValue& fields);

    explicit DocumentData(Made) { }
    DocumentData(const DocumentData&) = delete;
    DocumentData& operator=(const DocumentData&) = delete;

    FieldView Root() const { return FieldView(this, 0); }
    // The fields as FieldValues, built on the first call.
    const MapFieldValue& Fields() const;
    // The fields as FieldValues, newly built (for a caller that changes them).
    MapFieldValue CopyFields() const;
    std::string_view Bytes() const { return bytes; }

    FieldValue Build(std::uint32_t index) const;

private:
    MapFieldValue BuildMap(std::uint32_t index) const;

    // The nodes and the bytes (DocumentNodes) sit in the same allocation as this object and its control
    // block, behind them, so a document is one allocation read front to back.

    mutable std::once_flag built;
    mutable MapFieldValue fields;
};

} // namespace Platform::Firebase::Firestore::Internal
