/*
 * Maps booleans to integers on the way into PlayerPrefs and back out.
 */
#include "framework/utility/PlayerPrefsExtensions.h"

#include "platform/engine/PlayerPrefs.h"

namespace BrimwoodFramework::Utility::Extensions {

using Platform::Engine::PlayerPrefs;

bool PlayerPrefsExtensions::GetBool(std::string_view key, bool defaultValue)
{
    // The default is passed as 1 or 0 so it goes through the same test.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsExtensions::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

} // namespace BrimwoodFramework::Utility::Extensions
