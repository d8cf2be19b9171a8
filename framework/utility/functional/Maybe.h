#pragma once

// A value that may be absent: the outcome of a lookup that may find nothing (a match or a ticket by id).
// Instances come from From and None only; there is no implicit conversion into a Maybe. From treats null as
// absent: an empty std::optional, nullptr, or a null pointer-like value (raw or smart pointer) gives an
// empty Maybe. A Maybe is an immutable value; copying it copies the held value.

#include "framework/utility/InvalidOperationException.h"
#include "framework/utility/functional/forward.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace BrimwoodFramework::Utility::Functional::Maybe {

namespace Detail {
template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

// Raw and smart pointers. (Texts compare with nullptr too, through const char*, so the test is narrower than
// "compares with nullptr".)
template <class T>
concept NullComparable = std::is_pointer_v<T> || requires(const T& value)
{
    typename T::element_type;
    {
        value == nullptr
        } -> std::convertible_to<bool>;
};
} // namespace Detail

template <class T>
class Maybe {
    static_assert(!std::is_reference_v<T>, "Maybe holds values, not references");

public:
    static constexpr const char* MissingValueMessage = "The value can not be accessed because it does not exist.";

    // A new empty value.
    static Maybe None() { return Maybe(); }

    // Holds `value`; null gives an empty Maybe.
    template <class U>
    requires std::constructible_from<T, U&&> || Detail::IsOptional<std::remove_cvref_t<U>> ||
        std::same_as<std::remove_cvref_t<U>, std::nullptr_t>
    static Maybe From(U&& value)
    {
        using Source = std::remove_cvref_t<U>;
        if constexpr (std::same_as<Source, std::nullptr_t>) {
            return None();
        } else if constexpr (Detail::IsOptional<Source>) {
            if (!value) return None();
            return From(*std::forward<U>(value));
        } else {
            Maybe result;
            result.value.emplace(std::forward<U>(value));
            if constexpr (Detail::NullComparable<T>)
                if (*result.value == nullptr) result.value.reset();
            return result;
        }
    }

    bool HasValue() const { return value.has_value(); }
    bool HasNoValue() const { return !value.has_value(); }

    // The held value; throws InvalidOperationException when empty.
    const T& Value() const&
    {
        if (!value) throw InvalidOperationException(MissingValueMessage);
        return *value;
    }
    T&& Value() &&
    {
        if (!value) throw InvalidOperationException(MissingValueMessage);
        return std::move(*value);
    }

    // Both empty: equal. Exactly one empty: unequal. Otherwise the held values' own equality.
    bool Equals(const Maybe& other) const
    {
        if (!value || !other.value) return !value && !other.value;
        return *value == *other.value;
    }
    // A bare value is compared as From(value).
    bool Equals(const T& other) const { return Equals(From(other)); }

    // The held value's hash; 0 when empty.
    std::size_t GetHashCode() const
    {
        if (!value) return 0;
        return std::hash<T> {}(*value);
    }

    friend bool operator==(const Maybe& left, const Maybe& right) { return left.Equals(right); }
    friend bool operator==(const Maybe& left, const T& right) { return left.Equals(right); }

private:
    Maybe() = default;

    std::optional<T> value;
};

} // namespace BrimwoodFramework::Utility::Functional::Maybe

template <class T>
struct std::hash<BrimwoodFramework::Utility::Functional::Maybe::Maybe<T>> {
    std::size_t operator()(const BrimwoodFramework::Utility::Functional::Maybe::Maybe<T>& maybe) const
    {
        return maybe.GetHashCode();
    }
};
