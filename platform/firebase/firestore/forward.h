#pragma once

// Names of the Firestore stand-in's types, for headers that only pass them around.

#include <map>
#include <string>

namespace Platform::Firebase::Firestore {
class CollectionReference;
class DocumentReference;
class DocumentSnapshot;
class FieldPath;
class FieldValue;
class Filter;
class Firestore;
class FirestoreException;
class Query;
class QuerySnapshot;
class SetOptions;
class Timestamp;
class WriteBatch;
enum class ErrorCode;
enum class Source;

// A document's fields, or the fields of a map value, by name (kept sorted, which is also the cloud's order
// of map keys).
using MapFieldValue = std::map<std::string, FieldValue>;
} // namespace Platform::Firebase::Firestore
