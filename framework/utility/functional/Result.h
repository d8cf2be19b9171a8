#pragma once

// The outcome of an operation as a value. Result<> (the plain form, Result<void>) is a success or a failure
// carrying Error values; Result<TValue> also carries the value a success produced. Data operations return
// these instead of throwing; callers test IsFailure first.
//
// Building a result checks that the flag and the error agree: a success made with a real error, or a failure
// made with an error that equals Error::None() (any error with an empty title), throws
// InvalidOperationException. A failure made with a null error is accepted. A failure made from an error list
// takes the list as it is, unchecked, and the list may be empty.
//
// Passing failures on: a layer that receives a failed result returns FailureFrom(received) of its own result
// type, so the first error travels unchanged to the page; FirstError() reads that error safely whatever the
// list holds. A fan-out that fails in one of several targets returns Failure(failed.Errors()).
//
// Results are immutable values. Copies share their Error objects; a Result<TValue> is copyable exactly when
// TValue is (move-only values give move-only results).

#include "framework/utility/InvalidOperationException.h"
#include "framework/utility/functional/Error.h"
#include "framework/utility/functional/forward.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace BrimwoodFramework::Utility::Functional::Result {

template <>
class [[nodiscard]] Result<void> {
public:
    using Error = Primitives::Error;

    // --- State ---
    bool IsSuccess() const { return isSuccess; }
    bool IsFailure() const { return !isSuccess; }
    // A success holds one Error::None(); a single-error failure holds its one error, which may be null.
    const std::vector<Error>& Errors() const { return errors; }
    // The first error, or Error::None() when the list is empty. Never indexes past the list.
    Error FirstError() const { return errors.empty() ? Error::None() : errors.front(); }

    // --- Plain results ---
    static Result Success();
    static Result Failure(Error error);
    static Result Failure(std::vector<Error> errors);
    // A failure carrying the first error of `failed` (none when its list is empty); throws
    // InvalidOperationException when `failed` is a success.
    static Result FailureFrom(const Result& failed);

    // --- Results with a value ---
    template <class TValue>
    static Result<std::decay_t<TValue>> Success(TValue&& value);
    template <class TValue>
    static Result<TValue> Failure(Error error);
    template <class TValue>
    static Result<TValue> Failure(std::vector<Error> errors);

protected:
    // Checked: see the class comment.
    Result(bool isSuccess, Error error);
    // Unchecked.
    Result(bool isSuccess, std::vector<Error> errors)
        : isSuccess(isSuccess)
        , errors(std::move(errors))
    {
    }

    // The errors a pass-on failure of `failed` carries.
    static std::vector<Error> PassedOnErrors(const Result& failed);

private:
    bool isSuccess { false };
    std::vector<Error> errors;
};

template <class TValue>
class [[nodiscard]] Result : public Result<void> {
    static_assert(!std::is_reference_v<TValue> && !std::is_void_v<TValue>, "Result holds values, not references");

    template <class U>
    static constexpr bool IsValueSource =
        std::constructible_from<TValue, U&&> && !std::same_as<std::remove_cvref_t<U>, Result> &&
        !std::derived_from<std::remove_cvref_t<U>, Result<void>>
        // An error must never slip in as a successful value (an Error converts to its title text).
        && !std::same_as<std::remove_cvref_t<U>, Error>;

public:
    // A value becomes a successful result, so operations return the value on their success path.
    template <class U = TValue>
    requires IsValueSource<U>
    explicit(!std::is_convertible_v<U&&, TValue>) Result(U&& value)
        : Result<void>(true, Error::None())
        , value(std::in_place, std::forward<U>(value))
    {
    }

    // The value of a success; throws InvalidOperationException on a failure.
    const TValue& Value() const& { return checkedValue(*this); }
    TValue& Value() & { return checkedValue(*this); }
    TValue&& Value() && { return std::move(checkedValue(*this)); }

    static Result Success(TValue value) { return Result(std::move(value)); }
    static Result Failure(Error error) { return Result(false, std::move(error)); }
    static Result Failure(std::vector<Error> errors) { return Result(false, std::move(errors)); }
    // See Result<>::FailureFrom.
    static Result FailureFrom(const Result<void>& failed) { return Result(false, PassedOnErrors(failed)); }

private:
    // Failures hold no value.
    Result(bool isSuccess, Error error)
        : Result<void>(isSuccess, std::move(error))
    {
    }
    Result(bool isSuccess, std::vector<Error> errors)
        : Result<void>(isSuccess, std::move(errors))
    {
    }

    template <class Self>
    static auto& checkedValue(Self& self)
    {
        if (!self.value) throw InvalidOperationException();
        return *self.value;
    }

    std::optional<TValue> value;
};

template <class TValue>
Result<std::decay_t<TValue>> Result<void>::Success(TValue&& value)
{
    return Result<std::decay_t<TValue>>::Success(std::forward<TValue>(value));
}

template <class TValue>
Result<TValue> Result<void>::Failure(Error error)
{
    return Result<TValue>::Failure(std::move(error));
}

template <class TValue>
Result<TValue> Result<void>::Failure(std::vector<Error> errors)
{
    return Result<TValue>::Failure(std::move(errors));
}

} // namespace BrimwoodFramework::Utility::Functional::Result
