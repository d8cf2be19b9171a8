/*
 * Checks the success-or-failure type that carries a value or a list of errors. The single-error
 * factories verify that flag and error agree, while the factory that takes a list accepts it as it
 * is. Values convert implicitly into a success, errors do not, and FailureFrom passes a failure on
 * to a result of another value type.
 */
#include "framework/utility/functional/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using BrimwoodFramework::Utility::InvalidOperationException;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;

// Reaches the checked constructor, which no public factory calls with a success and a real error.
class CheckedResult : public Result<> {
public:
    CheckedResult(bool isSuccess, Error error)
        : Result<>(isSuccess, std::move(error))
    {
    }
};

Result<std::vector<int>> loadNumbers(bool fail)
{
    if (fail) return Result<std::vector<int>>::Failure(Error("LoadNumbers had an exception.", "disk"));
    std::vector<int> numbers { 1, 2, 3 };
    // The plain vector converts into a successful result on return.
    return numbers;
}

Result<std::string> name() { return "Zentor"; }

TEST(Result, SuccessHoldsOneNoneError)
{
    auto plain = Result<>::Success();
    EXPECT_TRUE(plain.IsSuccess());
    EXPECT_FALSE(plain.IsFailure());
    // A success carries None as its one error, so the first entry can be read without asking for
    // the outcome first.
    ASSERT_EQ(plain.Errors().size(), 1u);
    EXPECT_EQ(plain.Errors()[0], Error::None());
    EXPECT_EQ(plain.FirstError(), Error::None());

    auto valued = Result<>::Success(5);
    static_assert(std::is_same_v<decltype(valued), Result<int>>);
    EXPECT_EQ(valued.Value(), 5);
    EXPECT_EQ(valued.Errors().size(), 1u);
}

TEST(Result, FailureKeepsItsError)
{
    Error error("No internet!", "Please check your connection!");
    // The array holds plain results, so the typed failures lose their value type here and must
    // still keep the failure flag and the error.
    const Result<> results[] = { Result<>::Failure(error), Result<>::Failure<int>(error), Result<int>::Failure(error) };
    for (const auto& result : results) {
        EXPECT_TRUE(result.IsFailure());
        ASSERT_EQ(result.Errors().size(), 1u);
        EXPECT_EQ(result.FirstError().Title(), error.Title());
        EXPECT_EQ(result.FirstError().Message(), error.Message());
    }
}

TEST(Result, ConstructionChecksRejectContradictions)
{
    // A failure needs an error that differs from None. Errors compare by title, so an empty title
    // counts as None whatever its message says.
    EXPECT_THROW((void)Result<>::Failure(Error("", "not empty")), InvalidOperationException);
    EXPECT_THROW((void)Result<>::Failure(Error::None()), InvalidOperationException);
    EXPECT_THROW((void)Result<int>::Failure(Error("", "x")), InvalidOperationException);
    EXPECT_THROW((void)Result<>::Failure<int>(Error::None()), InvalidOperationException);
    EXPECT_THROW(CheckedResult(true, Error("Real", "error")), InvalidOperationException);
    // A success needs an error equal to None, and the null error is not equal to None.
    EXPECT_THROW(CheckedResult(true, Error(nullptr)), InvalidOperationException);
    EXPECT_NO_THROW(CheckedResult(true, Error("", "a message does not count")));
    // A null title differs from the empty title of None, so it makes a valid failure.
    EXPECT_NO_THROW(CheckedResult(false, Error(std::nullopt, "null title is not None")));
}

TEST(Result, FailureWithNullErrorIsAcceptedAndReadsSafely)
{
    // The null error passes the check because it is not None. Its accessors then have to cope with
    // it, giving empty text for the title.
    auto result = Result<>::Failure(nullptr);
    EXPECT_TRUE(result.IsFailure());
    ASSERT_EQ(result.Errors().size(), 1u);
    EXPECT_TRUE(result.Errors()[0].IsNull());
    EXPECT_TRUE(result.FirstError().IsNull());
    EXPECT_EQ(result.FirstError().TitleText(), "");
}

TEST(Result, FailureFromAnErrorListTakesItUnchecked)
{
    auto empty = Result<>::Failure(std::vector<Error> {});
    EXPECT_TRUE(empty.IsFailure());
    EXPECT_TRUE(empty.Errors().empty());
    // The safe read of the first error: None instead of reading past the empty list.
    EXPECT_EQ(empty.FirstError(), Error::None());

    // The None in the middle would be refused as a single error, but a list is kept whole and in
    // order, so C stays at index 2.
    std::vector<Error> errors { Error("A", "1"), Error::None(), Error("C", "3") };
    auto many = Result<std::string>::Failure(errors);
    ASSERT_EQ(many.Errors().size(), 3u);
    EXPECT_EQ(many.Errors()[2].TitleText(), "C");
    EXPECT_EQ(many.FirstError().TitleText(), "A");
}

TEST(Result, ValueConvertsImplicitlyIntoSuccess)
{
    Result<int> five = 5;
    EXPECT_TRUE(five.IsSuccess());
    EXPECT_EQ(five.Value(), 5);

    auto numbers = loadNumbers(false);
    ASSERT_TRUE(numbers.IsSuccess());
    EXPECT_EQ(numbers.Value(), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(name().Value(), "Zentor");

    // An error converts to its title text, but must never become a successful text result.
    static_assert(!std::is_convertible_v<Error, Result<std::string>>);
    // The direct form is ruled out as well as the implicit one: an error converts to text, and
    // that text could otherwise become the value of a success.
    static_assert(!std::is_constructible_v<Result<std::string>, Error>);
}

TEST(Result, ValueOfFailureThrows)
{
    auto failed = Result<int>::Failure(Error("Title", "Message"));
    // The value of a failure can't be read, so callers have to check the outcome first.
    EXPECT_THROW((void)failed.Value(), InvalidOperationException);
    EXPECT_THROW((void)loadNumbers(true).Value(), InvalidOperationException);
}

TEST(Result, MoveOnlyValues)
{
    Result<std::unique_ptr<int>> result = std::make_unique<int>(7);
    static_assert(!std::is_copy_constructible_v<Result<std::unique_ptr<int>>>);
    auto moved = std::move(result);
    // The value is moved out of the result, which is the only way to take a unique_ptr from it.
    std::unique_ptr<int> value = std::move(moved).Value();
    EXPECT_EQ(*value, 7);
}

TEST(Result, FailureFromPassesTheFirstErrorOn)
{
    Error first("GetMatchesAsync had an exception.", "timeout");
    // Two errors go in, but only the first is handed on; "Second" is dropped at the next layer.
    auto database = Result<std::vector<int>>::Failure(std::vector<Error> { first, Error("Second", "") });

    auto repository = Result<std::string>::FailureFrom(database);
    ASSERT_EQ(repository.Errors().size(), 1u);
    EXPECT_EQ(repository.FirstError().Title(), first.Title());
    EXPECT_EQ(repository.FirstError().Message(), first.Message());

    // The second hop, now to a result without a value, must still show the title from the first
    // layer.
    auto plain = Result<>::FailureFrom(repository);
    EXPECT_EQ(plain.FirstError().TitleText(), "GetMatchesAsync had an exception.");
}

TEST(Result, FailureFromNeverTurnsAnOddFailureIntoACrash)
{
    // Passing on the first error with Failure(FirstError()) would throw here, since None is not a failure's
    // error; FailureFrom keeps the failure as it is.
    auto empty = Result<int>::FailureFrom(Result<>::Failure(std::vector<Error> {}));
    EXPECT_TRUE(empty.IsFailure());
    EXPECT_TRUE(empty.Errors().empty());

    // A null error is passed on as a null error in a list of one, not turned into None.
    auto null = Result<int>::FailureFrom(Result<>::Failure(nullptr));
    ASSERT_EQ(null.Errors().size(), 1u);
    EXPECT_TRUE(null.FirstError().IsNull());

    // A success has no failure to pass on, so asking for one throws.
    EXPECT_THROW((void)Result<int>::FailureFrom(Result<>::Success()), InvalidOperationException);
}

} // namespace
