// PNG goes through libpng's simplified API, which catches libpng's own errors internally. libjpeg reports
// errors by calling an exit hook; ours jumps back with longjmp, so the functions that call libjpeg hold only
// plain C data (no destructors may be skipped by the jump) and hand their results out through malloc'd
// buffers that the C++ side copies and frees.

#include "platform/render/ImageCodec.h"

#include "platform/engine/FileUtil.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace Platform::Render {

namespace {

bool SidesAllowed(unsigned long width, unsigned long height)
{
    return width > 0 && height > 0 && width <= unsigned(Image::MaxSide) && height <= unsigned(Image::MaxSide);
}

// Whether the PNG's image data (its IDAT chunks) can hold the pixels its header declares. Deflate expands
// at most about 1032 to 1, so a few hundred bytes cannot make a picture of millions of pixels; such a file is
// refused before its pixel buffer is allocated. `width` and `height` are the header's, already checked.
bool PngDataCanHoldPixels(std::span<const std::uint8_t> bytes, std::uint64_t width, std::uint64_t height)
{
    constexpr std::uint64_t MaxDeflateRatio = 1032;
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
            std::uint32_t(bytes[at + 3]);
    };
    // Signature (8), then chunks: length (4), type (4), data, CRC (4). IHDR comes first: width, height, bit
    // depth, colour type.
    if (bytes.size() < 33) return false;
    const std::uint64_t bitDepth = bytes[24];
    std::uint64_t channels = 1;
    switch (bytes[25]) {
    case 2: channels = 3; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: channels = 1; break;
    }
    std::uint64_t data = 0;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint64_t length = be32(at);
        if (std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) data += length;
        at += 12 + std::size_t(std::min<std::uint64_t>(length, bytes.size()));
    }
    // Interlaced or not, the inflated stream holds at least every pixel's bits.
    const std::uint64_t pixelBytes = (width * height * channels * bitDepth + 7) / 8;
    return data * MaxDeflateRatio + 1024 >= pixelBytes;
}

// --- libjpeg plumbing (plain C data only)

struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// libjpeg prints warnings to stderr by default; ours only counts them (num_warnings) so that a corrupt file
// can be refused without noise.
void OnJpegMessage(j_common_ptr info, int level)
{
    if (level < 0) ++info->err->num_warnings;
}

void InstallJpegErrors(JpegErrorManager& manager)
{
    jpeg_std_error(&manager.base);
    manager.base.error_exit = OnJpegError;
    manager.base.emit_message = OnJpegMessage;
    manager.message[0] = '\0';
}

// Compresses packed RGB rows. On success *output holds a malloc'd buffer of *outputSize bytes.
bool CompressRgb(const unsigned char* rgb, int width, int height, int quality, unsigned char** output,
    unsigned long* outputSize, char* message)
{
    jpeg_compress_struct info;
    JpegErrorManager errors;
    InstallJpegErrors(errors);
    info.err = &errors.base;
    if (setjmp(errors.jump)) {
        std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, output, outputSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(rgb + std::size_t(info.next_scanline) * std::size_t(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Decompresses to packed RGB. On success *pixels holds a malloc'd buffer of width * height * 3 bytes.
bool DecompressRgb(
    const unsigned char* data, unsigned long size, unsigned char** pixels, int* width, int* height, char* message)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    InstallJpegErrors(errors);
    info.err = &errors.base;
    if (setjmp(errors.jump)) {
        std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (!SidesAllowed(info.image_width, info.image_height)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "image of %u x %u is too large", info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB; // also turns grey files into RGB
    jpeg_start_decompress(&info);
    std::size_t rowBytes = std::size_t(info.output_width) * 3;
    *pixels = static_cast<unsigned char*>(std::malloc(rowBytes * info.output_height));
    if (*pixels == nullptr) {
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = *pixels + std::size_t(info.output_scanline) * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    *width = int(info.output_width);
    *height = int(info.output_height);
    bool corrupt = errors.base.num_warnings > 0;
    if (corrupt) std::snprintf(message, JMSG_LENGTH_MAX, "data is truncated or corrupt");
    jpeg_destroy_decompress(&info);
    return !corrupt;
}

} // namespace

RenderResult<std::vector<std::uint8_t>> EncodePng(const Image& image)
{
    if (image.IsEmpty()) return RenderError { "Png: image is empty" };
    std::vector<std::uint8_t> rgba = image.ToRgba();
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.Width());
    png.height = png_uint_32(image.Height());
    png.format = PNG_FORMAT_RGBA;
    // One pass into a buffer that fits even incompressible pixels: each row adds its filter byte, deflate's
    // stored blocks and the IDAT chunk headers add well under 0.5 %. Asking libpng for the size first would
    // encode the whole image twice.
    png_alloc_size_t size = png_alloc_size_t(rgba.size()) + rgba.size() / 200 + png.height + 4096;
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        std::string message = png.message;
        png_image_free(&png);
        return RenderError { "Png: cannot encode: " + (message.empty() ? std::string("the buffer is too small") : message) };
    }
    png_image_free(&png);
    bytes.resize(size);
    return bytes;
}

RenderResult<Image> DecodePng(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) return RenderError { "Png: no data" };
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        std::string message = png.message;
        png_image_free(&png);
        return RenderError { "Png: cannot decode: " + message };
    }
    if (!SidesAllowed(png.width, png.height)) {
        std::string sides = std::to_string(png.width) + " x " + std::to_string(png.height);
        png_image_free(&png);
        return RenderError { "Png: image of " + sides + " is too large" };
    }
    if (!PngDataCanHoldPixels(bytes, png.width, png.height)) {
        std::string sides = std::to_string(png.width) + " x " + std::to_string(png.height);
        png_image_free(&png);
        return RenderError { "Png: cannot decode: the data is too short for an image of " + sides };
    }
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        std::string message = png.message;
        png_image_free(&png);
        return RenderError { "Png: cannot decode: " + message };
    }
    int width = int(png.width);
    int height = int(png.height);
    png_image_free(&png);
    return Image::FromRgba(width, height, rgba);
}

RenderResult<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality, Engine::Color background)
{
    if (image.IsEmpty()) return RenderError { "Jpeg: image is empty" };
    std::vector<std::uint8_t> rgb = image.ToRgb(background);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    bool ok =
        CompressRgb(rgb.data(), image.Width(), image.Height(), std::clamp(quality, 1, 100), &output, &size, message);
    std::vector<std::uint8_t> bytes;
    if (ok) bytes.assign(output, output + size);
    std::free(output);
    if (!ok) return RenderError { std::string("Jpeg: cannot encode: ") + message };
    return bytes;
}

RenderResult<Image> DecodeJpeg(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) return RenderError { "Jpeg: no data" };
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    char message[JMSG_LENGTH_MAX] = {};
    bool ok = DecompressRgb(bytes.data(), static_cast<unsigned long>(bytes.size()), &pixels, &width, &height, message);
    if (!ok) {
        std::free(pixels);
        return RenderError { std::string("Jpeg: cannot decode: ") + message };
    }
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0, n = std::size_t(width) * std::size_t(height); i < n; ++i) {
        std::memcpy(&rgba[i * 4], &pixels[i * 3], 3);
        rgba[i * 4 + 3] = 255;
    }
    std::free(pixels);
    return Image::FromRgba(width, height, rgba);
}

namespace {

RenderResult<void> WriteBytes(
    const RenderResult<std::vector<std::uint8_t>>& encoded, const std::string& path, const char* area)
{
    if (!encoded) return RenderError { encoded.Error() };
    const auto& bytes = encoded.Value();
    auto failure =
        Engine::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (failure) return RenderError { std::string(area) + ": " + *failure };
    return {};
}

} // namespace

RenderResult<void> WritePngFile(const Image& image, const std::string& path)
{
    return WriteBytes(EncodePng(image), path, "Png");
}

RenderResult<void> WriteJpegFile(const Image& image, const std::string& path, int quality, Engine::Color background)
{
    return WriteBytes(EncodeJpeg(image, quality, background), path, "Jpeg");
}

} // namespace Platform::Render
