#include "framework/utility/EnumText.h"

#include <gtest/gtest.h>

namespace {

enum class WinStatus { Undefined, Win, Loss };

} // namespace

template <>
struct BrimwoodFramework::Utility::EnumNames<WinStatus> {
    static constexpr std::array<std::string_view, 3> Names { "Undefined", "Win", "Loss" };
};

namespace {

using namespace BrimwoodFramework::Utility;

TEST(EnumText, NamesAndValues)
{
    EXPECT_EQ(EnumToString(WinStatus::Loss), "Loss");
    EXPECT_EQ(EnumToString(static_cast<WinStatus>(7)), "7");
    EXPECT_EQ(EnumToString(static_cast<WinStatus>(-1)), "-1");
    static_assert(EnumCount<WinStatus>() == 3);
    static_assert(EnumValues<WinStatus>()[2] == WinStatus::Loss);
}

TEST(EnumText, ParsingIgnoresCaseAndFallsBackToTheFirstValue)
{
    const std::pair<const char*, std::optional<WinStatus>> cases[] = {
        { "Win", WinStatus::Win },
        { "loss", WinStatus::Loss },
        { "UNDEFINED", WinStatus::Undefined },
        { "Wins", std::nullopt },
        { " Win", std::nullopt },
        { "", std::nullopt },
        { "1", std::nullopt },
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TryParseEnum<WinStatus>(text), expected) << text;
        EXPECT_EQ(ParseEnum<WinStatus>(text), expected.value_or(WinStatus::Undefined)) << text;
    }
    static_assert(ParseEnum<WinStatus>("LOSS") == WinStatus::Loss);
}

} // namespace
