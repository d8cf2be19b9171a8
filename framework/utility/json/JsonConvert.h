#pragma once

// Reading JSON text into the app's records, the way the remote-config records are read: property names
// match a record's fields ignoring letter case, properties the record lacks are ignored, fields the JSON
// lacks keep the record's defaults, and a value of the wrong kind (a number where a list belongs) is an
// error with a message that names the path ("Versions[0].CriticalVersion").
//
// A record lists its fields once, in a member template:
//
//     struct AppVersion {
//         std::string PlatformName;
//         std::string CriticalVersion;
//         template <class Fields> void JsonFields(Fields& fields)
//         {
//             fields("PlatformName", PlatformName);
//             fields("CriticalVersion", CriticalVersion);
//         }
//     };
//
// Supported field types: std::string, bool, the integer types, float, double, named enumerations (their
// names, any letter case), std::optional<T> (null reads as empty), std::vector<T>, std::map<K, V> (from an
// object; K is text or an integer written as text), DateTime (ISO 8601 text; one with a "Z" or an offset is
// read as that moment in local time), nlohmann::json (any value, kept as it is) and records. Texts also
// accept numbers and booleans (as their text); numbers also accept texts that hold a number, as the cloud
// console's values are often written.
//
// Writing (SerializeObject) walks the same JsonFields in their order: every field under its name, empty
// optionals as null, date-times as ISO 8601 local time with the zone's offset. JsonFields is called on the
// record being written, which it only reads.
//
// Text nested deeper than MaxDepth is refused before any record sees it, so hostile input cannot exhaust
// the stack of the readers and writers that walk it.

#include "framework/utility/DateTime.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/Object.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace BrimwoodFramework::Utility::Json {

// A value that does not fit its field, or text that is not JSON.
class JsonReadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool IsMap = false;
template <class K, class V>
inline constexpr bool IsMap<std::map<K, V>> = true;

// The member of `object` whose name equals `name` ignoring ASCII case (an exact match wins), or null.
const nlohmann::json* FindIgnoringCase(const nlohmann::json& object, std::string_view name);
// The token as a message shows it: texts as they are, the rest as compact JSON.
std::string Describe(const nlohmann::json& token);
[[noreturn]] void Fail(const nlohmann::json& token, const std::string& typeName, const std::string& path);
std::string JoinPath(const std::string& path, std::string_view name);

void ReadText(const nlohmann::json& token, std::string& target, const std::string& path);
void ReadBool(const nlohmann::json& token, bool& target, const std::string& path);
// Whole numbers within [min, max]; `typeName` is for the message.
std::int64_t ReadInteger(const nlohmann::json& token, std::int64_t min, std::int64_t max, const std::string& typeName,
    const std::string& path);
std::uint64_t ReadUnsigned(
    const nlohmann::json& token, std::uint64_t max, const std::string& typeName, const std::string& path);
double ReadReal(const nlohmann::json& token, const std::string& typeName, const std::string& path);
void ReadDateTime(const nlohmann::json& token, TimeUtils::DateTime& target, const std::string& path);
// A map key as its integer; fails like a value that does not fit.
std::int64_t ReadIntegerKey(const std::string& key, std::int64_t min, std::int64_t max, const std::string& typeName,
    const std::string& path);
nlohmann::ordered_json WriteDateTime(const TimeUtils::DateTime& value);

template <class T>
std::string TypeNameOf()
{
    if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_integral_v<T>)
        return (std::is_signed_v<T> ? "Int" : "UInt") + std::to_string(sizeof(T) * 8);
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (IsOptional<T>)
        return TypeNameOf<typename T::value_type>();
    else if constexpr (IsVector<T>)
        return "List<" + TypeNameOf<typename T::value_type>() + ">";
    else if constexpr (IsMap<T>)
        return "Dictionary<" + TypeNameOf<typename T::key_type>() + ", " + TypeNameOf<typename T::mapped_type>() + ">";
    else if constexpr (std::is_same_v<T, TimeUtils::DateTime>)
        return "DateTime";
    else
        return ::Platform::Engine::TypeName<T>();
}

template <class T>
void Read(const nlohmann::json& token, T& target, const std::string& path);

// Hands each field of a record to Read with the matching property.
class FieldReader {
public:
    FieldReader(const nlohmann::json& object, const std::string& path)
        : object(object)
        , path(path)
    {
    }
    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if (const nlohmann::json* token = FindIgnoringCase(object, name)) Read(*token, field, JoinPath(path, name));
    }

private:
    const nlohmann::json& object;
    const std::string& path;
};

template <class T>
void Read(const nlohmann::json& token, T& target, const std::string& path)
{
    if constexpr (std::is_same_v<T, std::string>) {
        ReadText(token, target, path);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        target = token;
    } else if constexpr (std::is_same_v<T, TimeUtils::DateTime>) {
        ReadDateTime(token, target, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        ReadBool(token, target, path);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        target =
            T(ReadInteger(token, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), TypeNameOf<T>(), path));
    } else if constexpr (std::is_integral_v<T>) {
        target = T(ReadUnsigned(token, std::numeric_limits<T>::max(), TypeNameOf<T>(), path));
    } else if constexpr (std::is_floating_point_v<T>) {
        target = T(ReadReal(token, TypeNameOf<T>(), path));
    } else if constexpr (NamedEnum<T>) {
        if (token.is_string()) {
            auto parsed = TryParseEnum<T>(token.get<std::string>());
            if (!parsed) Fail(token, TypeNameOf<T>(), path);
            target = *parsed;
        } else {
            auto index = ReadInteger(token, 0, std::int64_t(EnumCount<T>()) - 1, TypeNameOf<T>(), path);
            target = static_cast<T>(index);
        }
    } else if constexpr (IsOptional<T>) {
        if (token.is_null()) {
            target.reset();
        } else {
            typename T::value_type value = target.value_or(typename T::value_type {});
            Read(token, value, path);
            target = std::move(value);
        }
    } else if constexpr (IsVector<T>) {
        if (token.is_null()) {
            target.clear();
            return;
        }
        if (!token.is_array()) Fail(token, TypeNameOf<T>(), path);
        T values;
        for (std::size_t i = 0; i < token.size(); ++i) {
            typename T::value_type value {};
            Read(token[i], value, path + "[" + std::to_string(i) + "]");
            values.push_back(std::move(value));
        }
        target = std::move(values);
    } else if constexpr (IsMap<T>) {
        if (token.is_null()) {
            target.clear();
            return;
        }
        if (!token.is_object()) Fail(token, TypeNameOf<T>(), path);
        using Key = typename T::key_type;
        T values;
        for (auto it = token.begin(); it != token.end(); ++it) {
            std::string itemPath = JoinPath(path, it.key());
            typename T::mapped_type value {};
            Read(it.value(), value, itemPath);
            if constexpr (std::is_same_v<Key, std::string>) {
                values[it.key()] = std::move(value);
            } else {
                static_assert(std::is_integral_v<Key> && std::is_signed_v<Key>, "map keys are texts or integers");
                auto key = Key(ReadIntegerKey(it.key(), std::numeric_limits<Key>::min(),
                    std::numeric_limits<Key>::max(), TypeNameOf<Key>(), itemPath));
                values[key] = std::move(value);
            }
        }
        target = std::move(values);
    } else {
        if (token.is_null()) return;
        if (!token.is_object()) Fail(token, TypeNameOf<T>(), path);
        FieldReader reader(token, path);
        target.JsonFields(reader);
    }
}


template <class T>
nlohmann::ordered_json Write(const T& value);

// Hands each field of a record to Write, in the record's order.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::ordered_json& object)
        : object(object)
    {
    }
    template <class T>
    void operator()(std::string_view name, const T& field)
    {
        object[std::string(name)] = Write(field);
    }

private:
    nlohmann::ordered_json& object;
};

template <class T>
nlohmann::ordered_json Write(const T& value)
{
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        return nlohmann::ordered_json::parse(value.dump());
    } else if constexpr (std::is_same_v<T, TimeUtils::DateTime>) {
        return WriteDateTime(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumToString(value);
    } else if constexpr (IsOptional<T>) {
        return value ? Write(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsVector<T>) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else if constexpr (IsMap<T>) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
                object[key] = Write(item);
            else
                object[std::to_string(key)] = Write(item);
        }
        return object;
    } else {
        auto object = nlohmann::ordered_json::object();
        FieldWriter writer(object);
        // JsonFields takes its record by reference to serve the reader too; the writer only reads the fields.
        const_cast<T&>(value).JsonFields(writer);
        return object;
    }
}

} // namespace Detail

class JsonConvert {
public:
    // Deeper nesting of arrays and objects than this is refused as not JSON.
    static constexpr int MaxDepth = 64;

    enum class Formatting { None, Indented };

    // Reads `text` into a T. JSON null (or blank text) gives nothing. Throws JsonReadException when the text
    // is not JSON or a value does not fit its field.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text)
    {
        nlohmann::json token;
        try {
            token = Parse(text);
        } catch (const nlohmann::json::exception& e) {
            throw JsonReadException(e.what());
        }
        if (token.is_null()) return std::nullopt;
        T value {};
        Detail::Read(token, value, "");
        return value;
    }

    // Reads the properties of `token` into an existing record; fields the JSON lacks keep their values.
    template <class T>
    static void Populate(const nlohmann::json& token, T& target)
    {
        Detail::Read(token, target, "");
    }

    // The record as JSON text: its fields in JsonFields order, indented by two blanks when asked.
    template <class T>
    static std::string SerializeObject(const T& value, Formatting formatting = Formatting::None)
    {
        return Detail::Write(value).dump(formatting == Formatting::Indented ? 2 : -1, ' ', false,
            nlohmann::ordered_json::error_handler_t::replace);
    }

    // The JSON value of `text`, nesting checked; throws JsonReadException when it is not JSON. Blank text
    // reads as null.
    static nlohmann::json ParseValue(std::string_view text);

private:
    // Blank text reads as null.
    static nlohmann::json Parse(std::string_view text);
};

} // namespace BrimwoodFramework::Utility::Json
