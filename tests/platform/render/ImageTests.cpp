/*
 * Checks creating, reading, converting and scaling images, and drawing SVG into them. Pixels go in
 * and out as straight RGBA but are stored premultiplied, so half-transparent colours are compared
 * with a tolerance. A bad size or short data gives an empty image, while SVG loading returns a
 * result with an error message.
 */
#include "RenderTestSupport.h"

#include "platform/render/Image.h"

#include <string>

using namespace Platform::Render;
using namespace Platform::Render::Testing;

namespace {

class ImageTest : public RenderTest { };

// The span points into the string and copies nothing, so the string must outlive it. A literal
// passed here becomes a temporary that lasts until the end of the full expression, long enough for
// the load call.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() };
}

// Only the left half is filled, so x from 0 to 9 is blue and the rest stays transparent.
const std::string BlueSquareSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">
  <rect x="0" y="0" width="10" height="10" fill="#0000ff"/></svg>)";

TEST_F(ImageTest, SizesOutsideTheLimitsGiveAnEmptyImage)
{
    // A zero side, a negative side, and one pixel over the limit.
    for (auto [w, h] : { std::pair { 0, 5 }, { 5, -1 }, { Image::MaxSide + 1, 1 } }) {
        Image image(w, h);
        EXPECT_TRUE(image.IsEmpty()) << w << " x " << h;
        EXPECT_EQ(image.PixelAt(0, 0), Color32 {});
    }
    Image image(3, 2);
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.PixelAt(2, 1), Color32 {}) << "new images are transparent";
    Image moved = std::move(image);
    EXPECT_TRUE(image.IsEmpty()); // NOLINT(bugprone-use-after-move): moved-from images are documented empty
    EXPECT_EQ(moved.Width(), 3);
}

TEST_F(ImageTest, PixelsAreStraightRgbaAndOutsideReadsTransparent)
{
    Image image(4, 4);
    image.SetPixel(1, 2, { 200, 100, 50, 255 });
    image.SetPixel(2, 2, { 255, 0, 0, 128 });
    image.SetPixel(9, 9, { 1, 2, 3, 4 }); // outside: ignored
    EXPECT_EQ(image.PixelAt(1, 2), (Color32 { 200, 100, 50, 255 }));
    EXPECT_TRUE(Near(image.PixelAt(2, 2), { 255, 0, 0, 128 }, 1));
    EXPECT_EQ(image.PixelAt(-1, 0), Color32 {});
    // The raw words are premultiplied: half-transparent red stores red at half strength.
    const auto* word = reinterpret_cast<const std::uint32_t*>(image.Data() + 2 * image.Stride()) + 2;
    // Alpha is in the top byte and red in the next: 255 * 128 / 255 = 128.
    EXPECT_EQ(*word >> 24, 128u);
    EXPECT_EQ((*word >> 16) & 0xFF, 128u);
}

TEST_F(ImageTest, RgbaRoundTripAndFlatteningOverABackground)
{
    // Four pixels: an opaque one, red with alpha 0, half-transparent red, and an empty one.
    std::vector<std::uint8_t> rgba = { 10, 20, 30, 255, 255, 0, 0, 0, 255, 0, 0, 128, 0, 0, 0, 0 };
    Image image = Image::FromRgba(2, 2, rgba);
    std::vector<std::uint8_t> back = image.ToRgba();
    EXPECT_EQ(
        std::vector<std::uint8_t>(back.begin(), back.begin() + 4), std::vector<std::uint8_t>({ 10, 20, 30, 255 }));
    // Only the alpha of the second pixel is checked, since premultiplying by 0 loses its red.
    EXPECT_EQ(back[7], 0);
    // 2 x 2 pixels need 16 bytes, so 15 are one too few.
    EXPECT_TRUE(Image::FromRgba(2, 2, std::span(rgba).first(15)).IsEmpty()) << "short data is refused";

    Image flat = image.Flattened(Color::blue);
    EXPECT_EQ(flat.PixelAt(0, 0), (Color32 { 10, 20, 30, 255 }));
    EXPECT_EQ(flat.PixelAt(1, 0), (Color32 { 0, 0, 255, 255 })) << "a transparent pixel shows the background";
    // Red gives 255 * 128 / 255 = 128 and the blue behind it fills the remaining 127.
    EXPECT_TRUE(Near(flat.PixelAt(0, 1), { 128, 0, 127, 255 }, 1)) << "half red over blue";
}

TEST_F(ImageTest, ScaledAndCloneKeepTheirOwnPixels)
{
    Image image(4, 4);
    image.Clear(Color::red);
    Image scaled = image.Scaled(10, 6);
    EXPECT_EQ(scaled.Width(), 10);
    EXPECT_EQ(scaled.Height(), 6);
    EXPECT_EQ(scaled.PixelAt(0, 0), (Color32 { 255, 0, 0, 255 })) << "edges are padded, not faded";
    EXPECT_EQ(scaled.PixelAt(9, 5), (Color32 { 255, 0, 0, 255 }));
    Image copy = image.Clone();
    copy.SetPixel(0, 0, { 0, 255, 0, 255 });
    EXPECT_EQ(image.PixelAt(0, 0), (Color32 { 255, 0, 0, 255 }));
}

TEST_F(ImageTest, SvgRendersAtItsOwnOrAGivenSize)
{
    auto natural = Image::LoadSvgFromMemory(Bytes(BlueSquareSvg));
    ASSERT_TRUE(natural) << natural.Error();
    EXPECT_EQ(natural->Width(), 20);
    EXPECT_EQ(natural->Height(), 10);
    EXPECT_TRUE(Near(natural->PixelAt(5, 5), { 0, 0, 255, 255 }));
    EXPECT_EQ(natural->PixelAt(15, 5).a, 0);

    // A width of 0 leaves it to be worked out: 40 * 20 / 10 = 80. The blue edge moves to x = 40,
    // so 20 is blue and 60 is clear.
    auto byHeight = Image::LoadSvgFromMemory(Bytes(BlueSquareSvg), 0, 40);
    ASSERT_TRUE(byHeight) << byHeight.Error();
    EXPECT_EQ(byHeight->Width(), 80) << "the other side follows the aspect ratio";
    EXPECT_TRUE(Near(byHeight->PixelAt(20, 20), { 0, 0, 255, 255 }));
    EXPECT_EQ(byHeight->PixelAt(60, 20).a, 0);
}

TEST_F(ImageTest, SvgFailuresAreValues)
{
    EXPECT_FALSE(Image::LoadSvgFromMemory(Bytes("<svg")));
    EXPECT_FALSE(Image::LoadSvgFromMemory({}));
    EXPECT_FALSE(Image::LoadSvg("/nonexistent/icon.svg"));
    // No width, height or viewBox, so the size has to come from the caller; with 8 x 8 the same
    // drawing loads.
    const std::string unsized = R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)";
    auto noSize = Image::LoadSvgFromMemory(Bytes(unsized));
    EXPECT_EQ(noSize.Error(), "Svg: the drawing has no size; give one");
    EXPECT_TRUE(Image::LoadSvgFromMemory(Bytes(unsized), 8, 8));
    // The width parses as a number but is far beyond what an image can hold.
    const std::string huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="10"></svg>)";
    EXPECT_EQ(Image::LoadSvgFromMemory(Bytes(huge)).Error(), "Svg: the size is out of range");
}

} // namespace
