/*
 * Draws small scenes into in-memory images with Painter and reads single pixels back, so a case
 * fails on what was drawn and not on how. The usual path is a Painter over the fixture's image, a
 * few drawing calls, then probes on both sides of an edge, where an error of one pixel shows.
 * State such as clips, transforms and groups is held by guards in inner blocks, and the probes
 * come after the block has closed. Checks are exact where edges fall on whole pixels, and use a
 * tolerance where blending, rounding or blur comes in. The later cases compare whole images to
 * show that kept layers and shadows match fresh drawing.
 */
#include "RenderTestSupport.h"

#include "platform/render/Painter.h"

#include <initializer_list>
#include <tuple>
#include <utility>

using namespace Platform::Render;
using namespace Platform::Render::Testing;

namespace {

constexpr Color32 Red { 255, 0, 0, 255 };
constexpr Color32 Green { 0, 255, 0, 255 };
constexpr Color32 Blue { 0, 0, 255, 255 };
// What a pixel reads as when nothing was drawn on it; probes use it to show that a shape stopped
// in time.
constexpr Color32 Clear {};

class PainterTest : public RenderTest {
protected:
    // GoogleTest builds a new fixture object for each test, so every case starts with an untouched
    // image. Valid coordinates run from 0 to 99.
    Image target { 100, 100 };
};

// A 30 x 30 nine-slice source: red 10-pixel corners, green edges, a blue centre.
Image SliceSource()
{
    Image image(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Both flags set means a corner, one an edge, none the centre: (5, 5) is red, (15, 5)
            // green and (15, 15) blue.
            bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            image.SetPixel(x, y, edgeX && edgeY ? Red : (edgeX || edgeY ? Green : Blue));
        }
    }
    return image;
}

Image Solid(int w, int h, Color color)
{
    Image image(w, h);
    image.Clear(color);
    return image;
}

// One pixel a case expects, with what it shows when that is not obvious.
struct Probe {
    int x;
    int y;
    Color32 expected;
    const char* why = "";
};

// The checks are non-fatal, so one run reports all wrong probes of a list, each with its position
// and reason.
void ExpectPixels(const Image& image, std::initializer_list<Probe> probes)
{
    for (const auto& probe : probes)
        EXPECT_EQ(image.PixelAt(probe.x, probe.y), probe.expected) << probe.x << ", " << probe.y << ": " << probe.why;
}

// The coverage (alpha) a case expects at one pixel.
struct AlphaProbe {
    int x;
    int y;
    int alpha;
};

// For cases about which pixels are covered, where the colour says nothing: the images they draw
// are plain white.
void ExpectAlphas(const Image& image, std::initializer_list<AlphaProbe> probes)
{
    for (const auto& probe : probes)
        EXPECT_EQ(image.PixelAt(probe.x, probe.y).a, probe.alpha) << probe.x << ", " << probe.y;
}

TEST_F(PainterTest, FillRectCoversExactlyItsPixels)
{
    Painter painter(target);
    // The numbers are x, y, width and height, and the far edges are exclusive: 10 + 30 = 40 and 20
    // + 40 = 60, so (39, 59) is the last pixel filled and column 40 stays clear.
    painter.FillRect({ 10, 20, 30, 40 }, Color::red);
    painter.FillRect({ 50, 50, 20, 20 }, Color { 0, 0, 1, 0.5f });
    ExpectPixels(target, { { 10, 20, Red }, { 39, 59, Red }, { 40, 59, Clear }, { 9, 30, Clear } });
    // Half alpha is 127.5 of 255, hence the tolerance of 1. Blue is expected at 255, not halved,
    // so the pixel is read as a colour not multiplied by its alpha.
    EXPECT_TRUE(Near(target.PixelAt(60, 60), { 0, 0, 255, 128 }, 1));
    painter.FillRect({ 0, 0, -5, 10 }, Color::green); // negative size: nothing
    EXPECT_EQ(target.PixelAt(0, 5), Clear);
}

TEST_F(PainterTest, ClipsAndTransformsLastUntilTheirGuardEnds)
{
    Painter painter(target);
    {
        // The guard needs a name: an unnamed one would be destroyed at the end of this statement,
        // before the clip and the transform are even set.
        auto guard = painter.Save();
        // Clipping comes before the transform, so these numbers are still device pixels. Set after
        // it, the same rectangle would cover 10 to 110.
        painter.ClipRect({ 0, 0, 50, 50 });
        painter.Translate(10, 10);
        painter.Scale(2, 2);
        // The device clip 0..50 goes back through the transform: (0 - 10) / 2 = -5 and 50 / 2 = 25
        // for the size.
        EXPECT_EQ(painter.ClipBounds(), (Rect { -5, -5, 25, 25 })) << "clip bounds are in user units";
        painter.FillRect({ 0, 0, 30, 30 }, Color::red); // device 10..70, clipped to 50
    }
    ExpectPixels(target,
        { { 10, 10, Red }, { 49, 49, Red }, { 50, 49, Clear, "the clip held" },
            { 9, 9, Clear, "the translation held" } });
    // With the old state left over, this square would start at 10 + 2 * 90 = 190, off the image,
    // and the clip at 50 would cut it too.
    painter.FillRect({ 90, 90, 5, 5 }, Color::green);
    EXPECT_EQ(target.PixelAt(92, 92), Green) << "clip and transform ended with the guard";
}

TEST_F(PainterTest, RoundedClipsAndCornersFollowTheirRadii)
{
    Painter painter(target);
    // The first radius belongs to the top-left corner; the probes at the top right and bottom left
    // show that the zero radii stay square.
    painter.FillRoundedRect({ 0, 0, 60, 40 }, { 20, 0, 0, 0 }, Color::red);
    ExpectPixels(target,
        { { 1, 1, Clear, "rounded top-left corner" }, { 59, 0, Red, "square top-right corner" }, { 0, 39, Red } });
    {
        auto guard = painter.Save();
        // The radius comes down to 25, half the side, around the centre (25, 75). (2, 52) is about
        // 32 pixels from it and stays clear; (25, 51) is about 24 away and is filled.
        painter.ClipRoundedRect({ 0, 50, 50, 50 }, CornerRadii::All(100)); // radii too large: a circle
        painter.FillRect({ 0, 50, 50, 50 }, Color::blue);
    }
    ExpectPixels(target, { { 25, 75, Blue }, { 2, 52, Clear }, { 25, 51, Blue } });
}

TEST_F(PainterTest, StrokesAndLines)
{
    Painter painter(target);
    painter.StrokeRect({ 10, 10, 40, 40 }, Color::red, 2);
    ExpectPixels(target,
        { { 10, 30, Red }, { 11, 30, Red }, { 12, 30, Clear, "the frame lies inside the rectangle, 2 wide" },
            { 9, 30, Clear }, { 30, 30, Clear } });
    painter.DrawLine({ 60, 70 }, { 90, 70 }, Color::green, 2);
    ExpectPixels(target, { { 75, 69, Green }, { 75, 70, Green }, { 75, 72, Clear } });
}

TEST_F(PainterTest, GradientsReachEachStopAtItsPosition)
{
    Painter painter(target);
    LinearGradient horizontal { GradientDirection::LeftToRight, { { 0, Color::black }, { 1, Color::white } } };
    painter.FillRect({ 0, 0, 100, 10 }, horizontal);
    // Colours are compared with some slack because a pixel's centre lies half a pixel inside:
    // column 0 sits at 0.5 / 100, about 1 of 255, and column 99 at about 254.
    EXPECT_LT(target.PixelAt(0, 5).r, 5);
    EXPECT_GT(target.PixelAt(99, 5).r, 250);
    EXPECT_NEAR(target.PixelAt(50, 5).r, 128, 4);

    // Stops out of order are sorted; the middle stop is reached in the middle.
    LinearGradient vertical { GradientDirection::TopToBottom,
        { { 1, Color::blue }, { 0, Color::red }, { 0.5f, Color::green } } };
    painter.FillRect({ 0, 20, 10, 80 }, vertical);
    // The fill covers rows 20 to 99, so row 60 is its middle: 40.5 / 80 = 0.506, just past the
    // green stop. The tolerance of 8 takes up that small step.
    for (auto [y, stop] : { std::pair { 20, Red }, { 60, Green }, { 99, Blue } })
        EXPECT_TRUE(Near(target.PixelAt(5, y), stop, 8)) << y;

    // Position 0 is at the bottom edge here, so the top row shows the last stop, white, and the
    // bottom row the first, black.
    LinearGradient upwards { GradientDirection::BottomToTop, { { 0, Color::black }, { 1, Color::white } } };
    painter.FillRect({ 20, 20, 10, 80 }, upwards);
    EXPECT_GT(target.PixelAt(25, 20).r, 245);
    EXPECT_LT(target.PixelAt(25, 99).r, 10);

    painter.FillRect({ 40, 20, 10, 10 }, LinearGradient {}); // no stops: nothing
    EXPECT_EQ(target.PixelAt(45, 25), Clear);
}

TEST_F(PainterTest, CornerColoursBlendAcrossTheQuad)
{
    Painter painter(target);
    // The colours go clockwise from the top left. In the middle each channel is 255 in two of the
    // four corners, which averages to 127.5.
    painter.FillRect({ 0, 0, 100, 100 }, QuadColors { Color::red, Color::green, Color::blue, Color::white });
    for (auto [x, y, corner] :
        { std::tuple { 0, 0, Red }, { 99, 0, Green }, { 99, 99, Blue }, { 0, 99, Color32 { 255, 255, 255, 255 } } })
        EXPECT_TRUE(Near(target.PixelAt(x, y), corner, 12)) << x << ", " << y;
    EXPECT_TRUE(Near(target.PixelAt(50, 50), { 128, 128, 128, 255 }, 8)) << "the bilinear average in the middle";
}

TEST_F(PainterTest, GroupAlphaCompositesOverlapsOnce)
{
    Painter painter(target);
    {
        // Both fills are opaque inside the group, so columns 40 to 59, where they overlap, look
        // like the rest. The alpha of 0.5 is applied once, to the finished group, and gives 128.
        auto group = painter.PushGroup(0.5f);
        painter.FillRect({ 0, 0, 60, 20 }, Color::red);
        painter.FillRect({ 40, 0, 60, 20 }, Color::red);
    }
    EXPECT_EQ(target.PixelAt(10, 10), target.PixelAt(50, 10)) << "the overlap is not darker";
    EXPECT_NEAR(target.PixelAt(50, 10).a, 128, 1);

    // The same drawing without a group: the overlap shows through.
    painter.FillRect({ 0, 40, 60, 20 }, Color { 1, 0, 0, 0.5f });
    painter.FillRect({ 40, 40, 60, 20 }, Color { 1, 0, 0, 0.5f });
    // Here the second fill covers half of what the first left open: 0.5 + 0.5 * 0.5 = 0.75,
    // against 0.5 where only one was drawn.
    EXPECT_GT(target.PixelAt(50, 50).a, target.PixelAt(10, 50).a);

    {
        // Guards are destroyed in reverse order of declaration, so the inner group ends first, as
        // nesting requires. The result is 0.5 * 0.5 = 0.25, or 64 of 255.
        auto outer = painter.PushGroup(0.5f);
        auto inner = painter.PushGroup(0.5f);
        painter.FillRect({ 0, 80, 10, 10 }, Color::blue);
    }
    EXPECT_NEAR(target.PixelAt(5, 85).a, 64, 1) << "nested groups multiply";
}

TEST_F(PainterTest, GuardsReleasedOutOfOrderUnwindAndAreReported)
{
    // The capture is created first, so that it is in place for every message the painter may log.
    Platform::Engine::LogCapture log;
    Painter painter(target);
    // A plain local would end after the group guard below. The optional lets the test end this one
    // early, which is the wrong order the case is about.
    std::optional<Painter::StateGuard> outer(painter.Save());
    painter.ClipRect({ 0, 0, 10, 10 });
    auto group = painter.PushGroup(1);
    painter.ClipRect({ 0, 0, 5, 5 });
    // Ending the outer state takes the group and both clips with it, so (50, 50), outside the 10
    // and the 5 pixel clip, can be painted again further down.
    outer.reset(); // released before the group guard
    EXPECT_TRUE(log.Contains("Painter: a state guard was released before the guards taken after it"));
    group.Release(); // already unwound: nothing happens
    painter.FillRect({ 0, 0, 100, 100 }, Color::red);
    EXPECT_EQ(target.PixelAt(50, 50), Red) << "the painter still works, with no clip left";
    // Still one message after the late Release, so that call is silent and the mistake is reported
    // once.
    EXPECT_EQ(log.Count("Painter: a state guard was released before the guards taken after it"), 1);
}

TEST_F(PainterTest, ImagesStretchFitAndTakePartsOfASheet)
{
    Image sheet(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) sheet.SetPixel(x, y, x < 10 ? Red : Blue);
    Painter painter(target);
    // Stretched five times in width, the seam between red and blue falls on column 50. The probes
    // keep well away from it, since smoothing may mix the two there.
    painter.DrawImage(sheet, { 0, 0, 100, 20 });
    ExpectPixels(target, { { 10, 10, Red }, { 90, 10, Blue } });

    ImageDrawOptions fit;
    // The scale is the smaller of 40 / 20 and 40 / 10, so 2, and the spare 20 rows are split
    // evenly above and below.
    fit.PreserveAspect = true;
    painter.DrawImage(sheet, { 0, 30, 40, 40 }, fit); // 40 x 20, centred: rows 40..60
    ExpectPixels(target, { { 5, 35, Clear }, { 5, 45, Red }, { 35, 55, Blue }, { 5, 65, Clear } });

    ImageDrawOptions sprite;
    // Enlarged three times, source column 10 covers target columns 60 to 62, right beside the red
    // half that is left out.
    sprite.Source = Rect { 10, 0, 10, 10 }; // the blue half
    painter.DrawImage(sheet, { 60, 30, 30, 30 }, sprite);
    ExpectPixels(target, { { 61, 31, Blue }, { 89, 59, Blue, "no red bleeds in from outside the part" } });
}

TEST_F(PainterTest, NineSliceCornersKeepTheirSize)
{
    Image source = SliceSource();
    Painter painter(target);
    ImageDrawOptions sliced;
    sliced.Type = ImageType::Sliced;
    // The border equals the source's red corners, so each slice has one colour and a wrong cut
    // shows as a wrong colour.
    sliced.Border = Insets::All(10);
    // The corners stay 10 x 10 while the rest stretches: the centre runs over columns 10 to 89 and
    // rows 10 to 49, and the probes sit on the first and last pixels of the slices.
    painter.DrawImage(source, { 0, 0, 100, 60 }, sliced);
    ExpectPixels(target,
        { { 0, 0, Red, "corner" }, { 9, 9, Red, "corner" }, { 90, 0, Red, "corner" }, { 99, 9, Red, "corner" },
            { 0, 50, Red, "corner" }, { 99, 59, Red, "corner" }, { 10, 5, Green, "edge" }, { 89, 5, Green, "edge" },
            { 5, 10, Green, "edge" }, { 5, 49, Green, "edge" }, { 50, 55, Green, "edge" }, { 10, 10, Blue },
            { 89, 49, Blue }, { 50, 60, Clear } });

    // Smaller than its two borders: both shrink in proportion (to 6 each of 12).
    Image small(20, 20);
    Painter smallPainter(small);
    // The two borders need 20 but only 12 are there, so both shrink by 12 / 20. The corners then
    // meet between pixels 5 and 6, with no green or blue left between them.
    smallPainter.DrawImage(source, { 0, 0, 12, 12 }, sliced);
    ExpectPixels(small, { { 5, 5, Red }, { 6, 6, Red }, { 11, 0, Red } });

    // Border scale doubles the corners; a hollow slice leaves the centre out.
    Image scaled(100, 100);
    Painter scaledPainter(scaled);
    // The options from above are reused, so the border is now 10 * 2 = 20: column 19 is the last
    // of the corner and column 20 the first of the edge.
    sliced.BorderScale = 2;
    sliced.FillCenter = false;
    scaledPainter.DrawImage(source, { 0, 0, 100, 100 }, sliced);
    ExpectPixels(scaled, { { 19, 19, Red }, { 20, 5, Green }, { 50, 50, Clear } });
}

TEST_F(PainterTest, FilledImagesShowTheirShare)
{
    Image white = Solid(10, 10, Color::white);
    Painter painter(target);
    ImageDrawOptions half;
    half.Type = ImageType::Filled;
    // Method and origin keep their defaults, which fill from the left: 0.5 * 40 = 20 columns, 0 to
    // 19.
    half.FillAmount = 0.5f;
    painter.DrawImage(white, { 0, 0, 40, 10 }, half);
    ExpectAlphas(target, { { 19, 5, 255 }, { 20, 5, 0 } });

    ImageDrawOptions bottom;
    bottom.Type = ImageType::Filled;
    bottom.Method = FillMethod::Vertical;
    bottom.Origin = FillOrigin::Bottom;
    // A quarter of 40 rows is 10, counted from the bottom, so rows 30 to 39 are filled.
    bottom.FillAmount = 0.25f;
    painter.DrawImage(white, { 50, 0, 10, 40 }, bottom);
    ExpectAlphas(target, { { 55, 29, 0 }, { 55, 30, 255 } });

    ImageDrawOptions radial;
    radial.Type = ImageType::Filled;
    radial.Method = FillMethod::Radial360;
    radial.Origin = FillOrigin::Top;
    radial.FillAmount = 0.25f;
    painter.DrawImage(white, { 0, 50, 40, 40 }, radial); // clockwise from 12 o'clock: the top-right quarter
    // The sweep turns about the centre (20, 70): (30, 60) is up and to the right of it, (10, 60)
    // up and to the left, (30, 80) down and to the right.
    ExpectAlphas(target, { { 30, 60, 255 }, { 10, 60, 0 }, { 30, 80, 0 } });
    radial.Direction = FillDirection::CounterClockwise;
    radial.FillAmount = 0.25f;
    // A separate image, because the target already holds the clockwise quarter. The turn now
    // covers the top-left quarter around (20, 20).
    Image other(40, 40);
    Painter otherPainter(other);
    otherPainter.DrawImage(white, { 0, 0, 40, 40 }, radial);
    ExpectAlphas(other, { { 10, 10, 255 }, { 30, 10, 0 } });

    // A fill of zero must leave no pixel at all, not even a thin line at the origin, so the whole
    // image is counted.
    half.FillAmount = 0;
    Image none(10, 10);
    Painter nonePainter(none);
    nonePainter.DrawImage(white, { 0, 0, 10, 10 }, half);
    EXPECT_EQ(CountPixels(none, IsInked), 0);
}

TEST_F(PainterTest, TintMultipliesTheImage)
{
    Image white = Solid(10, 10, Color::white);
    Image gray = Solid(10, 10, Color { 0.5f, 0.5f, 0.5f, 1 });
    Painter painter(target);
    ImageDrawOptions red;
    red.Tint = Color::red;
    painter.DrawImage(white, { 0, 0, 20, 20 }, red);
    EXPECT_EQ(target.PixelAt(10, 10), Red);
    painter.DrawImage(gray, { 20, 0, 20, 20 }, red);
    EXPECT_TRUE(Near(target.PixelAt(30, 10), { 128, 0, 0, 255 }, 1)) << "tint multiplies, it does not replace";

    ImageDrawOptions faded;
    // The tint's alpha and the overall alpha multiply: 0.5 * 0.5 = 0.25, or 64 of 255.
    faded.Tint = Color { 1, 1, 1, 0.5f };
    faded.Alpha = 0.5f;
    painter.DrawImage(white, { 40, 0, 20, 20 }, faded);
    EXPECT_NEAR(target.PixelAt(50, 10).a, 64, 1);

    ImageDrawOptions gradient;
    gradient.Tint = QuadColors::Horizontal(Color::black, Color::white);
    painter.DrawImage(white, { 0, 30, 100, 20 }, gradient);
    EXPECT_LT(target.PixelAt(0, 40).r, 6);
    EXPECT_GT(target.PixelAt(99, 40).r, 249);
    // A tinted layer even a fraction of a pixel too narrow would leave this last column partly
    // transparent.
    EXPECT_EQ(target.PixelAt(99, 40).a, 255) << "the right edge keeps full coverage";
    EXPECT_NEAR(target.PixelAt(50, 40).r, 128, 4);

    // A tinted image under a transform lands on the same pixels as an untinted one.
    Image a(40, 40), b(40, 40);
    Painter pa(a), pb(b);
    // With this shift and scale the image spans columns 3.5 to 18.5, so both side edges cut
    // through a pixel. Row 8, compared below, crosses both of them.
    pa.Translate(3.5f, 2);
    pb.Translate(3.5f, 2);
    pa.Scale(1.5f, 1.5f);
    pb.Scale(1.5f, 1.5f);
    pa.DrawImage(white, { 0, 0, 10, 10 });
    ImageDrawOptions whiteTint;
    whiteTint.Tint = QuadColors::Horizontal(Color::white, Color::white);
    pb.DrawImage(white, { 0, 0, 10, 10 }, whiteTint);
    for (int x = 0; x < 40; ++x) EXPECT_TRUE(Near(a.PixelAt(x, 8), b.PixelAt(x, 8), 1)) << x;
}

TEST_F(PainterTest, SoftShadowsFallOffAroundTheOffsetShape)
{
    Painter painter(target);
    ShadowStyle shadow { Color::black, { 0, 10 }, 8 };
    // The offset moves the shape down to rows 30 to 69. (50, 50) is its middle, (50, 72) lies just
    // below its edge, and (50, 5) is far above it.
    painter.DrawSoftShadow({ 30, 20, 40, 40 }, CornerRadii::All(6), shadow);
    int inside = target.PixelAt(50, 50).a;
    // The limits are wide on purpose: they hold the order of dark, fainter and nothing without
    // fixing the exact curve of the blur.
    EXPECT_GT(inside, 120) << "the middle of the moved shape is dark";
    EXPECT_LE(inside, 255);
    EXPECT_GT(target.PixelAt(50, 72).a, 0) << "the blur spreads past the edge";
    EXPECT_LT(target.PixelAt(50, 72).a, inside);
    EXPECT_EQ(target.PixelAt(50, 5).a, 0) << "nothing far away";

    Image sharp(100, 100);
    Painter sharpPainter(sharp);
    // Without blur the shadow is a sharp square from 15 to 34. (12, 12) lies in the original
    // rectangle but not in the moved one, so the shape itself is not drawn.
    sharpPainter.DrawSoftShadow({ 10, 10, 20, 20 }, {}, { Color::black, { 5, 5 }, 0 });
    EXPECT_EQ(sharp.PixelAt(16, 16).a, 255);
    EXPECT_EQ(sharp.PixelAt(12, 12).a, 0);
}

TEST_F(PainterTest, ShadowGroupsShadeWhatIsDrawnInside)
{
    Painter painter(target);
    {
        // The content fills 20 to 49 and its shadow is moved to 30 to 59, so (30, 30) lies in both
        // and (55, 55) in the shadow alone. The probes wait until the guard has ended.
        auto shadow = painter.PushShadow({ 20, 20, 30, 30 }, { Color::black, { 10, 10 }, 4 });
        painter.FillRect({ 20, 20, 30, 30 }, Color::red);
    }
    EXPECT_EQ(target.PixelAt(30, 30), Red) << "the content stays on top";
    EXPECT_GT(target.PixelAt(55, 55).a, 60) << "its shadow lies below and to the right";
    EXPECT_EQ(target.PixelAt(55, 55).r, 0);
    EXPECT_EQ(target.PixelAt(10, 10).a, 0);
    // This square lies outside the rectangle given to PushShadow, so a clip left behind would
    // swallow it.
    painter.FillRect({ 90, 0, 10, 10 }, Color::blue);
    EXPECT_EQ(target.PixelAt(95, 5), Blue) << "the content clip ended with the guard";
}

bool SamePixels(const Image& a, const Image& b)
{
    // Sizes are compared first, so the loops do not ask the second image for pixels it lacks. The
    // pixels must then match exactly, with no tolerance.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.PixelAt(x, y) == b.PixelAt(x, y))) return false;
    return true;
}

// Kept nine-slice and tinted layers are found by the picture's content: a changed picture (or another one of
// the same size) is drawn anew, never from the layer of the old one.
TEST_F(PainterTest, KeptImageLayersFollowThePicturesContent)
{
    Image source = SliceSource();
    ImageDrawOptions sliced;
    sliced.Type = ImageType::Sliced;
    sliced.Border = Insets::All(10);
    ImageDrawOptions tinted;
    tinted.Tint = Color::FromBytes(255, 255, 0); // yellow keeps red and green as they are
    // Each call has its own image and painter, so a layer that is found again must have outlived
    // the painter that made it.
    auto draw = [&](const Image& picture, const ImageDrawOptions& options) {
        Image image(100, 100);
        Painter painter(image);
        painter.DrawImage(picture, { 0, 0, 100, 60 }, options);
        return image;
    };
    for (const ImageDrawOptions& options : { sliced, tinted }) {
        Image before = draw(source, options);
        EXPECT_TRUE(SamePixels(before, draw(source, options))) << "drawn again from the kept layer";
        // A new picture of the same size. Pixel (2, 2) was red, with no green, so a layer taken
        // over from the first picture would fail the next check under both options.
        Image changed = SliceSource();
        changed.Clear(Color::green);
        Image afterClear = draw(changed, options);
        EXPECT_GT(afterClear.PixelAt(2, 2).g, 100) << "another picture is not drawn from the first one's layer";
        // Now the same object changes by one pixel after it was drawn. Stretching may blend that
        // pixel with its green neighbours, so the check asks only for clearly visible red.
        changed.SetPixel(0, 0, Red);
        EXPECT_GT(draw(changed, options).PixelAt(0, 0).r, 100) << "a changed pixel shows";
    }
}

// A shadow drawn whole, drawn again from its kept shape (also one whole pixel further), and drawn in two
// clipped halves must give the same pixels: a screen redrawn in parts matches one drawn at once.
TEST_F(PainterTest, ShadowsAreTheSameKeptMovedOrDrawnInClippedParts)
{
    // The clip is set before the translation and so stays in device pixels whatever dx is. The
    // shadow guard is declared last and therefore ends first, inside the saved state.
    auto draw = [](Image& image, float dx, const std::optional<Rect>& clip, std::optional<std::uint64_t> key) {
        Painter painter(image);
        auto scope = painter.Save();
        if (clip) painter.ClipRect(*clip);
        painter.Translate(dx, 0);
        // The left edge at 20.5 cuts through a pixel, so a kept shape put back at another fraction
        // of a pixel would change the edge and fail the exact comparison.
        auto shadow = painter.PushShadow({ 20.5f, 20, 40, 30 }, { Color::black, { 3, 6 }, 10 }, key);
        painter.FillRoundedRect({ 20.5f, 20, 40, 30 }, CornerRadii::All(8), Color::red);
    };
    Image whole(100, 100);
    // The reference has no key, so it does not draw on a shape kept under one.
    draw(whole, 0, std::nullopt, std::nullopt);

    Image first(100, 100), again(100, 100);
    draw(first, 0, std::nullopt, 7001);
    draw(again, 0, std::nullopt, 7001);
    EXPECT_TRUE(SamePixels(whole, first));
    EXPECT_TRUE(SamePixels(whole, again)) << "drawn from the kept shape";

    Image moved(100, 100), movedWhole(100, 100);
    // The shift of 5 leaves the fraction at 0.5, so the shape kept under 7001 still fits. It is
    // checked against a drawing made without a key at the same place.
    draw(moved, 5, std::nullopt, 7001);
    draw(movedWhole, 5, std::nullopt, std::nullopt);
    EXPECT_TRUE(SamePixels(moved, movedWhole)) << "a whole-pixel move keeps the shape";

    Image halves(100, 100);
    // The halves cover rows 0 to 36 and 37 to 99, with no gap or overlap. The cut runs through the
    // content and its shadow, so a blur that started at the clip's edge would show there.
    draw(halves, 0, Rect { 0, 0, 100, 37 }, std::nullopt);
    draw(halves, 0, Rect { 0, 37, 100, 63 }, std::nullopt);
    EXPECT_TRUE(SamePixels(whole, halves)) << "the blur does not depend on the clip";

    Image changed(100, 100);
    {
        // Another content key draws (and keeps) anew: a blue square instead of the red rounded one.
        Painter painter(changed);
        // Rectangle and style are the same as under 7001, so the key alone tells the contents
        // apart; a caller has to change it when the content changes.
        auto shadow = painter.PushShadow({ 20.5f, 20, 40, 30 }, { Color::black, { 3, 6 }, 10 }, 7002);
        painter.FillRect({ 20.5f, 20, 40, 30 }, Color::blue);
    }
    // A corner radius of 8 would cut this pixel off: its centre is almost 9 from the centre of
    // that corner's arc.
    EXPECT_EQ(changed.PixelAt(22, 21), Blue) << "the new content is drawn, square corners and all";
    EXPECT_FALSE(SamePixels(changed, whole));
}

// Tints and shadows go through device-space layers; inside a group (whose surface is offset) and under a
// transform they must still land where an untinted drawing would.
TEST_F(PainterTest, LayeredEffectsLandOnTheSamePixelsInsideGroupsAndTransforms)
{
    Image white = Solid(10, 10, Color::white);
    ImageDrawOptions red;
    red.Tint = Color::red;
    Painter painter(target);
    {
        auto clip = painter.Save();
        painter.ClipRect({ 30, 30, 60, 60 }); // the group's surface starts at (30, 30)
        auto group = painter.PushGroup(1);
        // Everything below is moved by 40: the image covers 40 to 59, the sharp shadow columns 70
        // to 79 and rows 40 to 49, the blurred one 70 to 79 both ways. Losing the surface's offset
        // of 30, or adding it twice, would miss these places.
        painter.Translate(40, 40);
        painter.DrawImage(white, { 0, 0, 20, 20 }, red);
        painter.DrawSoftShadow({ 30, 0, 10, 10 }, {}, { Color::blue, { 0, 0 }, 0 });
        painter.DrawSoftShadow({ 30, 30, 10, 10 }, {}, { Color::blue, { 0, 0 }, 2 });
    }
    ExpectPixels(target, { { 39, 39, Clear }, { 40, 40, Red }, { 59, 59, Red }, { 60, 60, Clear }, { 75, 45, Blue } });
    EXPECT_GT(target.PixelAt(75, 75).a, 200);
    EXPECT_EQ(target.PixelAt(75, 75).b, 255);
    // Row 60 lies between the two shadows, 10 rows or more from both, beyond the reach of a blur
    // of 2.
    EXPECT_EQ(target.PixelAt(75, 60).a, 0);
}

TEST_F(PainterTest, AnEmptyTargetOrSourceDrawsNothing)
{
    Image empty;
    Painter painter(empty);
    painter.FillRect({ 0, 0, 10, 10 }, Color::red);
    // First a good source goes into an empty target, then, below, an empty source into a good
    // target.
    painter.DrawImage(target, { 0, 0, 10, 10 });
    painter.DrawText("text", { 0, 0, 100, 100 }, {});
    Painter real(target);
    real.DrawImage(empty, { 0, 0, 10, 10 });
    // Had a horizontal scale of 0 been taken, the next rectangle would have no width and (5, 5)
    // would stay clear.
    real.Scale(0, 1); // refused: would break the painter
    real.FillRect({ 0, 0, 10, 10 }, Color::red);
    EXPECT_EQ(target.PixelAt(5, 5), Red);
}

} // namespace
