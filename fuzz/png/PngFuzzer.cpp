// PNG files from outside: any bytes decode to an image within the size limit or to a "Png: ..." error.

#include "fuzz/FuzzSupport.h"
#include "platform/render/ImageCodec.h"

#include <cstdlib>

using namespace Platform::Render;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto image = DecodePng({ data, size });
    if (!image) {
        if (image.Error().rfind("Png: ", 0) != 0) std::abort();
        return 0;
    }
    if (image->Width() > Image::MaxSide || image->Height() > Image::MaxSide) std::abort();
    return 0;
}
