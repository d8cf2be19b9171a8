#pragma once

// One entry of the client's picture tables: the name the lookups compare (a sport, a two-letter country
// code, a region text) and where its sprite comes from. Sprites are loaded on first use through the sprite
// registry, so a table of every country costs nothing until a flag is shown.

#include "platform/ui/Sprite.h"

#include <string>

namespace ClientApp::Repository::Pictures {

class NamedPicture {
public:
    enum class WhenMissing { NoPicture, CodeBadge };

    // `spritePath` is the sprite's name in the registry ("Football", "flags/gb"). With CodeBadge, a sprite
    // that cannot be loaded is replaced by a round badge with the name in capitals (see RoundBadge).
    NamedPicture(std::string name, std::string spritePath, WhenMissing whenMissing = WhenMissing::NoPicture)
        : name(std::move(name))
        , spritePath(std::move(spritePath))
        , whenMissing(whenMissing)
    {
    }

    const std::string& Name() const { return name; }
    const std::string& SpritePath() const { return spritePath; }
    // The sprite, or null when it has none (never for a CodeBadge entry).
    Platform::UI::SpriteRef Sprite() const;

private:
    std::string name;
    std::string spritePath;
    WhenMissing whenMissing { WhenMissing::NoPicture };
};

} // namespace ClientApp::Repository::Pictures
