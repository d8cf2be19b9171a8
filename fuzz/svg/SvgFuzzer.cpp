// Vector icons: any bytes render at a small fixed size, and at a fixed width with the drawing's own aspect,
// or fail with an "Svg: ..." error, within the image size limit. (At the drawing's own size a few bytes could
// ask for the largest image, which says nothing about the reader.)

#include "fuzz/FuzzSupport.h"
#include "platform/render/Image.h"

#include <cstdlib>
#include <utility>

using namespace Platform::Render;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (auto [width, height] : { std::pair { 24, 24 }, std::pair { 32, 0 } }) {
        auto image = Image::LoadSvgFromMemory({ data, size }, width, height);
        if (!image) {
            if (image.Error().rfind("Svg: ", 0) != 0) std::abort();
            continue;
        }
        if (image->Width() > Image::MaxSide || image->Height() > Image::MaxSide) std::abort();
    }
    return 0;
}
