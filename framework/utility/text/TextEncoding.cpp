#include "framework/utility/text/TextEncoding.h"

#include <sodium.h>
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <stdexcept>

namespace BrimwoodFramework::Utility::Text {

namespace {

constexpr UChar32 kReplacement = 0xFFFD;

} // namespace

std::u16string TextEncoding::Utf8ToUtf16(std::string_view text)
{
    if (text.empty()) return {};
    // Every UTF-8 byte gives at most one UTF-16 unit, so one pass into a buffer of that size suffices.
    std::u16string units(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(units.data()), int32_t(units.size()), &length, text.data(),
        int32_t(text.size()), kReplacement, nullptr, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("TextEncoding: UTF-8 to UTF-16 failed: ") + u_errorName(status));
    units.resize(std::size_t(length));
    return units;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view units)
{
    if (units.empty()) return {};
    // A UTF-16 unit gives at most three UTF-8 bytes (a surrogate pair gives four for two units).
    std::string bytes(units.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(bytes.data(), int32_t(bytes.size()), &length, reinterpret_cast<const UChar*>(units.data()),
        int32_t(units.size()), kReplacement, nullptr, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("TextEncoding: UTF-16 to UTF-8 failed: ") + u_errorName(status));
    bytes.resize(std::size_t(length));
    return bytes;
}

std::string TextEncoding::ToBase64(std::string_view bytes)
{
    if (bytes.empty()) return {};
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
    sodium_bin2base64(
        text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), variant);
    // The encoder writes a terminating NUL inside the computed length.
    text.resize(text.find('\0'));
    return text;
}

} // namespace BrimwoodFramework::Utility::Text
