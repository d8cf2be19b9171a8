#pragma once

// Random identifiers for new records: version 4 GUIDs as text, 32 lowercase hexadecimal digits in groups of
// 8, 4, 4, 4 and 12 joined by hyphens ("3f2b8c1e-9a4d-4e7b-8c2f-1a2b3c4d5e6f"). Main thread only.

#include <string>

namespace BrimwoodFramework::Utility {

class Guid {
public:
    static std::string NewGuidText();
};

} // namespace BrimwoodFramework::Utility
