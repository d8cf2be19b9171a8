/*
 * Checks an optional-value wrapper that is built explicitly, either from a value or as empty. Null
 * input of several kinds becomes the empty state, and reading the value of an empty one throws.
 * Equality and hashing follow the held value, and some rules are checked at compile time.
 */
#include "framework/utility/functional/Maybe.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace {

using BrimwoodFramework::Utility::InvalidOperationException;
using BrimwoodFramework::Utility::Functional::Maybe::Maybe;

TEST(Maybe, NullGivesEmpty)
{
    // An empty optional, a null shared pointer and a null raw pointer each become the empty state.
    EXPECT_FALSE(Maybe<std::string>::From(std::optional<std::string>()).HasValue());
    EXPECT_TRUE(Maybe<std::string>::From(std::optional<std::string>()).HasNoValue());
    EXPECT_FALSE(Maybe<std::shared_ptr<int>>::From(std::shared_ptr<int>()).HasValue());
    EXPECT_FALSE(Maybe<std::shared_ptr<int>>::From(nullptr).HasValue());
    EXPECT_FALSE(Maybe<const int*>::From(static_cast<const int*>(nullptr)).HasValue());
    EXPECT_FALSE(Maybe<int>::None().HasValue());
    // A value type always holds a value, even its zero; so does the empty text.
    EXPECT_TRUE(Maybe<int>::From(0).HasValue());
    EXPECT_TRUE(Maybe<std::string>::From("").HasValue());
    EXPECT_EQ(Maybe<std::string>::From(std::optional<std::string>("x")).Value(), "x");
}

TEST(Maybe, ValueOfEmptyThrowsWithItsMessage)
{
    try {
        (void)Maybe<int>::None().Value();
        // Reached only if nothing was thrown. The try block is written out because the message
        // text is checked as well as the type.
        FAIL() << "no exception";
    } catch (const InvalidOperationException& exception) {
        EXPECT_STREQ(exception.what(), "The value can not be accessed because it does not exist.");
    }
}

TEST(Maybe, Equality)
{
    auto x = Maybe<std::string>::From("x");
    EXPECT_TRUE(x.Equals(std::string("x")));
    EXPECT_TRUE(x == std::string("x"));
    EXPECT_TRUE(Maybe<std::string>::None() == Maybe<std::string>::None());
    EXPECT_FALSE(x == Maybe<std::string>::None());
    // The empty side is tried on the left and on the right, as each order takes its own path to
    // the held value.
    EXPECT_FALSE(Maybe<std::string>::None() == x);
    EXPECT_FALSE(x == Maybe<std::string>::From("y"));
    EXPECT_TRUE(x == Maybe<std::string>::From("x"));
}

TEST(Maybe, HashIsZeroWhenEmpty)
{
    EXPECT_EQ(Maybe<std::string>::None().GetHashCode(), 0u);
    EXPECT_EQ(Maybe<std::string>::From("x").GetHashCode(), std::hash<std::string> {}("x"));
    // The std::hash specialization lets the type serve as a key in unordered containers.
    EXPECT_EQ(std::hash<Maybe<int>> {}(Maybe<int>::From(3)), std::hash<int> {}(3));
}

TEST(Maybe, HasNoImplicitConversionFromValue)
{
    // A caller has to write From or None, so a plain value never turns into a wrapped one
    // unnoticed.
    static_assert(!std::is_convertible_v<int, Maybe<int>>);
    static_assert(!std::is_default_constructible_v<Maybe<int>>);
    auto moved = Maybe<std::unique_ptr<int>>::From(std::make_unique<int>(4));
    // A unique_ptr cannot be copied out, so Value on an rvalue has to hand over the held object
    // itself.
    EXPECT_EQ(*std::move(moved).Value(), 4);
}

} // namespace
