#pragma once

// The path of a field inside a document: one name per level of nested maps ("Competition", "Name"), or the
// special path of the document id. Text forms given to queries are split at dots ("Competition.Name"); a
// name holding a dot or other special characters needs the segment form, FieldPath({"a.b"}). A path whose
// text form is malformed (empty, or an empty segment as in "a..b") is invalid, and a query built on it
// fails with InvalidArgument when run.

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Firebase::Firestore {

class FieldPath {
public:
    FieldPath() = default;
    explicit FieldPath(std::vector<std::string> segments);

    // The document id as a query field; its text form is "__name__". Filters on it compare ids as text.
    static FieldPath DocumentId();
    // Splits at dots; "__name__" is the document id.
    static FieldPath FromDotSeparated(std::string_view path);

    bool IsValid() const { return !segments.empty(); }
    bool IsDocumentId() const { return documentId; }
    const std::vector<std::string>& Segments() const { return segments; }

    // One text per path, used as the index key: plain names joined by dots; a segment that is not a plain
    // identifier is quoted with backticks (with \` and \\ escaped), so no two paths share a text.
    std::string CanonicalString() const;
    // Appends one segment in that text form (without the dot before it).
    static void AppendCanonicalSegment(std::string& out, std::string_view segment);

    friend bool operator==(const FieldPath&, const FieldPath&) = default;
    friend auto operator<=>(const FieldPath&, const FieldPath&) = default;

private:
    std::vector<std::string> segments;
    bool documentId { false };
};

} // namespace Platform::Firebase::Firestore
