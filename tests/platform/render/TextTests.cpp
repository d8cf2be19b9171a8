/*
 * Checks text in two ways: by the numbers and line contents that measuring and arranging return,
 * and by counting pixels after drawing into an image. Most limits are loose, because exact glyph
 * widths depend on the font; the cases compare one result with another instead. The styles come
 * from one helper and differ from the defaults only in what a case sets. The last cases use one
 * TextLayout several times, to show that a result for one box does not leak into the next.
 */
#include "RenderTestSupport.h"

#include "platform/render/Painter.h"
#include "platform/render/Text.h"

#include <cmath>

using namespace Platform::Render;
using namespace Platform::Render::Testing;

namespace {

constexpr const char* Ellipsis = "\xE2\x80\xA6";
// Long enough to need several lines at the widths used below, and made of short words, so there
// are many places to break.
const std::string Sentence = "The quick brown fox jumps over the lazy dog again and again";

class TextTest : public RenderTest {
protected:
    static TextStyle Style(float size = 20)
    {
        TextStyle style;
        style.FontSize = size;
        return style;
    }
};

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size check has to come first: for a text shorter than the ending, the unsigned
    // subtraction would wrap round and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(TextTest, MeasuringGivesThePreferredSize)
{
    TextExtent one = MeasureText("Hello", Style());
    EXPECT_GT(one.Width, 20);
    EXPECT_GT(one.Height, 20);
    EXPECT_LT(one.Height, 30) << "about one line of a 20 px font";
    EXPECT_EQ(one.LineCount, 1);
    EXPECT_GT(MeasureText("Hello, world", Style()).Width, one.Width);
    EXPECT_NEAR(MeasureText("Hello", Style(40)).Width, 2 * one.Width, 1) << "sizes scale linearly";
    TextStyle bold = Style();
    bold.Bold = true;
    EXPECT_GT(MeasureText("Hello", bold).Width, one.Width);
    EXPECT_EQ(MeasureText("", Style()).Height, 0);
    EXPECT_EQ(MeasureText("a\nb", Style()).LineCount, 2);
    TextStyle spaced = Style();
    spaced.LineSpacing = 2;
    // Asks for 1.4 times the height and not twice, since how the spacing counts for the first and
    // last line is left open.
    EXPECT_GT(MeasureText("a\nb", spaced).Height, MeasureText("a\nb", Style()).Height * 1.4f);
}

TEST_F(TextTest, WrappingUsesMoreLinesWithinTheWidth)
{
    TextExtent unbounded = MeasureText(Sentence, Style());
    TextExtent wrapped = MeasureText(Sentence, Style(), 150);
    EXPECT_EQ(unbounded.LineCount, 1);
    EXPECT_GT(wrapped.LineCount, 2);
    EXPECT_LE(wrapped.Width, 150);
    EXPECT_GT(wrapped.Height, 2 * unbounded.Height);
    TextStyle noWrap = Style();
    noWrap.Wrapping = TextWrapping::NoWrap;
    EXPECT_EQ(MeasureText(Sentence, noWrap, 150).LineCount, 1);
    // The word has no space to break at, so more than one line means it was split inside.
    EXPECT_GT(MeasureText("Donaudampfschifffahrtsgesellschaft", Style(), 60).LineCount, 1)
        << "a word longer than the line is broken";
}

TEST_F(TextTest, EllipsisCutsTheTextToTheRectangle)
{
    TextStyle style = Style();
    style.Wrapping = TextWrapping::NoWrap;
    style.Overflow = TextOverflow::Ellipsis;
    Rect rect { 10, 10, 150, 30 };
    TextLayoutInfo info = ArrangeText(Sentence, rect, style);
    ASSERT_EQ(info.Lines.size(), 1u);
    EXPECT_TRUE(info.Ellipsized);
    EXPECT_TRUE(EndsWith(info.Lines[0].Text, Ellipsis)) << info.Lines[0].Text;
    EXPECT_LE(info.Bounds.Width, rect.Width);
    // Sizes are in bytes. The ellipsis adds three, and the cut line must still be shorter than the
    // whole sentence.
    EXPECT_LT(info.Lines[0].Text.size(), Sentence.size());
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the beginning of the line.
    EXPECT_EQ(info.Lines[0].Text.rfind("The quick", 0), 0u);

    // Wrapped: as many lines as fit the height, the last ending in "…".
    style.Wrapping = TextWrapping::Wrap;
    // A line at this size is more than 20 high, so three would need over 60 and two are the most
    // that 55 can hold.
    TextLayoutInfo wrapped = ArrangeText(Sentence, { 0, 0, 150, 55 }, style);
    EXPECT_EQ(wrapped.Lines.size(), 2u);
    EXPECT_TRUE(EndsWith(wrapped.Lines.back().Text, Ellipsis)) << wrapped.Lines.back().Text;
    EXPECT_LE(wrapped.Bounds.Height, 55);

    TextLayoutInfo fits = ArrangeText("Short", rect, style);
    EXPECT_FALSE(fits.Ellipsized);
    EXPECT_EQ(fits.Lines[0].Text, "Short");
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFitAndClips)
{
    TextStyle style = Style();
    style.Overflow = TextOverflow::Truncate;
    TextLayoutInfo info = ArrangeText(Sentence, { 0, 0, 150, 55 }, style);
    EXPECT_EQ(info.Lines.size(), 2u);
    EXPECT_TRUE(info.Truncated);
    EXPECT_FALSE(info.Ellipsized);
    EXPECT_EQ(ArrangeText(Sentence, { 0, 0, 150, 5 }, style).Lines.size(), 1u) << "the first line always stays";

    Image image(200, 100);
    Painter painter(image);
    painter.DrawText(Sentence, { 0, 0, 150, 55 }, style);
    int below = 0;
    // The image is larger than the rectangle, so text that spills over has somewhere to show.
    // Counting starts at row 56, one below the edge.
    for (int y = 56; y < 100; ++y)
        for (int x = 0; x < 200; ++x) below += IsInked(image.PixelAt(x, y));
    EXPECT_EQ(below, 0);
    EXPECT_GT(CountPixels(image, IsInked), 100);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle)
{
    Rect rect { 20, 10, 300, 100 };
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        TextWrapping wrapping;
    };
    // The same alignments run with and without wrapping, since both ways must place the line
    // alike.
    for (Case c : { Case { HorizontalAlignment::Right, VerticalAlignment::Bottom, TextWrapping::Wrap },
             { HorizontalAlignment::Right, VerticalAlignment::Bottom, TextWrapping::NoWrap },
             { HorizontalAlignment::Center, VerticalAlignment::Middle, TextWrapping::Wrap },
             { HorizontalAlignment::Center, VerticalAlignment::Middle, TextWrapping::NoWrap },
             { HorizontalAlignment::Left, VerticalAlignment::Top, TextWrapping::NoWrap } }) {
        TextStyle style = Style();
        style.Horizontal = c.horizontal;
        style.Vertical = c.vertical;
        style.Wrapping = c.wrapping;
        Rect b = ArrangeText("Hello", rect, style).Bounds;
        double hx =
            c.horizontal == HorizontalAlignment::Right ? 1 : (c.horizontal == HorizontalAlignment::Center ? 0.5 : 0);
        double vy = c.vertical == VerticalAlignment::Bottom ? 1 : (c.vertical == VerticalAlignment::Middle ? 0.5 : 0);
        // The factor is the share of free room put before the line. Were the text 50 wide, 250
        // would be free: right gives 20 + 250 = 270, centre 20 + 125 = 145.
        EXPECT_NEAR(b.X, rect.X + hx * (rect.Width - b.Width), 0.5) << int(c.horizontal) << int(c.wrapping);
        EXPECT_NEAR(b.Y, rect.Y + vy * (rect.Height - b.Height), 0.5) << int(c.vertical) << int(c.wrapping);
    }
    TextStyle justified = Style();
    justified.Horizontal = HorizontalAlignment::Justified;
    // Several lines are needed here, because the first must be stretched to the full width while
    // the last keeps its own.
    TextLayoutInfo info = ArrangeText(Sentence, { 0, 0, 200, 200 }, justified);
    ASSERT_GT(info.Lines.size(), 2u);
    EXPECT_NEAR(info.Lines[0].Bounds.Width, 200, 1) << "full lines are stretched";
    EXPECT_LT(info.Lines.back().Bounds.Width, 199) << "the last line is not";
}

TEST_F(TextTest, DrawnTextInksItsRectangleInItsColour)
{
    Image image(200, 60);
    Painter painter(image);
    TextStyle style = Style(30);
    style.Color = Color::red;
    painter.DrawText("Zentor", { 10, 10, 180, 40 }, style);
    int red = CountPixels(image, IsReddish);
    EXPECT_GT(red, 150);
    // Both tests use the same alpha limit, so each reddish pixel is also an inked one. Equal
    // counts therefore mean that no inked pixel has another colour.
    EXPECT_EQ(red, CountPixels(image, IsInked)) << "no other colour";
    TextExtent size = MeasureText("Zentor", style);
    // Starts two pixels past the measured end, to allow for soft edges. The fatal check stops at
    // the first stray pixel instead of reporting thousands.
    for (int y = 0; y < 60; ++y)
        for (int x = int(std::ceil(10 + size.Width)) + 2; x < 200; ++x) ASSERT_FALSE(IsInked(image.PixelAt(x, y)));
}

TEST_F(TextTest, RichTextColoursShowInThePixels)
{
    TextStyle style = Style(30);
    style.RichText = true;
    Image rich(300, 50);
    Painter(rich).DrawText("<color=#FF0000>Red</color> plain", { 0, 0, 300, 50 }, style);
    // The three letters come first on the line, so their own width tells where the red has to
    // stop.
    TextExtent redWidth = MeasureText("Red", style);
    int redLeft = 0, redRight = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (!IsReddish(rich.PixelAt(x, y))) continue;
            (x < redWidth.Width + 1 ? redLeft : redRight)++;
        }
    }
    EXPECT_GT(redLeft, 100);
    EXPECT_EQ(redRight, 0) << "the colour ends with its tag";
    EXPECT_GT(CountPixels(rich, [](Color32 c) { return c.a > 200 && c.r < 40; }), 100) << "the rest is black";

    style.RichText = false;
    // Twice as wide as before, because the tags are now drawn as text too.
    Image plain(600, 50);
    Painter(plain).DrawText("<color=#FF0000>Red</color> plain", { 0, 0, 600, 50 }, style);
    EXPECT_EQ(CountPixels(plain, IsReddish), 0);
}

TEST_F(TextTest, MarkupCharactersAreAlwaysText)
{
    const std::string text = "<b>& <i>\"x\"</i> &amp; <span foreground='red'>";
    TextStyle style = Style();
    TextLayout layout(text, style);
    EXPECT_EQ(layout.PlainText(), text);
    // The box is much wider than the text needs, so the whole string stays on one line and can be
    // compared at once.
    TextLayoutInfo info = layout.Arrange({ 0, 0, 2000, 100 });
    ASSERT_EQ(info.Lines.size(), 1u);
    EXPECT_EQ(info.Lines[0].Text, text);
    Image image(600, 40);
    Painter painter(image);
    painter.DrawText(text, { 0, 0, 600, 40 }, style);
    EXPECT_GT(CountPixels(image, IsInked), 100);

    style.RichText = true;
    TextLayout rich("a & b <unknown> <b>c</b>", style);
    EXPECT_EQ(rich.PlainText(), "a & b <unknown> c");
}

TEST_F(TextTest, BrokenInputStillDraws)
{
    TextStyle style = Style();
    TextLayout invalid(std::string("ok \xFF\xFE end"), style);
    EXPECT_EQ(invalid.PlainText(), "ok \xEF\xBF\xBD\xEF\xBF\xBD end");
    // The length is passed explicitly; without it the string would end at the NUL and the case
    // would test only "a".
    TextLayout withNul(std::string("a\0b", 3), style);
    EXPECT_EQ(withNul.PlainText(), "ab");
    // Zero, negative, not-a-number and huge sizes must all still give a finite width and a height
    // above zero.
    for (float size : { 0.0f, -3.0f, NAN, 1e9f }) {
        TextStyle odd = Style(size);
        TextExtent extent = MeasureText("x", odd);
        EXPECT_TRUE(std::isfinite(extent.Width)) << size;
        EXPECT_GT(extent.Height, 0) << size;
    }
    Image image(50, 50);
    Painter painter(image);
    painter.DrawText("x", { 0, 0, -10, -10 }, style); // a negative rectangle must not hang or crash
}

TEST_F(TextTest, SpritesAreDrawnInlineAtTextHeight)
{
    Image green(20, 10);
    green.Clear(Color::green);
    TextStyle style = Style(30);
    style.RichText = true;
    // The lookup holds the green image by reference, so that image has to live as long as the
    // style is used. It returns null for every index but 0.
    style.Sprites = [&](int index) -> const Image* { return index == 0 ? &green : nullptr; };
    TextExtent withSprite = MeasureText("a<sprite=0>b", style);
    TextExtent without = MeasureText("ab", style);
    EXPECT_NEAR(withSprite.Width - without.Width, 60, 1) << "30 px high, so 60 px wide at 2:1";

    Image image(200, 50);
    Painter(image).DrawText("a<sprite=0>b", { 0, 0, 200, 50 }, style);
    int greenPixels = CountPixels(image, [](Color32 c) { return c.g > 200 && c.r < 50 && c.a > 200; });
    // The sprite covers about 60 x 30 = 1800 pixels; asking for 800 leaves room for soft edges and
    // a slightly different height.
    EXPECT_GT(greenPixels, 40 * 20);

    Image faded(200, 50);
    // The text colour is black, yet the sprite must stay green: only the alpha carries over,
    // giving 128 of 255.
    style.Color = Color { 0, 0, 0, 0.5f };
    Painter(faded).DrawText("a<sprite=0>b", { 0, 0, 200, 50 }, style);
    EXPECT_GT(CountPixels(faded, [](Color32 c) { return c.g > 200 && c.r < 50 && std::abs(c.a - 128) <= 2; }), 40 * 20)
        << "a fading text fades its sprites";

    Image missing(200, 50);
    style.Color = Color::red;
    Painter(missing).DrawText("<sprite=7>", { 0, 0, 200, 50 }, style);
    EXPECT_GT(CountPixels(missing, IsReddish), 100) << "an unknown sprite shows a placeholder in the text colour";
}

TEST_F(TextTest, ALayoutCanBeReusedForManyRectangles)
{
    TextStyle style = Style();
    style.Overflow = TextOverflow::Ellipsis;
    style.Wrapping = TextWrapping::NoWrap;
    TextLayout layout(Sentence, style);
    EXPECT_TRUE(layout.Arrange({ 0, 0, 100, 30 }).Ellipsized);
    EXPECT_FALSE(layout.Arrange({ 0, 0, 5000, 30 }).Ellipsized);
    EXPECT_EQ(layout.Measure().LineCount, 1);
    // Repeats the first box after a wide one and a measurement, so a width left over from either
    // would show as a missing ellipsis.
    EXPECT_TRUE(layout.Arrange({ 0, 0, 100, 30 }).Ellipsized);
}

// A kept layout draws the same pixels wherever it lands on whole pixels, and draws anew for a box of another
// size (here: a narrower box ellipsizes, so the kept pixels of the wide box must not be reused).
TEST_F(TextTest, AKeptLayoutDrawsTheSamePixelsAndRedrawsForANewBox)
{
    TextStyle style = Style();
    style.Overflow = TextOverflow::Ellipsis;
    style.Wrapping = TextWrapping::NoWrap;
    TextLayout layout("Match 12 Northport", style);
    auto draw = [&](float x, float y, float width) {
        Image image(300, 120);
        Painter painter(image);
        painter.DrawText(layout, { x, y, width, 30 });
        return image;
    };
    // Compares a 200 x 30 window of each image, taken from the corner where its box was placed, so
    // the position itself drops out.
    auto same = [](const Image& a, int ax, int ay, const Image& b, int bx, int by) {
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 200; ++x)
                if (!(a.PixelAt(ax + x, ay + y) == b.PixelAt(bx + x, by + y))) return false;
        return true;
    };
    Image first = draw(10, 10, 200);
    // Shifted by 27 and 51, both whole pixels. The window still ends inside the 300 x 120 image.
    Image moved = draw(37, 61, 200);
    EXPECT_TRUE(same(first, 10, 10, moved, 37, 61)) << "moved by whole pixels";
    Image narrow = draw(10, 10, 60);
    int inkedWide = CountPixels(first, IsInked), inkedNarrow = CountPixels(narrow, IsInked);
    EXPECT_GT(inkedNarrow, 0);
    EXPECT_LT(inkedNarrow, inkedWide) << "the narrow box shows less of the text, not the wide box's pixels";
    EXPECT_TRUE(layout.Arrange({ 10, 10, 60, 30 }).Ellipsized);
    // Back to the first width after the narrow box: the pixels of the narrow one must not be
    // reused either.
    EXPECT_EQ(CountPixels(draw(10, 10, 200), IsInked), inkedWide) << "and the wide box draws whole again";
}

} // namespace
