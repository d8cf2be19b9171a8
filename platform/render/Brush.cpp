/*
 * Both queries probe the variant with get_if and let unmatched kinds fall through to a default.
 */
#include "platform/render/Brush.h"

namespace Platform::Render {

std::optional<Engine::Color> Brush::SolidColor() const
{
    if (const auto* color = std::get_if<Engine::Color>(&kind)) return *color;
    return std::nullopt;
}

bool Brush::IsInvisible() const
{
    if (const auto* color = std::get_if<Engine::Color>(&kind)) return !(color->a > 0);
    if (const auto* linear = std::get_if<LinearGradient>(&kind)) return linear->Stops.empty();
    if (const auto* radial = std::get_if<RadialGradient>(&kind)) return radial->Stops.empty();
    // Per-corner colours end up here and count as visible, even with four clear corners.
    return false;
}

} // namespace Platform::Render
