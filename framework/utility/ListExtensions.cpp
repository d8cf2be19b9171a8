/*
 * Builds the shared Mersenne Twister on first use, seeding it from one random_device draw.
 */
#include "framework/utility/ListExtensions.h"

namespace BrimwoodFramework::Utility::Extensions {

std::mt19937& ListExtensions::RandomEngine()
{
    static std::mt19937 engine { std::random_device {}() };
    return engine;
}

} // namespace BrimwoodFramework::Utility::Extensions
