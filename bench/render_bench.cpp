// A screen's worth of drawing at the reference resolution (1080 x 2340): 200 rounded rectangles and 200 short
// labels, as a busy list page has. The text is shaped on every frame in one case and reused from a kept
// TextLayout in the other, which is what UI elements do while their text stays the same. The baseline draws
// the same page with cairo and pango directly, the plain way: every label laid out anew on every frame.

#include "platform/render/Painter.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>

#include <string>
#include <vector>

using namespace Platform::Render;

namespace {

constexpr int Width = 1080;
constexpr int Height = 2340;
constexpr int Count = 200;

Rect Cell(int i)
{
    int column = i % 4, row = i / 4;
    return { 20.0f + column * 262.0f, 20.0f + row * 45.0f, 250.0f, 40.0f };
}

TextStyle LabelStyle()
{
    TextStyle style;
    style.FontSize = 28;
    style.Color = Color::FromBytes(40, 40, 40);
    style.Wrapping = TextWrapping::NoWrap;
    style.Overflow = TextOverflow::Ellipsis;
    style.Vertical = VerticalAlignment::Middle;
    return style;
}

std::string Label(int i) { return "Match " + std::to_string(i) + " 18:30"; }

void DrawRects(Painter& painter)
{
    for (int i = 0; i < Count; ++i)
        painter.FillRoundedRect(Cell(i), CornerRadii::All(8), Color::FromBytes(230, 230, 240));
}

void BM_RectsAndTexts(benchmark::State& state)
{
    Image image(Width, Height);
    TextStyle style = LabelStyle();
    for (auto _ : state) {
        Painter painter(image);
        painter.Clear(Color::white);
        DrawRects(painter);
        for (int i = 0; i < Count; ++i) painter.DrawText(Label(i), Cell(i).Shrunk(Insets::All(6)), style);
        benchmark::DoNotOptimize(image.Data());
    }
}
BENCHMARK(BM_RectsAndTexts)->Unit(benchmark::kMillisecond);

void BM_RectsAndKeptLayouts(benchmark::State& state)
{
    Image image(Width, Height);
    std::vector<TextLayout> labels;
    for (int i = 0; i < Count; ++i) labels.emplace_back(Label(i), LabelStyle());
    for (auto _ : state) {
        Painter painter(image);
        painter.Clear(Color::white);
        DrawRects(painter);
        for (int i = 0; i < Count; ++i) painter.DrawText(labels[std::size_t(i)], Cell(i).Shrunk(Insets::All(6)));
        benchmark::DoNotOptimize(image.Data());
    }
}
BENCHMARK(BM_RectsAndKeptLayouts)->Unit(benchmark::kMillisecond);

void BaselineRoundedRect(cairo_t* cr, const Rect& r, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.Right() - radius, r.Y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, r.Right() - radius, r.Bottom() - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, r.X + radius, r.Bottom() - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, r.X + radius, r.Y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void BM_RectsAndTextsBaseline(benchmark::State& state)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(font, 28 * PANGO_SCALE);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 230 / 255.0, 230 / 255.0, 240 / 255.0);
        for (int i = 0; i < Count; ++i) {
            BaselineRoundedRect(cr, Cell(i), 8);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 40 / 255.0, 40 / 255.0, 40 / 255.0);
        for (int i = 0; i < Count; ++i) {
            Rect box = Cell(i).Shrunk(Insets::All(6));
            PangoLayout* layout = pango_cairo_create_layout(cr);
            pango_layout_set_font_description(layout, font);
            std::string text = Label(i);
            pango_layout_set_text(layout, text.data(), int(text.size()));
            pango_layout_set_width(layout, int(box.Width * PANGO_SCALE));
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            int width = 0, height = 0;
            pango_layout_get_size(layout, &width, &height);
            cairo_move_to(cr, box.X, box.Y + (box.Height - height / double(PANGO_SCALE)) / 2);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    pango_font_description_free(font);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_RectsAndTextsBaseline)->Unit(benchmark::kMillisecond);

} // namespace

// Layout and a full render of the page with the text layouts kept, as UI labels keep them, against the plain
// cairo + pango drawing of the same page.
ZENTOR_GOAL(render_text, "BM_RectsAndKeptLayouts", "BM_RectsAndTextsBaseline", 0.5);

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
