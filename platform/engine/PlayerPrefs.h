#pragma once

// Stored key-value settings of the device: integers, reals and texts under text keys. Values live in memory
// and are written to "<persistent data folder>/prefs.json" by Save (and when the app quits), whole or not at
// all. A key holds one value of one kind; setting another kind replaces it. Main thread only.

#include <string>
#include <string_view>

namespace Platform::Engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the settings file; a failure is logged and the values stay in memory. When the file was damaged at
    // Open, it is first renamed to "<path>.damaged" (logged, replacing an older damaged copy) so its keys can
    // be recovered; if that rename fails nothing is written.
    static void Save();

    // Where the settings live. Loading reads the file if there is one; a file that is not JSON, or whose top
    // level is not an object, is damaged: it is logged, nothing of it is loaded and it stays untouched on disk
    // until the next Save moves it aside. An empty path keeps the settings in memory only (tests).
    static void Open(std::string filePath);
    static const std::string& FilePath();
};

} // namespace Platform::Engine
