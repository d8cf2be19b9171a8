/*
 * Feeds marked-up strings to ParseRichText and checks the plain text, style ranges and sprite
 * places it returns, with no drawing involved. Ranges are half-open offsets into the plain text,
 * not into the marked-up input. The number passed with the text is the base size, which relative
 * sizes and sprites build on.
 */
#include "platform/render/RichText.h"

#include <gtest/gtest.h>

using namespace Platform::Render;
using Platform::Engine::Color;

namespace {

TEST(RichText, TagsBecomeRangesOfThePlainText)
{
    RichText rich = ParseRichText("a<b>bold</b> <color=#FF000080>red <i>both</i></color>!", 20);
    EXPECT_EQ(rich.Plain, "abold red both!");
    ASSERT_EQ(rich.Spans.size(), 3u);
    // "bold" takes offsets 1 to 4, so the end is 5. The space after it has no style and belongs to
    // no span.
    EXPECT_EQ(rich.Spans[0], (RichTextSpan { 1, 5, true, false, std::nullopt, std::nullopt }));
    EXPECT_EQ(rich.Spans[1], (RichTextSpan { 6, 10, false, false, Color::FromBytes(255, 0, 0, 128), std::nullopt }));
    // The italic tag splits the coloured text in two, and the second part keeps the colour around
    // it.
    EXPECT_EQ(rich.Spans[2], (RichTextSpan { 10, 14, false, true, Color::FromBytes(255, 0, 0, 128), std::nullopt }));
}

TEST(RichText, ColoursAndSizesNestAndPop)
{
    RichText rich = ParseRichText("<color=#00FF00>g<color=#0000FF>b</color>g</color>n", 10);
    EXPECT_EQ(rich.Plain, "gbgn");
    ASSERT_EQ(rich.Spans.size(), 3u);
    EXPECT_EQ(rich.Spans[1].Color, Color::blue);
    EXPECT_EQ(rich.Spans[2].Color, Color::green);
    EXPECT_EQ(rich.Spans[2].End, 3u);

    struct Case {
        const char* tag;
        float size;
    };
    // With a base of 10, 150% gives 15, +4 gives 14 and -4 gives 6; a bare number replaces the
    // base.
    for (Case c : { Case { "<size=30>", 30 }, { "<size=150%>", 15 }, { "<size=+4>", 14 }, { "<size=-4>", 6 },
             { "<SIZE=\"12\">", 12 } }) {
        RichText sized = ParseRichText(std::string(c.tag) + "x</size>y", 10);
        EXPECT_EQ(sized.Plain, "xy") << c.tag;
        ASSERT_EQ(sized.Spans.size(), 1u) << c.tag;
        EXPECT_EQ(sized.Spans[0].Size, c.size) << c.tag;
    }
}

TEST(RichText, AnythingElseStaysLiteral)
{
    // A size of -20 would lead to 10 - 20 = -10, so that tag stays text as well.
    for (const char* text : { "a < b > c", "<unknown>x</unknown>", "<color=red>x", "<color=#12345>x", "<size=-20>x",
             "<size=abc>", "<sprite=-1>", "<sprite=x>", "x <", "<b", "&amp; <br>", "<bb>" }) {
        RichText rich = ParseRichText(text, 10);
        EXPECT_EQ(rich.Plain, text);
        EXPECT_TRUE(rich.Spans.empty()) << text;
        EXPECT_TRUE(rich.Sprites.empty()) << text;
    }
    RichText tagInside = ParseRichText("1 < 2 <b>x</b>", 10);
    EXPECT_EQ(tagInside.Plain, "1 < 2 x");
    ASSERT_EQ(tagInside.Spans.size(), 1u);
    EXPECT_EQ(tagInside.Spans[0].Start, 6u);
}

TEST(RichText, StrayClosingsAreDroppedAndOpenTagsRunToTheEnd)
{
    RichText rich = ParseRichText("</b></color>x<b>y", 10);
    EXPECT_EQ(rich.Plain, "xy");
    ASSERT_EQ(rich.Spans.size(), 1u);
    EXPECT_EQ(rich.Spans[0], (RichTextSpan { 1, 2, true, false, std::nullopt, std::nullopt }));
    RichText twice = ParseRichText("<b><b>a</b>b</b>c", 10);
    ASSERT_EQ(twice.Spans.size(), 1u) << "bold runs on through one closing, merged into one range";
    EXPECT_EQ(twice.Spans[0].End, 2u);
}

TEST(RichText, SpritesLeaveAPlaceholderWithTheirSize)
{
    RichText rich = ParseRichText("Win <sprite=0> <size=20><sprite index=12></size>", 10);
    EXPECT_EQ(rich.Plain, std::string("Win ") + std::string(SpriteCharacter) + " " + std::string(SpriteCharacter));
    ASSERT_EQ(rich.Sprites.size(), 2u);
    EXPECT_EQ(rich.Sprites[0], (RichTextSprite { 4, 0, 10 }));
    // Offsets count bytes: the first placeholder starts at 4 and takes three, the space is at 7,
    // so the second starts at 8.
    EXPECT_EQ(rich.Sprites[1], (RichTextSprite { 8, 12, 20 }));
}

} // namespace
