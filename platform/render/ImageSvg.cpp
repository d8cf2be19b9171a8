// SVG icons through librsvg: the handle is parsed once, then rendered into a fresh Image at the asked size.

#include "platform/render/Image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace Platform::Render {

namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

std::string TakeMessage(GError* error)
{
    std::string message = error && error->message ? error->message : "unknown error";
    if (error) g_error_free(error);
    return message;
}

// The drawing's own size in pixels: its width and height when given in absolute units, else its viewBox.
bool NaturalSize(RsvgHandle* handle, double& width, double& height)
{
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) return true;
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w {}, h {};
    RsvgRectangle viewBox {};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        width = viewBox.width;
        height = viewBox.height;
        return true;
    }
    return false;
}

// A computed side as a pixel count: at least 1, and -1 (refused below) when it exceeds what an Image holds,
// which also keeps the conversion from double to int defined.
int Side(double side)
{
    if (!(side <= Image::MaxSide)) return -1;
    return std::max(1, int(side));
}

RenderResult<Image> Render(RsvgHandle* handle, int width, int height)
{
    if (width < 0 || height < 0) return RenderError { "Svg: the size is out of range" };
    if (width == 0 || height == 0) {
        double naturalWidth = 0, naturalHeight = 0;
        if (!NaturalSize(handle, naturalWidth, naturalHeight))
            return RenderError { "Svg: the drawing has no size; give one" };
        if (width == 0 && height == 0) {
            width = Side(std::ceil(naturalWidth));
            height = Side(std::ceil(naturalHeight));
        } else if (width == 0) {
            width = Side(std::round(height * naturalWidth / naturalHeight));
        } else {
            height = Side(std::round(width * naturalHeight / naturalWidth));
        }
    }
    Image image(width, height);
    if (image.IsEmpty()) return RenderError { "Svg: the size is out of range" };
    cairo_t* cr = cairo_create(image.Surface());
    RsvgRectangle viewport { 0, 0, double(width), double(height) };
    GError* error = nullptr;
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    image.Flush();
    if (!ok) return RenderError { "Svg: cannot render: " + TakeMessage(error) };
    return image;
}

} // namespace

RenderResult<Image> Image::LoadSvg(const std::string& path, int width, int height)
{
    GError* error = nullptr;
    HandlePtr handle(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) return RenderError { "Svg: cannot load " + path + ": " + TakeMessage(error) };
    return Render(handle.get(), width, height);
}

RenderResult<Image> Image::LoadSvgFromMemory(std::span<const std::uint8_t> bytes, int width, int height)
{
    if (bytes.empty()) return RenderError { "Svg: no data" };
    GError* error = nullptr;
    HandlePtr handle(rsvg_handle_new_from_data(bytes.data(), gsize(bytes.size()), &error));
    if (!handle) return RenderError { "Svg: cannot parse: " + TakeMessage(error) };
    return Render(handle.get(), width, height);
}

} // namespace Platform::Render
