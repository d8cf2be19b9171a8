/*
 * Walks UTF-8 text by code point and converts it to and from UTF-32. SequenceLength decides every
 * step: it is at least 1, so the loops always advance, and a malformed byte counts as one
 * character, which keeps Length, ByteOffset and ToUtf32 in agreement on indices.
 */
#include "platform/ui/Utf8.h"

namespace Platform::UI::Utf8 {

// `i` must be below text.size(), since the lead byte is read unchecked.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6         ? 2
        : (lead >> 4) == 0xE         ? 3
        : (lead >> 3) == 0x1E        ? 4
                                     : 1;
    if (i + length > text.size()) return 1;
    // C3 41 gives 1, not 2: 41 is no continuation byte, so the letter A after a broken lead is
    // kept.
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return length;
}

std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index)
{
    std::size_t i = 0;
    // An index past the end stops at text.size(), which makes Prefix return the whole text and At
    // an empty view.
    for (std::size_t n = 0; n < index && i < text.size(); ++n) i += SequenceLength(text, i);
    return i;
}

std::string Prefix(std::string_view text, std::size_t count)
{
    return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string_view At(std::string_view text, std::size_t index)
{
    std::size_t offset = ByteOffset(text, index);
    if (offset >= text.size()) return {};
    return text.substr(offset, SequenceLength(text, offset));
}

char32_t Decode(std::string_view text, std::size_t i)
{
    std::size_t length = SequenceLength(text, i);
    auto byte = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(text[i + k])); };
    // A length of 1 with the high bit set means a malformed byte.
    if (length == 1) return byte(0) < 0x80 ? byte(0) : U'\uFFFD';
    if (length == 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    // E2 82 AC gives 2000 | 80 | 2C in hex, which is U+20AC.
    if (length == 3) return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
}

} // namespace Platform::UI::Utf8

namespace Platform::UI::Utf8 {

std::u32string ToUtf32(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) out.push_back(Decode(text, i));
    return out;
}

void Append(std::string& out, char32_t c)
{
    // Surrogates and values above 10FFFF have no valid UTF-8 form, so the replacement character is
    // written instead.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        // U+00E9 splits into 3 and 29 (hex), giving C3 A9.
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string FromUtf32(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) Append(out, c);
    return out;
}

} // namespace Platform::UI::Utf8
