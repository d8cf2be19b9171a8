#pragma once

// The stored form of a document's fields: a compact binary encoding (a version byte, then the field map).
// Encoding applies the cloud's rules for stored values and fails with InvalidArgument when one is broken
// (an invalid value, an array directly inside an array, an empty field name, a timestamp outside the
// cloud's range); it truncates timestamps to microseconds as the cloud does. Decoding checks every length
// and fails with DataLoss on damaged bytes rather than reading past them.

#include "platform/firebase/firestore/FieldValue.h"

#include <string>
#include <string_view>

namespace Platform::Firebase::Firestore::Internal {

std::string EncodeFields(const MapFieldValue& fields);
MapFieldValue DecodeFields(std::string_view bytes);

// The value as the cloud would keep it (timestamps truncated to microseconds, recursively); throws
// InvalidArgument as EncodeFields does. `where` names the field in the message.
FieldValue NormalizeValue(const FieldValue& value, const std::string& where, bool insideArray = false);

} // namespace Platform::Firebase::Firestore::Internal
