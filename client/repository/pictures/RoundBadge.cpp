#include "client/repository/pictures/RoundBadge.h"

#include "client/theme/ClientTheme.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace ClientApp::Repository::Pictures {

namespace {

// The theme colour as an SVG colour ("#2a2f3a").
std::string Hex(Theme::ColorToken token)
{
    auto colour = Theme::Colour(token);
    auto byte = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

} // namespace

Platform::UI::SpriteRef RoundBadge::For(std::string_view label)
{
    std::string text;
    for (char c : label) {
        if (text.size() == 3) break;
        if (std::isalnum(static_cast<unsigned char>(c))) text += char(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string name = "badges/" + (text.empty() ? std::string("none") : text);
    if (Platform::UI::Sprites::Has(name)) return Platform::UI::Sprites::Get(name);
    // The label is letters and digits only, so it goes into the SVG as it is. Colours are the theme's: a
    // raised surface with a divider ring and primary text.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">"
                      "<circle cx=\"24\" cy=\"24\" r=\"22.5\" fill=\"" +
        Hex(Theme::ColorToken::SurfaceRaised) + "\" stroke=\"" + Hex(Theme::ColorToken::Divider) +
        "\" stroke-width=\"3\"/>";
    if (!text.empty())
        svg += "<text x=\"24\" y=\"24\" dy=\"0.36em\" text-anchor=\"middle\" font-family=\"" +
            std::string(Theme::FontFamily) + "\" font-weight=\"bold\" font-size=\"" +
            std::string(text.size() > 2 ? "13" : "16") + "\" fill=\"" + Hex(Theme::ColorToken::Text) + "\">" + text +
            "</text>";
    svg += "</svg>";
    auto sprite = Platform::UI::Sprite::FromSvg(name, svg);
    Platform::UI::Sprites::Register(sprite);
    return sprite;
}

} // namespace ClientApp::Repository::Pictures
