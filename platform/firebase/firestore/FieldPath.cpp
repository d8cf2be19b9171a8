#include "platform/firebase/firestore/FieldPath.h"

#include <algorithm>

namespace Platform::Firebase::Firestore {

namespace {

bool isPlainIdentifier(std::string_view segment)
{
    if (segment.empty()) return false;
    auto identStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!identStart(segment.front())) return false;
    for (char c : segment)
        if (!identStart(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

} // namespace

FieldPath::FieldPath(std::vector<std::string> s)
    : segments(std::move(s))
{
    if (std::any_of(segments.begin(), segments.end(), [](auto& segment) { return segment.empty(); })) segments.clear();
    documentId = segments.size() == 1 && segments.front() == "__name__";
}

FieldPath FieldPath::DocumentId() { return FieldPath({ "__name__" }); }

FieldPath FieldPath::FromDotSeparated(std::string_view path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = path.find('.', start);
        std::string_view part =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty()) return FieldPath();
        parts.emplace_back(part);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return FieldPath(std::move(parts));
}

std::string FieldPath::CanonicalString() const
{
    std::string out;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) out += '.';
        AppendCanonicalSegment(out, segments[i]);
    }
    return out;
}

void FieldPath::AppendCanonicalSegment(std::string& out, std::string_view segment)
{
    if (isPlainIdentifier(segment)) {
        out += segment;
        return;
    }
    out += '`';
    for (char c : segment) {
        if (c == '`' || c == '\\') out += '\\';
        out += c;
    }
    out += '`';
}

} // namespace Platform::Firebase::Firestore
