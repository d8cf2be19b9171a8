#pragma once

// Identifiers for new records: version 4 GUIDs as text, 32 lowercase hexadecimal digits in groups of 8, 4, 4,
// 4 and 12 joined by hyphens ("3f2b8c1e-9a4d-4e7b-8c2f-1a2b3c4d5e6f"). Every part of the system that makes an
// id text makes it here, so all ids have one form. Main thread only.

#include <cstdint>
#include <string>

namespace BrimwoodFramework::Utility {

class Guid {
public:
    // A new random identifier. The generator is seeded once per process from the system's entropy source, so
    // two calls never give the same text in practice; the ids need to be unique, not secret.
    static std::string NewGuidText();

    // The identifier of 128 bits a caller drew itself (two 64-bit draws, each read from its lowest byte up),
    // with the version and variant bits set over them: the same draws always give the same text.
    static std::string GuidText(std::uint64_t first, std::uint64_t second);
};

} // namespace BrimwoodFramework::Utility
