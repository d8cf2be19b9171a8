/*
 * Checks the error type, its value-object base and the atomic values the base compares. Each value
 * type hands over a list of atomic values, and equality and hashing both work from that list.
 * Errors add several kinds of "nothing" that must be kept apart: the null error, the null title
 * and the empty title of None.
 */
#include "framework/utility/functional/Error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using BrimwoodFramework::Utility::Functional::Primitives::AtomicValue;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Primitives::ValueObject;

// Two unrelated value types with the same atomic values, to tell the strict comparison from the plain one.
class Point : public ValueObject {
public:
    Point(int x, int y)
        : x(x)
        , y(y)
    {
    }

protected:
    // These values, in this order, are what the base compares and hashes; a field left out here
    // would not count for equality.
    std::vector<AtomicValue> GetAtomicValues() const override { return { x, y }; }

private:
    int x;
    int y;
};

class Size : public ValueObject {
public:
    Size(int width, int height)
        : width(width)
        , height(height)
    {
    }

protected:
    std::vector<AtomicValue> GetAtomicValues() const override { return { width, height }; }

private:
    int width;
    int height;
};

// One comparison with its expected outcome; the name shows up in the trace when the case fails.
struct ErrorPair {
    const char* name;
    Error left;
    Error right;
    bool equal;
};

TEST(Error, EqualityComparesTitlesOnly)
{
    // Only the title counts, so an empty title with a message equals None. A null title differs
    // from an empty one, and a null error differs from None.
    const ErrorPair cases[] = {
        { "same title, different messages", Error("No internet!", "a"), Error("No internet!", "b"), true },
        { "titles differ in case", Error("No internet!", "a"), Error("no internet!", "a"), false },
        { "two null errors", Error(nullptr), Error(), true },
        { "null and non-null", Error(nullptr), Error("x", "y"), false },
        { "empty title with a message equals None", Error("", "detail"), Error::None(), true },
        { "null title is not the empty title", Error(std::nullopt, "m"), Error::None(), false },
        { "two null titles", Error(std::nullopt, "a"), Error(std::nullopt, std::nullopt), true },
        { "null error is not None", Error(nullptr), Error::None(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        EXPECT_EQ(c.right == c.left, c.equal);
        EXPECT_EQ(c.left != c.right, !c.equal);
        if (c.equal) {
            // Equal values must hash alike. Unequal ones are not checked, since a hash may
            // collide.
            EXPECT_EQ(c.left.GetHashCode(), c.right.GetHashCode());
        }
    }
}

TEST(Error, ValueObjectComparisonAgreesWithErrorEquality)
{
    Error a("Title", "one");
    Error b("Title", "two");
    Error c("Other", "one");
    // Through the base reference the calls resolve against ValueObject, where the message must be
    // ignored just the same.
    const ValueObject& va = a;
    EXPECT_TRUE(va.Equals(b));
    EXPECT_TRUE(va.EqualsObject(b));
    EXPECT_FALSE(va.Equals(c));
    EXPECT_TRUE(ValueObject::AreEqual(&a, &b));
}

TEST(Error, TextIsTitleAndEmptyForNone)
{
    const std::pair<Error, std::string> cases[] = {
        { Error::None(), "" },
        { Error(nullptr), "" },
        { Error(std::nullopt, "message"), "" },
        { Error("GetMatchesAsync had an exception.", "boom"), "GetMatchesAsync had an exception." },
    };
    for (const auto& [error, text] : cases) {
        // Uses the implicit conversion, which has to agree with ToString.
        std::string converted = error;
        EXPECT_EQ(converted, text);
        EXPECT_EQ(error.ToString(), text);
    }
}

TEST(Error, NullTextsStayNullAndAccessorsAreSafeOnNullError)
{
    Error null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(null.Title().has_value());
    EXPECT_FALSE(null.Message().has_value());
    EXPECT_EQ(null.MessageText(), "");

    Error noMessage("t", std::nullopt);
    EXPECT_FALSE(noMessage.Message().has_value());
    // None carries an empty message, not a null one.
    EXPECT_EQ(Error::None().Message(), std::optional<std::string>(""));
}

TEST(Error, CopiesShareTheSameTexts)
{
    Error original("title", "message");
    Error copy = original;
    // Equal addresses show that the copy refers to the same stored text, which equal contents
    // alone would not prove.
    EXPECT_EQ(&original.Title().value(), &copy.Title().value());
}

TEST(ValueObject, StrictComparisonChecksRuntimeTypeButOperatorDoesNot)
{
    Point point(1, 2);
    Size size(1, 2);
    // EqualsObject also demands the same runtime type, while Equals and the operator look at the
    // values only.
    EXPECT_FALSE(point.EqualsObject(size));
    EXPECT_TRUE(point.Equals(size));
    EXPECT_TRUE(point == size);
    EXPECT_TRUE(point.EqualsObject(Point(1, 2)));
    EXPECT_FALSE(point == Point(2, 1));
}

TEST(ValueObject, HashFollowsEqualityAndOrder)
{
    // Point and Size with the same values are equal under Equals, so their hashes must match. The
    // next check shows that the order of the values enters the hash.
    EXPECT_EQ(Point(1, 2).GetHashCode(), Size(1, 2).GetHashCode());
    EXPECT_NE(Point(1, 2).GetHashCode(), Point(2, 1).GetHashCode());
}

TEST(ValueObject, NullAwareEquality)
{
    Point point(1, 2);
    EXPECT_TRUE(ValueObject::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(ValueObject::AreEqual(&point, nullptr));
    EXPECT_FALSE(ValueObject::AreEqual(nullptr, &point));
}

TEST(AtomicValue, TypesAndNulls)
{
    EXPECT_EQ(AtomicValue(), AtomicValue(std::optional<int>()));
    EXPECT_NE(AtomicValue(), AtomicValue(0));
    // The same number in two types is not equal: the type is part of the value.
    EXPECT_NE(AtomicValue(1), AtomicValue(1L));
    EXPECT_EQ(AtomicValue("x"), AtomicValue(std::string("x")));
    EXPECT_EQ(AtomicValue(std::optional<std::string>("x")), AtomicValue(std::string("x")));
    EXPECT_EQ(AtomicValue().Hash(), 0u);
}

} // namespace
