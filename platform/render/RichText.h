#pragma once

// The rich-text tags of the app's texts, turned into plain text plus styled ranges. The result never goes
// through a markup parser: the painter applies the ranges as attributes, so no text can inject markup and
// nothing needs escaping.
//
// Tags (names case-insensitive):
//   <color=#RRGGBB> <color=#RRGGBBAA> ... </color>   colour; closings pop back to the enclosing colour
//   <b> ... </b>   <i> ... </i>                       bold, italic (they nest: two <b> need two </b>)
//   <size=N> <size=N%> <size=+N> <size=-N> </size>    size in pixels, in percent of the base size, or
//                                                     relative to it
//   <sprite=N> or <sprite index=N>                    inline image N of the text's sprite source
// Anything else that looks like a tag (unknown names, bad values, a lone "<") stays in the text literally.
// A known closing tag with nothing open is dropped; unclosed tags run to the end of the text.

#include "platform/engine/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Render {

// A byte range of the plain text with the style the tags gave it. Only ranges that differ from the base style
// are listed.
struct RichTextSpan {
    std::size_t Start { 0 };
    std::size_t End { 0 };
    bool Bold { false };
    bool Italic { false };
    std::optional<Engine::Color> Color;
    std::optional<float> Size;

    friend bool operator==(const RichTextSpan&, const RichTextSpan&) = default;
};

// An inline image: the plain text holds U+FFFC OBJECT REPLACEMENT CHARACTER at `Offset` in its place.
struct RichTextSprite {
    std::size_t Offset { 0 };
    int Index { 0 };
    float Size { 0 };

    friend bool operator==(const RichTextSprite&, const RichTextSprite&) = default;
};

struct RichText {
    std::string Plain;
    std::vector<RichTextSpan> Spans;
    std::vector<RichTextSprite> Sprites;
};

// The byte sequence standing for a sprite in RichText::Plain.
inline constexpr std::string_view SpriteCharacter = "\xEF\xBF\xBC";

// Parses `text` (UTF-8); `baseSize` is the size in pixels that percentages and relative sizes refer to.
RichText ParseRichText(std::string_view text, float baseSize);

} // namespace Platform::Render
