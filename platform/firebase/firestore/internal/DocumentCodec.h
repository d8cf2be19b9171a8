#pragma once

// The stored form of a document's fields: a compact binary encoding (a version byte, then the field map).
// Encoding applies the cloud's rules for stored values and fails with InvalidArgument when one is broken
// (an invalid value, an array directly inside an array, an empty field name, a timestamp outside the
// cloud's range); it truncates timestamps to microseconds as the cloud does. Decoding (DocumentData) checks
// every length, count, integer and timestamp and fails with DataLoss on damaged bytes rather than reading
// past them or making up a value.

#include "platform/firebase/firestore/FieldValue.h"

#include <string>
#include <string_view>

namespace Platform::Firebase::Firestore::Internal {

// The bytes: a format version byte, then the field map. A map is its entry count, then per entry the key
// (length, UTF-8 bytes; keys in ascending byte order, each once) and the value. A value is a tag byte,
// then: nothing (null, false, true), a zigzag varint (integer; timestamp as microseconds since the
// epoch), 8 little-endian bytes (double), length and bytes (string), element count and elements (array),
// or a map. Lengths and counts are varints.
namespace StoredForm {
constexpr unsigned char kFormatVersion = 1;
// Deeper nesting than the cloud allows (20 levels) is damage, not data; the bound keeps decoding's
// recursion small.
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
} // namespace StoredForm

std::string EncodeFields(const MapFieldValue& fields);
MapFieldValue DecodeFields(std::string_view bytes);

// The value as the cloud would keep it (timestamps truncated to microseconds, recursively); throws
// InvalidArgument as EncodeFields does. `where` names the field in the message.
FieldValue NormalizeValue(const FieldValue& value, const std::string& where, bool insideArray = false);

} // namespace Platform::Firebase::Firestore::Internal
