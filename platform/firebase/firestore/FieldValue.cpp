#include "platform/firebase/firestore/FieldValue.h"

#include "platform/engine/Log.h"

#include <cmath>
#include <map>
#include <sstream>

namespace Platform::Firebase::Firestore {

namespace {

void warnWrongType(FieldValue::Type actual, FieldValue::Type wanted)
{
    Platform::Engine::Log::Warning(std::string("Firestore: a value of type ") +
        std::string(FieldValueTypeName(actual)) + " was read as " + std::string(FieldValueTypeName(wanted)));
}

const std::string& emptyString()
{
    static const std::string value;
    return value;
}

const std::vector<FieldValue>& emptyArray()
{
    static const std::vector<FieldValue> value;
    return value;
}

const MapFieldValue& emptyMap()
{
    static const MapFieldValue value;
    return value;
}

void appendQuoted(std::ostringstream& out, const std::string& text)
{
    out << '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out << '\\';
        out << c;
    }
    out << '"';
}

} // namespace

std::string_view FieldValueTypeName(FieldValue::Type type)
{
    switch (type) {
    case FieldValue::Type::Invalid:
        return "invalid";
    case FieldValue::Type::Null:
        return "null";
    case FieldValue::Type::Boolean:
        return "boolean";
    case FieldValue::Type::Integer:
        return "integer";
    case FieldValue::Type::Double:
        return "double";
    case FieldValue::Type::Timestamp:
        return "timestamp";
    case FieldValue::Type::String:
        return "string";
    case FieldValue::Type::Array:
        return "array";
    case FieldValue::Type::Map:
        return "map";
    }
    return "invalid";
}

FieldValue FieldValue::Null()
{
    FieldValue v;
    v.data.emplace<std::nullptr_t>(nullptr);
    return v;
}

FieldValue FieldValue::Boolean(bool value)
{
    FieldValue v;
    v.data.emplace<bool>(value);
    return v;
}

FieldValue FieldValue::Integer(std::int64_t value)
{
    FieldValue v;
    v.data.emplace<std::int64_t>(value);
    return v;
}

FieldValue FieldValue::Double(double value)
{
    FieldValue v;
    v.data.emplace<double>(value);
    return v;
}

FieldValue FieldValue::Timestamp(class Timestamp value)
{
    FieldValue v;
    v.data.emplace<class Timestamp>(value);
    return v;
}

FieldValue FieldValue::String(std::string value)
{
    FieldValue v;
    v.data.emplace<std::string>(std::move(value));
    return v;
}

FieldValue FieldValue::Array(std::vector<FieldValue> values)
{
    FieldValue v;
    v.data.emplace<ArrayData>(std::make_shared<const std::vector<FieldValue>>(std::move(values)));
    return v;
}

FieldValue FieldValue::Map(MapFieldValue values)
{
    FieldValue v;
    v.data.emplace<MapData>(std::make_shared<const MapFieldValue>(std::move(values)));
    return v;
}

bool FieldValue::BooleanValue() const
{
    if (auto* v = std::get_if<bool>(&data)) return *v;
    warnWrongType(GetType(), Type::Boolean);
    return false;
}

std::int64_t FieldValue::IntegerValue() const
{
    if (auto* v = std::get_if<std::int64_t>(&data)) return *v;
    warnWrongType(GetType(), Type::Integer);
    return 0;
}

double FieldValue::DoubleValue() const
{
    if (auto* v = std::get_if<double>(&data)) return *v;
    if (auto* v = std::get_if<std::int64_t>(&data)) return static_cast<double>(*v);
    warnWrongType(GetType(), Type::Double);
    return 0;
}

class Timestamp FieldValue::TimestampValue() const
{
    if (auto* v = std::get_if<class Timestamp>(&data)) return *v;
    warnWrongType(GetType(), Type::Timestamp);
    return {};
}

const std::string& FieldValue::StringValue() const
{
    if (auto* v = std::get_if<std::string>(&data)) return *v;
    warnWrongType(GetType(), Type::String);
    return emptyString();
}

const std::vector<FieldValue>& FieldValue::ArrayValue() const
{
    if (auto* v = std::get_if<ArrayData>(&data)) return **v;
    warnWrongType(GetType(), Type::Array);
    return emptyArray();
}

const MapFieldValue& FieldValue::MapValue() const
{
    if (auto* v = std::get_if<MapData>(&data)) return **v;
    warnWrongType(GetType(), Type::Map);
    return emptyMap();
}

std::string FieldValue::ToString() const
{
    std::ostringstream out;
    switch (GetType()) {
    case Type::Invalid:
        out << "<invalid>";
        break;
    case Type::Null:
        out << "null";
        break;
    case Type::Boolean:
        out << (std::get<bool>(data) ? "true" : "false");
        break;
    case Type::Integer:
        out << std::get<std::int64_t>(data);
        break;
    case Type::Double:
        out << std::get<double>(data);
        break;
    case Type::Timestamp:
        out << std::get<class Timestamp>(data).ToString();
        break;
    case Type::String:
        appendQuoted(out, std::get<std::string>(data));
        break;
    case Type::Array: {
        out << '[';
        const char* separator = "";
        for (auto& element : *std::get<ArrayData>(data)) {
            out << separator << element.ToString();
            separator = ", ";
        }
        out << ']';
        break;
    }
    case Type::Map: {
        out << '{';
        const char* separator = "";
        for (auto& [key, element] : *std::get<MapData>(data)) {
            out << separator;
            appendQuoted(out, key);
            out << ": " << element.ToString();
            separator = ", ";
        }
        out << '}';
        break;
    }
    }
    return out.str();
}

bool operator==(const FieldValue& a, const FieldValue& b)
{
    if (a.GetType() != b.GetType()) return false;
    switch (a.GetType()) {
    case FieldValue::Type::Invalid:
    case FieldValue::Type::Null:
        return true;
    case FieldValue::Type::Boolean:
        return std::get<bool>(a.data) == std::get<bool>(b.data);
    case FieldValue::Type::Integer:
        return std::get<std::int64_t>(a.data) == std::get<std::int64_t>(b.data);
    case FieldValue::Type::Double: {
        double x = std::get<double>(a.data);
        double y = std::get<double>(b.data);
        return (std::isnan(x) && std::isnan(y)) || x == y;
    }
    case FieldValue::Type::Timestamp:
        return std::get<class Timestamp>(a.data) == std::get<class Timestamp>(b.data);
    case FieldValue::Type::String:
        return std::get<std::string>(a.data) == std::get<std::string>(b.data);
    case FieldValue::Type::Array:
        return *std::get<FieldValue::ArrayData>(a.data) == *std::get<FieldValue::ArrayData>(b.data);
    case FieldValue::Type::Map:
        return *std::get<FieldValue::MapData>(a.data) == *std::get<FieldValue::MapData>(b.data);
    }
    return false;
}

} // namespace Platform::Firebase::Firestore
