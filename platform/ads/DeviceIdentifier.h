#pragma once

// This device's unique identifier, as the ads and consent SDKs see it: 32 lower-case hexadecimal digits,
// the same on every start. It is derived from the machine id by a one-way hash (the machine id itself is
// never handed out); without a machine id a random identifier is made once and kept in the stored settings.
// Tests may fix it.

#include <string>

namespace Platform::Ads {

class DeviceIdentifier {
public:
    static std::string Get();
    // Fixes the identifier (tests); an empty text goes back to the derived one.
    static void Set(std::string identifier);
};

} // namespace Platform::Ads
