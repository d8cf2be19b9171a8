#pragma once

// Conversions between the app's UTF-8 text and the UTF-16 code units that the local file formats are
// defined over, and standard Base64. Built on ICU (UTF-8 and UTF-16) and libsodium (Base64).
//
// The conversions never fail: a malformed UTF-8 sequence reads as U+FFFD, and a lone surrogate unit writes
// as U+FFFD (EF BF BD), the way the platform's string encoders behave, so every text has one encoding.

#include <string>
#include <string_view>

namespace BrimwoodFramework::Utility::Text {

class TextEncoding {
public:
    // --- UTF-8 and UTF-16 ---
    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view units);

    // --- Base64 ---
    // RFC 4648 alphabet with padding; the empty input gives the empty text.
    static std::string ToBase64(std::string_view bytes);
};

} // namespace BrimwoodFramework::Utility::Text
