#pragma once

// The picture shown where a flag or logo is missing: a round badge with a short label (a country code,
// initials), drawn as a small SVG and kept in the sprite registry under "badges/<LABEL>".

#include "platform/ui/Sprite.h"

#include <string_view>

namespace ClientApp::Repository::Pictures {

class RoundBadge {
public:
    // The badge of the label's first three characters in capitals (ASCII letters and digits only; others
    // are left out). An empty label gives a plain badge.
    static Platform::UI::SpriteRef For(std::string_view label);
};

} // namespace ClientApp::Repository::Pictures
