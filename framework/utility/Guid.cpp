#include "framework/utility/Guid.h"

#include <array>
#include <random>

namespace BrimwoodFramework::Utility {

std::string Guid::NewGuidText()
{
    // One engine for the process; everything runs on the main thread, so it needs no lock.
    static std::mt19937_64 engine { [] {
        std::random_device device;
        std::seed_seq seed { device(), device(), device(), device() };
        return std::mt19937_64(seed);
    }() };
    const std::uint64_t first = engine();
    const std::uint64_t second = engine();
    return GuidText(first, second);
}

std::string Guid::GuidText(std::uint64_t first, std::uint64_t second)
{
    std::array<unsigned char, 16> bytes {};
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(first >> (8 * i));
        bytes[8 + i] = static_cast<unsigned char>(second >> (8 * i));
    }
    // Version 4 (random) and the standard variant bits.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);

    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

} // namespace BrimwoodFramework::Utility
