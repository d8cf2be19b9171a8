#include "platform/firebase/firestore/Filter.h"

#include "platform/firebase/firestore/DocumentReference.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"
#include "platform/firebase/firestore/internal/QueryShape.h"
#include "platform/firebase/firestore/internal/ValueOrder.h"

namespace Platform::Firebase::Firestore {

namespace {

bool isRange(Filter::Operator op)
{
    return op == Filter::Operator::LessThan || op == Filter::Operator::LessThanOrEqual ||
        op == Filter::Operator::GreaterThan || op == Filter::Operator::GreaterThanOrEqual;
}

// The first misuse of a field filter, or empty. Values are normalised (timestamps to microseconds) in
// place, so the filter compares exactly what the store keeps.
std::string checkField(Internal::FilterNode& node)
{
    if (!node.field.IsValid()) return "Firestore: a filter needs a valid field path";
    std::string where = node.field.CanonicalString();
    try {
        if (node.op == Filter::Operator::In) {
            if (node.values.empty()) return "Firestore: an In filter needs at least one value";
            if (node.values.size() > static_cast<std::size_t>(Filter::kMaxInValues))
                return "Firestore: an In filter takes at most 30 values, not " + std::to_string(node.values.size());
            for (auto& value : node.values) value = Internal::NormalizeValue(value, where);
        } else {
            node.value = Internal::NormalizeValue(node.value, where);
        }
    } catch (const FirestoreException& e) {
        return e.what();
    }
    if (isRange(node.op) && (node.value.IsNull() || Internal::IsNaN(node.value)))
        return "Firestore: a range filter on '" + where + "' cannot compare with " +
            (node.value.IsNull() ? "null" : "NaN");
    if (node.field.IsDocumentId()) {
        if (node.op == Filter::Operator::ArrayContains)
            return "Firestore: ArrayContains cannot filter on the document id";
        const auto& values = node.op == Filter::Operator::In ? node.values : std::vector<FieldValue> { node.value };
        for (auto& value : values) {
            if (!value.IsString() || value.StringValue().empty() || value.StringValue().find('/') != std::string::npos)
                return "Firestore: a filter on the document id needs document id strings, not " + value.ToString();
        }
    }
    return {};
}

} // namespace

Filter Filter::Field(const FieldPath& field, Operator op, FieldValue value, std::vector<FieldValue> values)
{
    auto node = std::make_shared<Internal::FilterNode>();
    node->kind = Internal::FilterNode::Kind::Field;
    node->field = field;
    node->op = op;
    node->value = std::move(value);
    node->values = std::move(values);
    node->problem = checkField(*node);
    Filter filter;
    filter.node = std::move(node);
    return filter;
}

Filter Filter::FromText(const std::string& field, Operator op, FieldValue value, std::vector<FieldValue> values)
{
    Filter filter = Field(FieldPath::FromDotSeparated(field), op, std::move(value), std::move(values));
    if (!FieldPath::FromDotSeparated(field).IsValid()) {
        auto node = std::make_shared<Internal::FilterNode>(*filter.node);
        node->problem = "Firestore: '" + field + "' is not a valid field path";
        filter.node = std::move(node);
    }
    return filter;
}

Filter Filter::Composite(bool isAnd, std::vector<Filter> filters)
{
    std::vector<std::shared_ptr<const Internal::FilterNode>> children;
    for (auto& filter : filters)
        if (filter.node) children.push_back(filter.node);
    if (children.empty()) return {};
    if (children.size() == 1) {
        Filter only;
        only.node = children.front();
        return only;
    }
    auto node = std::make_shared<Internal::FilterNode>();
    node->kind = isAnd ? Internal::FilterNode::Kind::And : Internal::FilterNode::Kind::Or;
    for (auto& child : children)
        if (node->problem.empty()) node->problem = child->problem;
    node->children = std::move(children);
    Filter filter;
    filter.node = std::move(node);
    return filter;
}

Filter Filter::EqualTo(const std::string& field, FieldValue value)
{
    return FromText(field, Operator::Equal, std::move(value), {});
}
Filter Filter::EqualTo(const FieldPath& field, FieldValue value)
{
    return Field(field, Operator::Equal, std::move(value), {});
}
Filter Filter::In(const std::string& field, std::vector<FieldValue> values)
{
    return FromText(field, Operator::In, {}, std::move(values));
}
Filter Filter::In(const FieldPath& field, std::vector<FieldValue> values)
{
    return Field(field, Operator::In, {}, std::move(values));
}
Filter Filter::LessThan(const std::string& field, FieldValue value)
{
    return FromText(field, Operator::LessThan, std::move(value), {});
}
Filter Filter::LessThan(const FieldPath& field, FieldValue value)
{
    return Field(field, Operator::LessThan, std::move(value), {});
}
Filter Filter::LessThanOrEqualTo(const std::string& field, FieldValue value)
{
    return FromText(field, Operator::LessThanOrEqual, std::move(value), {});
}
Filter Filter::LessThanOrEqualTo(const FieldPath& field, FieldValue value)
{
    return Field(field, Operator::LessThanOrEqual, std::move(value), {});
}
Filter Filter::GreaterThan(const std::string& field, FieldValue value)
{
    return FromText(field, Operator::GreaterThan, std::move(value), {});
}
Filter Filter::GreaterThan(const FieldPath& field, FieldValue value)
{
    return Field(field, Operator::GreaterThan, std::move(value), {});
}
Filter Filter::GreaterThanOrEqualTo(const std::string& field, FieldValue value)
{
    return FromText(field, Operator::GreaterThanOrEqual, std::move(value), {});
}
Filter Filter::GreaterThanOrEqualTo(const FieldPath& field, FieldValue value)
{
    return Field(field, Operator::GreaterThanOrEqual, std::move(value), {});
}
Filter Filter::ArrayContains(const std::string& field, FieldValue value)
{
    return FromText(field, Operator::ArrayContains, std::move(value), {});
}
Filter Filter::ArrayContains(const FieldPath& field, FieldValue value)
{
    return Field(field, Operator::ArrayContains, std::move(value), {});
}
Filter Filter::And(std::vector<Filter> filters) { return Composite(true, std::move(filters)); }
Filter Filter::Or(std::vector<Filter> filters) { return Composite(false, std::move(filters)); }

} // namespace Platform::Firebase::Firestore
