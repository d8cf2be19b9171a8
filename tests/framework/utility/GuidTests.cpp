#include "framework/utility/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using BrimwoodFramework::Utility::Guid;

// The demo data's ids come from its own seeded draws, so the text of given draws must never change.
TEST(Guid, DrawsBecomeTheSameTextWithTheVersionAndVariantBitsSet)
{
    struct Case {
        std::uint64_t first, second;
        const char* text;
    };
    const Case cases[] = {
        { 0, 0, "00000000-0000-4000-8000-000000000000" },
        { ~0ULL, ~0ULL, "ffffffff-ffff-4fff-bfff-ffffffffffff" },
        { 0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL, "00010203-0405-4607-8809-0a0b0c0d0e0f" },
    };
    for (const auto& c : cases) EXPECT_EQ(Guid::GuidText(c.first, c.second), c.text) << c.text;
}

TEST(Guid, NewTextsAreVersionFourAndDistinct)
{
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string text = Guid::NewGuidText();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        EXPECT_TRUE(seen.insert(text).second) << text;
    }
}

} // namespace
