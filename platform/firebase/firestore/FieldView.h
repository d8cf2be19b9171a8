#pragma once

// A read-only view of one value of a document snapshot, read straight from the form the database thread
// decoded the stored document into: no FieldValue, map or array is built, and strings are views of the
// snapshot's own bytes. A view is valid while a snapshot (or a copy of it) that holds the document lives.
//
// The accessors mirror FieldValue's: GetType and the Is... tests, the value getters (a getter of another
// type gives the neutral value, without a warning: test the type first), ArrayValue and MapValue as ranges
// of views, and Get for one entry of a map. A missing value (a key the map lacks, a view of a document that
// does not exist) is an invalid view. ToFieldValue builds the FieldValue of the viewed value.
//
//   for (const auto& [key, value] : snapshot.View().MapValue()) ...
//   std::string_view name = snapshot.View().Get("Competition").Get("Name").StringValue();

#include "platform/firebase/firestore/FieldPath.h"
#include "platform/firebase/firestore/FieldValue.h"
#include "platform/firebase/firestore/Timestamp.h"
#include "platform/firebase/firestore/internal/DocumentNodes.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform::Firebase::Firestore {

namespace Internal {
class DocumentData;
}

class FieldView {
public:
    // The items of an array (FieldView) or of a map (key and FieldView), in stored order (maps by key).
    template <class Item>
    class Range {
    public:
        class iterator {
        public:
            using value_type = Item;
            using difference_type = std::ptrdiff_t;
            using iterator_category = std::forward_iterator_tag;
            iterator() = default;
            Item operator*() const { return FieldView(data, node).template As<Item>(); }
            iterator& operator++()
            {
                node = FieldView::After(data, node);
                return *this;
            }
            iterator operator++(int)
            {
                auto before = *this;
                ++*this;
                return before;
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a.node == b.node; }

        private:
            friend class Range;
            iterator(const Internal::DocumentNodes* d, std::uint32_t n)
                : data(d)
                , node(n)
            {
            }
            const Internal::DocumentNodes* data { nullptr };
            std::uint32_t node { 0 };
        };

        iterator begin() const { return iterator(data, first); }
        iterator end() const { return iterator(data, last); }
        std::size_t size() const { return count; }
        bool empty() const { return count == 0; }

    private:
        friend class FieldView;
        Range() = default;
        Range(const Internal::DocumentNodes* d, std::uint32_t f, std::uint32_t l, std::size_t c)
            : data(d)
            , first(f)
            , last(l)
            , count(c)
        {
        }
        const Internal::DocumentNodes* data { nullptr };
        std::uint32_t first { 0 };
        std::uint32_t last { 0 };
        std::size_t count { 0 };
    };
    using Entry = std::pair<std::string_view, FieldView>;

    // A missing value.
    FieldView() = default;

    FieldValue::Type GetType() const { return data ? data->At(node).type : FieldValue::Type::Invalid; }
    bool IsValid() const { return GetType() != FieldValue::Type::Invalid; }
    bool IsNull() const { return GetType() == FieldValue::Type::Null; }
    bool IsBoolean() const { return GetType() == FieldValue::Type::Boolean; }
    bool IsInteger() const { return GetType() == FieldValue::Type::Integer; }
    bool IsDouble() const { return GetType() == FieldValue::Type::Double; }
    bool IsNumber() const { return IsInteger() || IsDouble(); }
    bool IsTimestamp() const { return GetType() == FieldValue::Type::Timestamp; }
    bool IsString() const { return GetType() == FieldValue::Type::String; }
    bool IsArray() const { return GetType() == FieldValue::Type::Array; }
    bool IsMap() const { return GetType() == FieldValue::Type::Map; }

    bool BooleanValue() const { return IsBoolean() && data->At(node).value.integer != 0; }
    std::int64_t IntegerValue() const { return IsInteger() ? data->At(node).value.integer : 0; }
    // Integers convert to double here, as FieldValue::DoubleValue does.
    double DoubleValue() const
    {
        if (IsDouble()) return data->At(node).value.number;
        if (IsInteger()) return static_cast<double>(data->At(node).value.integer);
        return 0;
    }
    Timestamp TimestampValue() const
    {
        return IsTimestamp() ? Timestamp::FromMicroseconds(data->At(node).value.integer) : Timestamp();
    }
    std::string_view StringValue() const
    {
        if (!IsString()) return {};
        const auto& text = data->At(node).value.text;
        return data->Text(text.offset, text.size);
    }
    Range<FieldView> ArrayValue() const
    {
        if (!IsArray()) return {};
        const auto& n = data->At(node);
        return Range<FieldView>(data, node + 1, n.end, n.value.count);
    }
    Range<Entry> MapValue() const
    {
        if (!IsMap()) return {};
        const auto& n = data->At(node);
        return Range<Entry>(data, node + 1, n.end, n.value.count);
    }

    // The entry `key` of a map; invalid when this is not a map or has no such key.
    FieldView Get(std::string_view key) const
    {
        if (!IsMap()) return {};
        const auto& n = data->At(node);
        for (std::uint32_t child = node + 1; child < n.end; child = data->At(child).end) {
            const auto& entry = data->At(child);
            if (data->Text(entry.keyOffset, entry.keySize) == key) return FieldView(data, child);
        }
        return {};
    }
    // The value at a path of nested maps (the document id path gives an invalid view).
    FieldView Get(const FieldPath& path) const;

    FieldValue ToFieldValue() const;

private:
    friend class Internal::DocumentData;
    FieldView(const Internal::DocumentNodes* d, std::uint32_t n)
        : data(d)
        , node(n)
    {
    }
    template <class Item>
    Item As() const
    {
        if constexpr (std::is_same_v<Item, FieldView>)
            return *this;
        else
            return Entry(Key(), *this);
    }
    std::string_view Key() const
    {
        const auto& n = data->At(node);
        return data->Text(n.keyOffset, n.keySize);
    }
    // The node after `node`'s whole subtree: its next sibling.
    static std::uint32_t After(const Internal::DocumentNodes* data, std::uint32_t node) { return data->At(node).end; }

    const Internal::DocumentNodes* data { nullptr };
    std::uint32_t node { 0 };
};

} // namespace Platform::Firebase::Firestore
