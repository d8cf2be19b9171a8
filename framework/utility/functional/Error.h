#pragma once

// What went wrong in a failed operation: a Title naming what failed (by convention the failing operation, as
// in "GetMatchesAsync had an exception.") and an optional Message with detail for the user or the log.
//
// Errors are immutable and shared: copies are cheap handles to the same title and message. An Error can also
// be null (default-constructed or built from nullptr), the state of a reference that points nowhere; every
// accessor is safe on a null error. Either text may be null too, which is not the same as empty text.
//
// Two errors are equal when their titles are equal (exact, case-sensitive); Message takes no part in equality
// or hashing. Two null errors are equal, a null and a non-null error are not. Any error whose title is the
// empty text therefore equals None().

#include "framework/utility/functional/ValueObject.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace BrimwoodFramework::Utility::Functional::Primitives {

class Error final : public ValueObject {
public:
    // The null error.
    Error() = default;
    Error(std::nullptr_t) { }
    // Either text may be null; nothing is checked.
    Error(std::optional<std::string> title, std::optional<std::string> message);

    // The empty error: empty title and empty message.
    static Error None();

    bool IsNull() const { return data == nullptr; }

    // The texts as given; null for a null error.
    const std::optional<std::string>& Title() const;
    const std::optional<std::string>& Message() const;
    // The texts with null read as empty text.
    std::string TitleText() const;
    std::string MessageText() const;

    // The error as text is its Title; the empty text when the error or its title is null.
    std::string ToString() const { return TitleText(); }
    operator std::string() const { return TitleText(); }

    // Same as the value-object comparison of the titles, plus the null rules above.
    friend bool operator==(const Error& left, const Error& right);

protected:
    // Exactly one value: Title.
    std::vector<AtomicValue> GetAtomicValues() const override;

private:
    struct Data {
        std::optional<std::string> title;
        std::optional<std::string> message;
    };
    explicit Error(std::shared_ptr<const Data> data)
        : data(std::move(data))
    {
    }

    std::shared_ptr<const Data> data;
};

} // namespace BrimwoodFramework::Utility::Functional::Primitives

template <>
struct std::hash<BrimwoodFramework::Utility::Functional::Primitives::Error> {
    std::size_t operator()(const BrimwoodFramework::Utility::Functional::Primitives::Error& error) const
    {
        return error.GetHashCode();
    }
};
