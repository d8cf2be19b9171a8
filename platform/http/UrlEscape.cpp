/*
 * Escapes text byte by byte for use in a form-style URL: "a b&c" becomes "a+b%26c".
 */
#include "platform/http/UrlEscape.h"

namespace Platform::Http {

std::string EscapeURL(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (char c : text) {
        // Unsigned, because a UTF-8 byte may be negative as char and its shift would then index
        // outside `hex`; 0xC3 gives "%C3".
        auto byte = static_cast<unsigned char>(c);
        bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '*';
        if (kept) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0f];
        }
    }
    return escaped;
}

} // namespace Platform::Http
