#pragma once

// One element of a value object's identity (see ValueObject::GetAtomicValues): any copyable value that has
// operator== and a std::hash, or null. Two atomic values are equal when both are null, or when they hold the
// same type and that type's operator== says so; values of different types are never equal (an int 1 is not a
// long 1). An empty std::optional becomes null. Atomic values are immutable and cheap to copy.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace BrimwoodFramework::Utility::Functional::Primitives {

template <class T>
concept AtomicValueType = std::copy_constructible<T> && std::equality_comparable<T> && requires(const T& value)
{
    {
        std::hash<T> {}(value)
        } -> std::convertible_to<std::size_t>;
};

namespace Detail {
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;
} // namespace Detail

class AtomicValue {
public:
    // Null.
    AtomicValue() = default;
    AtomicValue(std::nullptr_t) { }

    // Texts are held as std::string, so a literal and a string with the same characters are equal.
    AtomicValue(const char* text)
        : AtomicValue(std::string(text))
    {
    }

    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, AtomicValue>) &&
        (!Detail::IsOptional<std::remove_cvref_t<T>>)&&(
            !std::is_pointer_v<std::remove_cvref_t<T>>)&&AtomicValueType<std::remove_cvref_t<T>> AtomicValue(T&& value)
        : model(std::make_shared<const Model<std::remove_cvref_t<T>>>(std::forward<T>(value)))
    {
    }

    template <AtomicValueType T>
    AtomicValue(const std::optional<T>& value)
    {
        if (value) model = std::make_shared<const Model<T>>(*value);
    }

    bool IsNull() const { return model == nullptr; }

    // The held value's hash; 0 for null.
    std::size_t Hash() const { return model ? model->Hash() : 0; }

    // A template so that it is never reached through a conversion: the converting constructor would
    // otherwise make this a candidate for comparing any two values whose type mentions AtomicValue.
    template <std::same_as<AtomicValue> Value>
    friend bool operator==(const Value& left, const Value& right)
    {
        if (!left.model || !right.model) return !left.model && !right.model;
        return left.model->Equals(*right.model);
    }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual bool Equals(const Concept& other) const = 0;
        virtual std::size_t Hash() const = 0;
        virtual const std::type_info& Type() const = 0;
    };

    template <class T>
    struct Model final : Concept {
        template <class U>
        explicit Model(U&& v)
            : value(std::forward<U>(v))
        {
        }

        bool Equals(const Concept& other) const override
        {
            return other.Type() == typeid(T) && value == static_cast<const Model&>(other).value;
        }
        std::size_t Hash() const override { return std::hash<T> {}(value); }
        const std::type_info& Type() const override { return typeid(T); }

        T value;
    };

    std::shared_ptr<const Concept> model;
};

} // namespace BrimwoodFramework::Utility::Functional::Primitives
