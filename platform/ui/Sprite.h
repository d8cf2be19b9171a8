#pragma once

// Named pictures for images and rich-text icons: PNG files and the project's own SVG drawings under
// data/sprites/ (Engine::Resources::Root() + "/sprites"), loaded on first use by their path without the
// extension ("Check", "Flags/Spain"). An optional data/sprites/sprites.json gives per-sprite settings:
//   { "RoundedRect": { "border": [left, top, right, bottom] } }
// where the border (in the sprite's own pixels) is kept at its size when the sprite is drawn nine-sliced.
//
// A sprite is immutable and shared (SpriteRef); one size unit of a sprite is one canvas unit. A vector
// sprite is redrawn from its SVG at the size it is shown at, so icons stay sharp at any scale. Main thread
// only.

#include "platform/render/Geometry.h"
#include "platform/render/Image.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::UI {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
public:
    // A bitmap sprite over an image (a picture made at run time, a test pattern).
    static SpriteRef FromImage(std::string name, Render::Image image, Render::Insets border = {});
    // A vector sprite from SVG text; nothing (logged) when it cannot be drawn.
    static SpriteRef FromSvg(std::string name, std::string svg, Render::Insets border = {});

    const std::string& name() const { return spriteName; }
    // Natural size in sprite pixels (= canvas units at a pixels-per-unit multiplier of 1).
    Vector2 size() const { return naturalSize; }
    Render::Insets border() const { return borderValue; }
    bool isVector() const { return !svgText.empty(); }

    // The picture at its natural size.
    const Render::Image& image() const { return natural; }
    // A picture of at least `scale` pixels per sprite pixel: a vector sprite is drawn at that density (a few
    // densities are cached), a bitmap sprite returns its own image.
    const Render::Image& RasterAtScale(float scale) const;

    Sprite(std::string name, Render::Image image, Render::Insets border, std::string svg, Vector2 size);

private:
    std::string spriteName;
    Render::Image natural;
    Render::Insets borderValue;
    std::string svgText;
    Vector2 naturalSize;
    mutable std::map<int, Render::Image> rasters; // by pixel width
};

class Sprites {
public:
    // The sprite of that name: registered ones first, then files under the folder; null (a warning, once per
    // name) when there is none.
    static SpriteRef Get(std::string_view name);
    // Whether a sprite of that name can be had, without a warning.
    static bool Has(std::string_view name);
    // Makes a sprite available by its name (replacing one of the same name).
    static void Register(SpriteRef sprite);
    // The folder sprites are loaded from; defaults to Resources::Root() + "/sprites".
    static void SetFolder(std::string folder);
    static std::string Folder();
    // Forgets every loaded and registered sprite (Engine::Reset does this too).
    static void Clear();
};

} // namespace Platform::UI
