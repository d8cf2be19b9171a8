/*
 * Checks the list helpers: unordered comparison, cutting into pieces, random picking and joining
 * to text. Most cases sit in small tables of inputs and expected results, so a new edge case is
 * one more row. The tests share no state, only a local enum whose printable names come from a
 * template specialization.
 */
#include "framework/utility/ListExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BrimwoodFramework::Utility::Extensions::ListExtensions;

enum class Tier { Free, LockedWithAd };

} // namespace

// A specialization has to be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before it and reopened after it.
template <>
struct BrimwoodFramework::Utility::EnumNames<Tier> {
    // Names stand in enumerator order: Free is 0 and LockedWithAd is 1. A new enumerator needs its
    // text at the same position.
    static constexpr std::array<std::string_view, 2> Names { "Free", "LockedWithAd" };
};

namespace {

using Strings = std::vector<std::string>;

TEST(ListExtensions, AreEqualUnorderedComparesDistinctValues)
{
    struct Case {
        Strings first;
        Strings second;
        bool expected;
    };
    // Repeats do not count: A, A, B equals B, A because both hold the same distinct values. Letter
    // case does count.
    const Case cases[] = {
        { { "A", "A", "B" }, { "B", "A" }, true },
        { { "A", "B" }, { "A", "B", "C" }, false },
        { { "A", "C" }, { "A", "B" }, false },
        { {}, {}, true },
        { { "A" }, {}, false },
        { { "a" }, { "A" }, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListExtensions::AreEqualUnordered(c.first, c.second), c.expected);
        // The swapped call catches a one-way containment check, which would accept A, B against A,
        // B, C.
        EXPECT_EQ(ListExtensions::AreEqualUnordered(c.second, c.first), c.expected);
    }
}

TEST(ListExtensions, AreEqualUnorderedIsFalseForAMissingList)
{
    Strings list { "A" };
    const Strings* missing = nullptr;
    EXPECT_FALSE(ListExtensions::AreEqualUnordered(&list, missing));
    EXPECT_FALSE(ListExtensions::AreEqualUnordered(missing, &list));
    // Two missing lists are unequal, although two empty ones are equal.
    EXPECT_FALSE(ListExtensions::AreEqualUnordered(missing, missing));
    EXPECT_TRUE(ListExtensions::AreEqualUnordered(&list, &list));
}

TEST(ListExtensions, ChunkCutsConsecutivePieces)
{
    struct Case {
        int count;
        int size;
        std::vector<size_t> pieceSizes;
    };
    // 7 items in threes leave a last piece of 1. Size 0 means no cutting, so 4 items stay one
    // piece, while an empty list gives no piece at all.
    const Case cases[] = {
        { 7, 3, { 3, 3, 1 } },
        { 6, 3, { 3, 3 } },
        { 2, 5, { 2 } },
        { 0, 3, {} },
        { 4, 0, { 4 } },
        { 0, 0, {} },
        { 3, 1, { 1, 1, 1 } },
    };
    for (const auto& c : cases) {
        std::vector<int> source;
        for (int i = 0; i < c.count; ++i) source.push_back(i);
        auto pieces = ListExtensions::Chunk(source, c.size);
        std::vector<size_t> sizes;
        std::vector<int> joined;
        for (const auto& piece : pieces) {
            sizes.push_back(piece.size());
            joined.insert(joined.end(), piece.begin(), piece.end());
        }
        EXPECT_EQ(sizes, c.pieceSizes) << c.count << " items, size " << c.size;
        // Sizes alone would miss reordered or repeated items, so the pieces joined again must
        // rebuild the source.
        EXPECT_EQ(joined, source);
    }
}

TEST(ListExtensions, ChunkRejectsNegativeSizeAndMovesItems)
{
    EXPECT_THROW((void)ListExtensions::Chunk(std::vector<int> { 1 }, -1), std::invalid_argument);

    std::vector<std::unique_ptr<int>> owned;
    for (int i = 0; i < 3; ++i) owned.push_back(std::make_unique<int>(i));
    // A unique_ptr cannot be copied, so this works only if the items are moved. Size 2 gives
    // pieces 0, 1 and 2, hence the value 2 at the start of the second.
    auto pieces = ListExtensions::Chunk(std::move(owned), 2);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(*pieces[1][0], 2);
}

TEST(ListExtensions, GetRandomPicksEveryItemAndDefaultsWhenEmpty)
{
    // A constant seed feeds the same number sequence to each run, so the 200 draws below do not
    // make the test flaky.
    std::mt19937 generator(1234);
    Strings list { "a", "b", "c" };
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        auto item = ListExtensions::GetRandom(list, generator);
        ASSERT_TRUE(item == "a" || item == "b" || item == "c");
        seen.insert(item);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(ListExtensions::GetRandom(Strings {}, generator), "");
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int> {}), 0);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int> { 9 }), 9);
}

TEST(ListExtensions, ToTextJoinsWithCommas)
{
    EXPECT_EQ(
        ListExtensions::ToText(Strings { "https://a/1.png", "https://b/2.png" }), "https://a/1.png,https://b/2.png");
    EXPECT_EQ(ListExtensions::ToText(Strings {}), "");
    EXPECT_EQ(ListExtensions::ToText(Strings { "one" }), "one");
    EXPECT_EQ(ListExtensions::ToText(std::vector<int> { 1, -2, 30 }), "1,-2,30");
    EXPECT_EQ(ListExtensions::ToText(std::vector<double> { 1.5, 0.1, 2 }), "1.5,0.1,2");
    EXPECT_EQ(ListExtensions::ToText(std::vector<bool> { true, false }), "True,False");
    EXPECT_EQ(ListExtensions::ToText(std::vector<Tier> { Tier::LockedWithAd, Tier::Free }), "LockedWithAd,Free");
    // An empty optional keeps its place between the commas.
    EXPECT_EQ(ListExtensions::ToText(std::vector<std::optional<std::string>> { "a", std::nullopt, "c" }), "a,,c");
}

} // namespace
