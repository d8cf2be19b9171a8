#include "client/repository/pictures/RoundBadge.h"

#include <cctype>
#include <string>

namespace ClientApp::Repository::Pictures {

Platform::UI::SpriteRef RoundBadge::For(std::string_view label)
{
    std::string text;
    for (char c : label) {
        if (text.size() == 3) break;
        if (std::isalnum(static_cast<unsigned char>(c))) text += char(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string name = "badges/" + (text.empty() ? std::string("none") : text);
    if (Platform::UI::Sprites::Has(name)) return Platform::UI::Sprites::Get(name);
    // The label is letters and digits only, so it goes into the SVG as it is. Colours follow the client's
    // dark theme: a raised surface with a hairline ring and light text.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">"
                      "<circle cx=\"24\" cy=\"24\" r=\"22.5\" fill=\"#2A2F3A\" stroke=\"#4A5161\" stroke-width=\"3\"/>";
    if (!text.empty())
        svg += "<text x=\"24\" y=\"24\" dy=\"0.36em\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" "
               "font-weight=\"bold\" font-size=\"" +
            std::string(text.size() > 2 ? "13" : "16") + "\" fill=\"#E8EAF0\">" + text + "</text>";
    svg += "</svg>";
    auto sprite = Platform::UI::Sprite::FromSvg(name, svg);
    Platform::UI::Sprites::Register(sprite);
    return sprite;
}

} // namespace ClientApp::Repository::Pictures
