#pragma once

// The keyed scrambler of the ids in the local unlock files: each UTF-16 unit of the id XOR the key's unit at
// the same position (the key repeats), the result as UTF-8 in standard Base64. Deterministic, so a stored
// id is found again by scrambling the id looked up. It hides ids from a casual look at the files; it is not
// encryption.

#include <cstddef>
#include <string>
#include <string_view>

namespace ClientApp::Repository::Extensions {

class XorEncriptionUtils {
public:
    // The scrambled form of `input`; the empty text gives the empty text. An id of ASCII characters gives one
    // byte per character, so a 36-character GUID gives 48 Base64 characters.
    static std::string XorEncrypt(std::string_view input);

    static constexpr std::size_t KeyLength = 8;

private:
    // Fixed for the app: files written with another key are simply not recognised.
    static constexpr std::u16string_view _xorKey = u"Zn4q8Wc1";
    static_assert(_xorKey.size() == KeyLength, "the scrambler key has 8 units");
};

} // namespace ClientApp::Repository::Extensions
