#pragma once

// Internal to the drawing layer: the blur behind soft shadows.

#include <cstdint>

namespace Platform::Render::Detail {

// Blurs an 8-bit alpha plane in place with three box passes each way, which comes within a few percent of a
// Gaussian of deviation `sigma` pixels. Outside the plane counts as transparent. A sigma below 0.5 does
// nothing.
void BlurAlpha(std::uint8_t* data, int width, int height, int stride, double sigma);

} // namespace Platform::Render::Detail
