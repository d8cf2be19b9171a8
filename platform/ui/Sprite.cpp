/*
 * Finds named pictures among registered sprites or in a folder and hands out shared, immutable
 * ones from a single process-wide registry. A lookup tries the held sprites, then the names known
 * to fail, then the disk, where a file is decoded and paired with its border from sprites.json;
 * either outcome is remembered. Vector sprites keep their SVG text and draw it again for larger
 * scales.
 */
#include "platform/ui/Sprite.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UISystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <span>

namespace Platform::UI {

namespace {

// Names in `missing` neither reach the disk nor warn again in Get. An unset `folder` means the
// default one; unset `settings` mean sprites.json has not been looked at yet.
struct Registry {
    std::map<std::string, SpriteRef, std::less<>> sprites;
    std::set<std::string, std::less<>> missing;
    std::optional<std::string> folder;
    std::optional<nlohmann::json> settings;
    bool hooked { false };
};

Registry& R()
{
    static Registry registry;
    if (!registry.hooked) {
        // Set before anything else because the reset callback itself comes back through R() and
        // must not register a second hook.
        registry.hooked = true;
        UISystem::OnReset([] {
            Sprites::Clear();
            R().folder.reset();
        });
    }
    return registry;
}

// Names come from scenes and data: letters, digits, '_', '-', ' ', '.', and '/' between parts; never a
// part that climbs out of the folder.
bool SafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ' || c == '.' || c == '/'))
            return false;
    std::size_t start = 0;
    // `<=` lets the loop see the empty part after a trailing slash: for "a/" start becomes 2, the
    // size of the name, and the name is refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        std::string_view part =
            name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

Render::Insets BorderFor(std::string_view name)
{
    auto& r = R();
    if (!r.settings) {
        // Stored before reading, so an absent or malformed file counts as read and is not opened
        // again until the settings are reset.
        r.settings = nlohmann::json::object();
        if (auto text = Engine::ReadFile(Sprites::Folder() + "/sprites.json")) {
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object())
                r.settings = std::move(parsed);
            else
                Engine::Log::Warning("Sprites: sprites.json is not a JSON object");
        }
    }
    auto entry = r.settings->find(std::string(name));
    if (entry == r.settings->end() || !entry->is_object()) return {};
    auto border = entry->find("border");
    if (border == entry->end() || !border->is_array() || border->size() != 4) return {};
    for (auto& value : *border)
        if (!value.is_number()) return {};
    return { (*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
        (*border)[3].get<float>() };
}

SpriteRef LoadFromFolder(std::string_view name)
{
    std::string base = Sprites::Folder() + "/" + std::string(name);
    // SVG wins over PNG. An SVG that can be read but not drawn ends the search with null; the PNG
    // is tried only when the SVG is absent or unreadable.
    if (std::filesystem::exists(base + ".svg")) {
        if (auto text = Engine::ReadFile(base + ".svg"))
            return Sprite::FromSvg(std::string(name), *text, BorderFor(name));
    }
    if (std::filesystem::exists(base + ".png")) {
        auto image = Render::Image::LoadPng(base + ".png");
        if (!image) {
            Engine::Log::Warning("Sprites: '" + std::string(name) + "' could not be read (" + image.Error() + ")");
            return nullptr;
        }
        return Sprite::FromImage(std::string(name), std::move(image).Value(), BorderFor(name));
    }
    return nullptr;
}

} // namespace

Sprite::Sprite(std::string name, Render::Image image, Render::Insets border, std::string svg, Vector2 size)
    : spriteName(std::move(name))
    , natural(std::move(image))
    , borderValue(border)
    , svgText(std::move(svg))
    , naturalSize(size)
{
}

SpriteRef Sprite::FromImage(std::string name, Render::Image image, Render::Insets border)
{
    Vector2 size { float(image.Width()), float(image.Height()) };
    return std::make_shared<Sprite>(std::move(name), std::move(image), border, std::string {}, size);
}

SpriteRef Sprite::FromSvg(std::string name, std::string svg, Render::Insets border)
{
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
    auto image = Render::Image::LoadSvgFromMemory(bytes);
    if (!image || image->IsEmpty()) {
        Engine::Log::Warning("Sprites: '" + name + "' is not a drawable SVG (" + image.Error() + ")");
        return nullptr;
    }
    Vector2 size { float(image->Width()), float(image->Height()) };
    // The text is moved only now because `bytes` points into it during decoding.
    return std::make_shared<Sprite>(std::move(name), std::move(image).Value(), border, std::move(svg), size);
}

const Render::Image& Sprite::RasterAtScale(float scale) const
{
    // Written as a negation so that a NaN scale also gets the natural image.
    if (!isVector() || !(scale > 1.01f)) return natural;
    // Densities are rounded up to quarter steps so that small size changes reuse a raster.
    float density = std::min(16.0f, std::ceil(scale * 4) / 4);
    // At scale 1.3 the density is ceil(5.2) / 4 = 1.5, so a sprite 100 wide gets a raster 150
    // wide.
    int width = std::max(1, int(std::lround(naturalSize.x * density)));
    int height = std::max(1, int(std::lround(naturalSize.y * density)));
    if (width > Render::Image::MaxSide || height > Render::Image::MaxSide) return natural;
    auto found = rasters.find(width);
    if (found != rasters.end()) return found->second;
    // The map is ordered by width, so the narrowest raster goes, and references handed out to it
    // end here. Those to other rasters stay valid, since map entries do not move.
    if (rasters.size() >= 6) rasters.erase(rasters.begin());
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(svgText.data()), svgText.size());
    auto image = Render::Image::LoadSvgFromMemory(bytes, width, height);
    if (!image) return natural;
    return rasters.emplace(width, std::move(image).Value()).first->second;
}

SpriteRef Sprites::Get(std::string_view name)
{
    auto& r = R();
    if (auto found = r.sprites.find(name); found != r.sprites.end()) return found->second;
    if (r.missing.contains(name)) return nullptr;
    SpriteRef loaded = SafeName(name) ? LoadFromFolder(name) : nullptr;
    if (!loaded) {
        r.missing.emplace(name);
        Engine::Log::Warning("Sprites: no sprite named '" + std::string(name) + "'");
        return nullptr;
    }
    r.sprites.emplace(std::string(name), loaded);
    return loaded;
}

// Checks only that a file exists and records nothing: a file that cannot be decoded gives true
// here and null from Get.
bool Sprites::Has(std::string_view name)
{
    auto& r = R();
    if (r.sprites.contains(name)) return true;
    if (r.missing.contains(name) || !SafeName(name)) return false;
    std::string base = Folder() + "/" + std::string(name);
    return std::filesystem::exists(base + ".svg") || std::filesystem::exists(base + ".png");
}

void Sprites::Register(SpriteRef sprite)
{
    if (!sprite) return;
    auto& r = R();
    r.missing.erase(sprite->name());
    // std::move is only a cast here, so name() still reads a live sprite; the pointer moves inside
    // the assignment. Holders of a replaced sprite keep it through their own SpriteRef.
    r.sprites[sprite->name()] = std::move(sprite);
    UISystem::MarkRedraw();
}

// Sprites already held stay and are found before the new folder is searched. Only the failures and
// settings, which belong to the old folder, are dropped.
void Sprites::SetFolder(std::string folder)
{
    auto& r = R();
    r.folder = std::move(folder);
    r.settings.reset();
    r.missing.clear();
}

std::string Sprites::Folder()
{
    auto& r = R();
    return r.folder ? *r.folder : Engine::Resources::Root() + "/sprites";
}

// Keeps the chosen folder; the reset hook drops that separately.
void Sprites::Clear()
{
    auto& r = R();
    r.sprites.clear();
    r.missing.clear();
    r.settings.reset();
}

} // namespace Platform::UI
