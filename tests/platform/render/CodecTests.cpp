/*
 * Checks PNG and JPEG coding in memory and through files. A picture built in code is encoded,
 * decoded again and compared, with a tolerance where JPEG loses detail. Failures come back as
 * results that carry a message beginning with the codec's name, so a test checks the result before
 * it uses the value. The size tests patch the header of a real PNG to reach refusals that no
 * encoded picture would trigger.
 */
#include "RenderTestSupport.h"

#include "platform/engine/FileUtil.h"
#include "platform/render/ImageCodec.h"

#include <zlib.h>

#include <filesystem>

using namespace Platform::Render;
using namespace Platform::Render::Testing;

namespace {

class CodecTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The process id keeps test runs at the same time out of each other's folder. Only the
        // path is made here; the file writers create the folder.
        folder = std::filesystem::temp_directory_path() / ("zentor-render-" + std::to_string(::getpid()));
        // Ids are reused, so an earlier process may have left a folder of this name.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        RenderTest::TearDown();
    }

    // A transparent picture with an opaque red block inside a margin, as a snapshot with margins looks.
    static Image Snapshot(int width, int height, int margin)
    {
        // Relies on a new image being fully transparent, so only the block is painted. For 40 x 30
        // with margin 5 it covers x 5 to 34 and y 5 to 24.
        Image image(width, height);
        for (int y = margin; y < height - margin; ++y)
            for (int x = margin; x < width - margin; ++x) image.SetPixel(x, y, { 255, 0, 0, 255 });
        return image;
    }

    std::filesystem::path folder;
};

TEST_F(CodecTest, PngRoundTripKeepsSizeColourAndTransparency)
{
    Image image = Snapshot(40, 30, 5);
    image.SetPixel(0, 0, { 0, 255, 0, 128 });
    auto bytes = EncodePng(image);
    ASSERT_TRUE(bytes) << bytes.Error();
    auto decoded = DecodePng(bytes.Value());
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->Width(), 40);
    EXPECT_EQ(decoded->Height(), 30);
    EXPECT_EQ(decoded->PixelAt(20, 15), (Color32 { 255, 0, 0, 255 }));
    EXPECT_EQ(decoded->PixelAt(2, 2), Color32 {}) << "the margin stays transparent";
    // A half-transparent colour may shift by one through rounding, while the opaque and fully
    // transparent pixels above must match exactly.
    EXPECT_TRUE(Near(decoded->PixelAt(0, 0), { 0, 255, 0, 128 }, 1));
}

// Noise does not compress: the encoder's one pass still has room for it, at sizes from a pixel to a screen.
TEST_F(CodecTest, IncompressiblePixelsEncodeAndComeBackExactly)
{
    // A fixed seed gives the same noise on every run. The top byte is taken because the low bits
    // of such a generator repeat after short periods.
    std::uint32_t state = 12345;
    auto next = [&] { return std::uint8_t((state = state * 1664525u + 1013904223u) >> 24); };
    for (auto [width, height] : { std::pair { 1, 1 }, std::pair { 3, 500 }, std::pair { 1080, 600 } }) {
        Image image(width, height);
        // Braces evaluate their values from left to right, so the order of the noise is defined.
        // Alpha 255 avoids rounding, which the exact comparison below needs.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.SetPixel(x, y, { next(), next(), next(), 255 });
        auto bytes = EncodePng(image);
        ASSERT_TRUE(bytes) << bytes.Error();
        auto decoded = DecodePng(bytes.Value());
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(decoded->ToRgba(), image.ToRgba()) << width << " x " << height;
    }
}

TEST_F(CodecTest, JpegIsCompositedOverTheBackground)
{
    // The margin of 16 is a multiple of JPEG's 8-pixel blocks, so the red block starts and ends on
    // block edges and blurs little into the background.
    Image image = Snapshot(64, 48, 16);
    for (Color background : { Color::white, Color::black, Color::FromBytes(20, 90, 200) }) {
        auto bytes = EncodeJpeg(image, 90, background);
        ASSERT_TRUE(bytes) << bytes.Error();
        auto decoded = DecodeJpeg(bytes.Value());
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(decoded->Width(), 64);
        EXPECT_EQ(decoded->Height(), 48);
        Color32 expected = background.ToColor32();
        EXPECT_TRUE(Near(decoded->PixelAt(4, 4), expected, 8)) << "margin shows the background";
        EXPECT_TRUE(Near(decoded->PixelAt(32, 24), { 255, 0, 0, 255 }, 12));
        EXPECT_EQ(decoded->PixelAt(1, 1).a, 255) << "JPEG is opaque";
    }
}

TEST_F(CodecTest, JpegQualityIsClampedAndChangesTheSize)
{
    Image image(64, 64);
    // Steps of 4 reach 63 * 4 = 252, which still fits in a byte.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.SetPixel(x, y, { std::uint8_t(x * 4), std::uint8_t(y * 4), std::uint8_t((x ^ y) * 4), 255 });
    // Neither -5 nor 1000 is refused: both are brought into range, and the smaller file shows
    // which end each one reached.
    auto low = EncodeJpeg(image, -5);
    auto high = EncodeJpeg(image, 1000);
    ASSERT_TRUE(low);
    ASSERT_TRUE(high);
    EXPECT_LT(low->size(), high->size());
}

TEST_F(CodecTest, FilesAreWrittenWholeAndReadBack)
{
    Image image = Snapshot(12, 8, 2);
    std::string png = (folder / "sub" / "ticket.png").string();
    std::string jpeg = (folder / "share.jpg").string();
    ASSERT_TRUE(WritePngFile(image, png)) << "missing folders are created";
    ASSERT_TRUE(WriteJpegFile(image, jpeg, 80, Color::white));
    auto loaded = Image::LoadPng(png);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded->PixelAt(5, 4), (Color32 { 255, 0, 0, 255 }));
    auto loadedJpeg = Image::LoadJpeg(jpeg);
    ASSERT_TRUE(loadedJpeg) << loadedJpeg.Error();
    EXPECT_EQ(loadedJpeg->Width(), 12);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << "no temporary file is left behind";

    // share.jpg is a file, so no folder of that name can be made for the picture and the write has
    // to fail.
    auto blocked = WritePngFile(image, (folder / "share.jpg" / "x.png").string());
    EXPECT_FALSE(blocked);
    EXPECT_EQ(blocked.Error().rfind("Png: ", 0), 0u) << blocked.Error();
}

TEST_F(CodecTest, BadInputIsAnErrorNeverACrash)
{
    std::vector<std::uint8_t> garbage = { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    EXPECT_EQ(DecodePng({}).Error(), "Png: no data");
    EXPECT_EQ(DecodeJpeg({}).Error(), "Jpeg: no data");
    EXPECT_EQ(DecodePng(garbage).Error().rfind("Png: cannot decode", 0), 0u);
    EXPECT_EQ(DecodeJpeg(garbage).Error().rfind("Jpeg: cannot decode", 0), 0u);
    EXPECT_EQ(EncodePng(Image()).Error(), "Png: image is empty");
    EXPECT_EQ(EncodeJpeg(Image(), 90).Error(), "Jpeg: image is empty");
    EXPECT_FALSE(Image::LoadPng("/nonexistent/file.png"));

    // A busy picture gives a long stream of JPEG data, so that the cuts below land in different
    // parts of it.
    Image noisy(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            noisy.SetPixel(x, y, { std::uint8_t(x * 7 ^ y * 13), std::uint8_t(x * y), std::uint8_t(x + y), 255 });
    auto jpeg = EncodeJpeg(noisy, 90);
    ASSERT_TRUE(jpeg);
    // A hundred bytes end among the tables at the front, before any picture data.
    std::vector<std::uint8_t> header(jpeg->begin(), jpeg->begin() + 100);
    EXPECT_EQ(DecodeJpeg(header).Error().rfind("Jpeg: cannot decode: ", 0), 0u);
    // Three quarters keep the whole header but end in the middle of the pixels. This must be an
    // error, not a picture with its lower part filled in.
    std::vector<std::uint8_t> truncated(jpeg->begin(), jpeg->begin() + std::ptrdiff_t(jpeg->size() * 3 / 4));
    EXPECT_EQ(DecodeJpeg(truncated).Error(), "Jpeg: cannot decode: data is truncated or corrupt");

    auto png = EncodePng(Snapshot(4, 4, 1));
    ASSERT_TRUE(png);
    // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the last 8 of the chunk
    // before it, checksum included.
    std::vector<std::uint8_t> cut(png->begin(), png->begin() + std::ptrdiff_t(png->size() - 20));
    EXPECT_FALSE(DecodePng(cut));
}

TEST_F(CodecTest, HugeDeclaredSizesAreRefusedBeforeAllocating)
{
    auto png = EncodePng(Image(1, 1));
    ASSERT_TRUE(png);
    std::vector<std::uint8_t> bytes = png.Value();
    // IHDR follows the 8-byte signature: length (4), "IHDR" (4), width (4), height (4), ..., then its CRC.
    const std::uint32_t width = 100000;
    // PNG numbers are big-endian: 100000 is 0x000186A0, so bytes 16 to 19 become 00 01 86 A0.
    for (int i = 0; i < 4; ++i) bytes[16 + std::size_t(i)] = std::uint8_t(width >> (24 - 8 * i));
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, so it is
    // stored at 12 + 17 = 29. With the old one the decoder could refuse the file for its checksum
    // and never reach the size.
    uLong crc = crc32(0, bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
    EXPECT_EQ(DecodePng(bytes).Error(), "Png: image of 100000 x 1 is too large");
}

// A tiny file that declares a picture within the side limit but holds far too little data for it is refused
// before the pixel buffer (here 1 GB) is allocated; highly compressible real pictures still decode.
TEST_F(CodecTest, DataTooShortForTheDeclaredPixelsIsRefusedBeforeAllocating)
{
    auto png = EncodePng(Image(1, 1));
    ASSERT_TRUE(png);
    std::vector<std::uint8_t> bytes = png.Value();
    // The largest side allowed, so the side limit does not refuse the picture and the check on the
    // data length has to.
    const std::uint32_t side = std::uint32_t(Image::MaxSide);
    for (int i = 0; i < 4; ++i) {
        bytes[16 + std::size_t(i)] = std::uint8_t(side >> (24 - 8 * i));
        bytes[20 + std::size_t(i)] = std::uint8_t(side >> (24 - 8 * i));
    }
    uLong crc = crc32(0, bytes.data() + 12, 17);
    for (int i = 0; i < 4; ++i) bytes[29 + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
    const std::string sides = std::to_string(side) + " x " + std::to_string(side);
    EXPECT_EQ(DecodePng(bytes).Error(), "Png: cannot decode: the data is too short for an image of " + sides);

    // 2048 x 2048 pixels of 4 bytes are 16 MiB of zeros. Deflate can shrink these about a
    // thousandfold, so the length check must let such a ratio through.
    Image blank(2048, 2048);
    auto compressed = EncodePng(blank);
    ASSERT_TRUE(compressed);
    auto decoded = DecodePng(compressed.Value());
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->Width(), 2048);
}

} // namespace
