// A screen's worth of drawing at the reference resolution (1080 x 2340): 200 rounded rectangles and 200 short
// labels, as a busy list page has. The text is shaped on every frame in one case and reused from a kept
// TextLayout in the other, which is what UI elements do while their text stays the same.

#include "platform/render/Painter.h"

#include "bench/support/Goals.h"

#include <benchmark/benchmark.h>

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

} // namespace

ZENTOR_BENCHMARK_MAIN_WITH_GOALS()
