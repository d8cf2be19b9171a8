#include "platform/firebase/firestore/internal/QueryEvaluator.h"

#include "platform/firebase/firestore/internal/ValueOrder.h"

#include <algorithm>
#include <set>

namespace Platform::Firebase::Firestore::Internal {

namespace {

bool isRange(Filter::Operator op)
{
    return op == Filter::Operator::LessThan || op == Filter::Operator::LessThanOrEqual ||
        op == Filter::Operator::GreaterThan || op == Filter::Operator::GreaterThanOrEqual;
}

bool rangeHolds(Filter::Operator op, const FieldValue& stored, const FieldValue& bound)
{
    // Type-strict: a range only compares values of one type; NaN is outside every range.
    if (TypeOrder(stored) != TypeOrder(bound) || IsNaN(stored)) return false;
    int c = Compare(stored, bound);
    switch (op) {
    case Filter::Operator::LessThan:
        return c < 0;
    case Filter::Operator::LessThanOrEqual:
        return c <= 0;
    case Filter::Operator::GreaterThan:
        return c > 0;
    case Filter::Operator::GreaterThanOrEqual:
        return c >= 0;
    default:
        return false;
    }
}

bool fieldMatches(const FilterNode& filter, const FieldValue& stored)
{
    switch (filter.op) {
    case Filter::Operator::Equal:
        return QueryEquals(stored, filter.value);
    case Filter::Operator::In:
        return std::any_of(filter.values.begin(), filter.values.end(), [&](auto& v) { return QueryEquals(stored, v); });
    case Filter::Operator::ArrayContains:
        if (!stored.IsArray()) return false;
        return std::any_of(stored.ArrayValue().begin(), stored.ArrayValue().end(),
            [&](auto& element) { return QueryEquals(element, filter.value); });
    default:
        return rangeHolds(filter.op, stored, filter.value);
    }
}

void collectRangeFields(const FilterNode& filter, std::set<FieldPath>& out)
{
    if (filter.kind == FilterNode::Kind::Field) {
        if (isRange(filter.op)) out.insert(filter.field);
        return;
    }
    for (auto& child : filter.children) collectRangeFields(*child, out);
}

std::optional<Failure> cursorFromDocument(
    const StartAfterPosition& cursor, const std::vector<OrderByField>& order, std::vector<FieldValue>& values)
{
    if (!cursor.documentExists)
        return Failure { ErrorCode::InvalidArgument, "Firestore: StartAfter was given a document that does not exist" };
    for (auto& part : order) {
        if (part.field.IsDocumentId()) {
            values.push_back(FieldValue::String(cursor.documentId));
            continue;
        }
        FieldView value = cursor.documentFields->Root().Get(part.field);
        if (!value.IsValid())
            return Failure { ErrorCode::InvalidArgument,
                "Firestore: StartAfter was given a document without the ordered field '" +
                    part.field.CanonicalString() + "'" };
        values.push_back(value.ToFieldValue());
    }
    return std::nullopt;
}

std::optional<Failure> checkCursorValues(const std::vector<FieldValue>& values, const std::vector<OrderByField>& order)
{
    if (values.empty()) return Failure { ErrorCode::InvalidArgument, "Firestore: StartAfter needs at least one value" };
    if (values.size() > order.size())
        return Failure { ErrorCode::InvalidArgument,
            "Firestore: StartAfter was given " + std::to_string(values.size()) + " values for an order of " +
                std::to_string(order.size()) + " fields" };
    for (std::size_t i = 0; i < values.size(); ++i)
        if (order[i].field.IsDocumentId() && !values[i].IsString())
            return Failure { ErrorCode::InvalidArgument,
                "Firestore: a StartAfter value for the document id must be a string" };
    return std::nullopt;
}

} // namespace

bool Matches(const FilterNode& filter, const std::string& id, FieldView fields)
{
    switch (filter.kind) {
    case FilterNode::Kind::And:
        return std::all_of(
            filter.children.begin(), filter.children.end(), [&](auto& c) { return Matches(*c, id, fields); });
    case FilterNode::Kind::Or:
        return std::any_of(
            filter.children.begin(), filter.children.end(), [&](auto& c) { return Matches(*c, id, fields); });
    case FilterNode::Kind::Field:
        break;
    }
    if (filter.field.IsDocumentId()) return fieldMatches(filter, FieldValue::String(id));
    FieldView stored = fields.Get(filter.field);
    return stored.IsValid() && fieldMatches(filter, stored.ToFieldValue());
}

bool MatchesAll(const QueryShape& shape, const std::string& id, FieldView fields)
{
    return std::all_of(shape.filters.begin(), shape.filters.end(), [&](auto& f) { return Matches(*f, id, fields); });
}

std::vector<OrderByField> NormalizedOrder(const QueryShape& shape)
{
    std::vector<OrderByField> order = shape.orderBy;
    auto direction = order.empty() ? Query::Direction::Ascending : order.back().direction;
    std::set<FieldPath> rangeFields;
    for (auto& filter : shape.filters) collectRangeFields(*filter, rangeFields);
    auto ordered = [&](const FieldPath& field) {
        return std::any_of(order.begin(), order.end(), [&](auto& o) { return o.field == field; });
    };
    for (auto& field : rangeFields)
        if (!field.IsDocumentId() && !ordered(field)) order.push_back({ field, direction });
    if (!ordered(FieldPath::DocumentId())) order.push_back({ FieldPath::DocumentId(), direction });
    return order;
}

std::optional<std::vector<FieldValue>> OrderKey(
    const std::vector<OrderByField>& order, const std::string& id, FieldView fields)
{
    std::vector<FieldValue> key;
    key.reserve(order.size());
    for (auto& part : order) {
        if (part.field.IsDocumentId()) {
            key.push_back(FieldValue::String(id));
            continue;
        }
        FieldView value = fields.Get(part.field);
        if (!value.IsValid()) return std::nullopt;
        key.push_back(value.ToFieldValue());
    }
    return key;
}

bool HasOrderFields(const std::vector<OrderByField>& order, FieldView fields)
{
    return std::all_of(order.begin(), order.end(),
        [&](auto& part) { return part.field.IsDocumentId() || fields.Get(part.field).IsValid(); });
}

int CompareKeys(const std::vector<OrderByField>& order, const std::vector<FieldValue>& a, const std::vector<FieldValue>& b)
{
    for (std::size_t i = 0; i < order.size() && i < a.size() && i < b.size(); ++i) {
        int c = Compare(a[i], b[i]);
        if (c != 0) return order[i].direction == Query::Direction::Descending ? -c : c;
    }
    return 0;
}

bool IsAfterCursor(
    const std::vector<OrderByField>& order, const std::vector<FieldValue>& key, const std::vector<FieldValue>& cursor)
{
    return CompareKeys(order, key, cursor) > 0;
}

long long DisjunctionCount(const FilterNode& filter)
{
    constexpr long long cap = 1'000'000;
    switch (filter.kind) {
    case FilterNode::Kind::Field:
        return filter.op == Filter::Operator::In
            ? static_cast<long long>(std::max<std::size_t>(filter.values.size(), 1))
            : 1;
    case FilterNode::Kind::And: {
        long long product = 1;
        for (auto& child : filter.children) product = std::min(cap, product * DisjunctionCount(*child));
        return product;
    }
    case FilterNode::Kind::Or: {
        long long sum = 0;
        for (auto& child : filter.children) sum = std::min(cap, sum + DisjunctionCount(*child));
        return sum;
    }
    }
    return 1;
}

std::variant<PreparedQuery, Failure> Prepare(std::shared_ptr<const QueryShape> shape)
{
    if (shape->problem) return *shape->problem;
    PreparedQuery prepared;
    prepared.order = NormalizedOrder(*shape);
    if (shape->startAfter) {
        std::vector<FieldValue> values;
        if (shape->startAfter->fromDocument) {
            if (auto failure = cursorFromDocument(*shape->startAfter, prepared.order, values)) return *failure;
        } else {
            values = shape->startAfter->values;
            if (auto failure = checkCursorValues(values, prepared.order)) return *failure;
        }
        prepared.cursor = std::move(values);
    }
    prepared.shape = std::move(shape);
    return prepared;
}

} // namespace Platform::Firebase::Firestore::Internal
