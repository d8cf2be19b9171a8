#include "framework/utility/Guid.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace BrimwoodFramework::Utility {

std::string Guid::NewGuidText()
{
    // Seeded once from the system's entropy; the identifiers need to be unique, not secret.
    static std::mt19937_64 generator { std::random_device {}() ^ (std::uint64_t(std::random_device {}()) << 32) };
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL; // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL; // RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(high >> 32), unsigned((high >> 16) & 0xFFFF),
        unsigned(high & 0xFFFF), unsigned(low >> 48), (unsigned long long)(low & 0xFFFFFFFFFFFFULL));
    return text;
}

} // namespace BrimwoodFramework::Utility
