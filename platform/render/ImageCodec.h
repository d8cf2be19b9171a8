#pragma once

// PNG and JPEG in memory and on disk. Encoders take an Image and return the file's bytes; decoders take bytes
// and return an Image. All of them report failures as values ("Png: ...", "Jpeg: ..."), never by throwing or
// by printing, and a decoder refuses images whose sides exceed Image::MaxSide before allocating anything.

#include "platform/engine/Color.h"
#include "platform/render/Image.h"
#include "platform/render/RenderResult.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform::Render {

// PNG with alpha, 8 bits per channel, straight (not premultiplied) colour as PNG requires.
RenderResult<std::vector<std::uint8_t>> EncodePng(const Image& image);
// JPEG at `quality` (clamped to 1..100). JPEG has no alpha, so the image is composited over `background`
// first (its alpha ignored): a transparent pixel comes out as the background colour.
RenderResult<std::vector<std::uint8_t>> EncodeJpeg(
    const Image& image, int quality, Engine::Color background = Engine::Color::black);

RenderResult<Image> DecodePng(std::span<const std::uint8_t> bytes);
// Any baseline or progressive JPEG in grey or colour; a truncated or corrupt file is an error.
RenderResult<Image> DecodeJpeg(std::span<const std::uint8_t> bytes);

// The encoded image written to `path` whole or not at all (temporary file, then rename); missing folders are
// created.
RenderResult<void> WritePngFile(const Image& image, const std::string& path);
RenderResult<void> WriteJpegFile(
    const Image& image, const std::string& path, int quality, Engine::Color background = Engine::Color::black);

} // namespace Platform::Render
