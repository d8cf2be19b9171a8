#include "platform/render/Blur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Platform::Render::Detail {

namespace {

// Widths of three boxes whose repeated application approximates a Gaussian of `sigma` (the usual
// "boxes for Gauss" construction: odd widths wl and wl + 2, as many of each as fit the variance best).
std::array<int, 3> BoxWidths(double sigma)
{
    constexpr int passes = 3;
    double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    int upper = lower + 2;
    double m =
        (12.0 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) / (-4.0 * lower - 4.0);
    int lowerCount = int(std::lround(m));
    std::array<int, 3> widths {};
    for (int i = 0; i < passes; ++i) widths[std::size_t(i)] = i < lowerCount ? lower : upper;
    return widths;
}

// One box pass over `count` samples spaced `step` apart; `scratch` holds a copy of the input.
void BoxPass(std::uint8_t* samples, int count, int step, int radius, std::vector<std::uint8_t>& scratch)
{
    scratch.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) scratch[std::size_t(i)] = samples[std::ptrdiff_t(i) * step];
    int width = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += scratch[std::size_t(i)];
    for (int i = 0; i < count; ++i) {
        samples[std::ptrdiff_t(i) * step] = std::uint8_t((sum + width / 2) / width);
        int entering = i + radius + 1;
        int leaving = i - radius;
        if (entering < count) sum += scratch[std::size_t(entering)];
        if (leaving >= 0) sum -= scratch[std::size_t(leaving)];
    }
}

// One box pass down every column at once, row by row, so memory is read in order: a running sum per column.
void ColumnPass(std::uint8_t* data, int width, int height, int stride, int radius, std::vector<std::uint8_t>& copy,
    std::vector<int>& sums)
{
    copy.assign(data, data + std::ptrdiff_t(height - 1) * stride + width);
    sums.assign(std::size_t(width), 0);
    auto row = [&](int y) { return copy.data() + std::ptrdiff_t(y) * stride; };
    int boxWidth = 2 * radius + 1;
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const std::uint8_t* in = row(y);
        for (int x = 0; x < width; ++x) sums[std::size_t(x)] += in[x];
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = data + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < width; ++x) out[x] = std::uint8_t((sums[std::size_t(x)] + boxWidth / 2) / boxWidth);
        int entering = y + radius + 1, leaving = y - radius;
        if (entering < height) {
            const std::uint8_t* in = row(entering);
            for (int x = 0; x < width; ++x) sums[std::size_t(x)] += in[x];
        }
        if (leaving >= 0) {
            const std::uint8_t* in = row(leaving);
            for (int x = 0; x < width; ++x) sums[std::size_t(x)] -= in[x];
        }
    }
}

} // namespace

void BlurAlpha(std::uint8_t* data, int width, int height, int stride, double sigma)
{
    if (!(sigma >= 0.5) || width <= 0 || height <= 0) return;
    std::vector<std::uint8_t> scratch;
    std::vector<int> sums;
    for (int boxWidth : BoxWidths(sigma)) {
        int radius = (boxWidth - 1) / 2;
        if (radius <= 0) continue;
        for (int y = 0; y < height; ++y) BoxPass(data + std::ptrdiff_t(y) * stride, width, 1, radius, scratch);
        ColumnPass(data, width, height, stride, radius, scratch, sums);
    }
}

} // namespace Platform::Render::Detail
