#include "client/repository/extensions/XorEncriptionUtils.h"

#include "framework/utility/text/TextEncoding.h"

namespace ClientApp::Repository::Extensions {
using BrimwoodFramework::Utility::Text::TextEncoding;

std::string XorEncriptionUtils::XorEncrypt(std::string_view input)
{
    if (input.empty()) return {};
    std::u16string units = TextEncoding::Utf8ToUtf16(input);
    for (std::size_t i = 0; i < units.size(); ++i) units[i] = char16_t(units[i] ^ _xorKey[i % _xorKey.size()]);
    // The XOR can make lone surrogates; they are written as U+FFFD, as the platform's UTF-8 encoder does.
    return TextEncoding::ToBase64(TextEncoding::Utf16ToUtf8(units));
}

} // namespace ClientApp::Repository::Extensions
