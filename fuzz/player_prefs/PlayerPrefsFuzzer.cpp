// The settings file as found on a device: any bytes load (or are reported as damage) without crashing, and
// what loads survives a save and a second load unchanged.

#include "fuzz/FuzzSupport.h"
#include "platform/engine/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

using Platform::Engine::PlayerPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ZentorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string path = ZentorFuzz::WriteScratch("prefs.json", ZentorFuzz::AsText(data, size));
    PlayerPrefs::Open(path);
    // The keys of the file, when it is an object of entries; a few fixed ones otherwise.
    std::vector<std::string> keys { "", "key", "a" };
    auto parsed = nlohmann::json::parse(ZentorFuzz::AsText(data, size), nullptr, false);
    if (parsed.is_object())
        for (auto& [key, entry] : parsed.items()) keys.push_back(key);
    struct Read {
        bool has;
        int i;
        float f;
        std::string s;
    };
    std::vector<Read> before;
    for (auto& key : keys) {
        Read read { PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, -7), PlayerPrefs::GetFloat(key, -7.5f),
            PlayerPrefs::GetString(key, "none") };
        if (!std::isfinite(read.f)) std::abort();
        before.push_back(std::move(read));
    }
    PlayerPrefs::Save();
    PlayerPrefs::Open(path);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        auto& key = keys[k];
        auto& read = before[k];
        if (PlayerPrefs::HasKey(key) != read.has || PlayerPrefs::GetInt(key, -7) != read.i ||
            PlayerPrefs::GetFloat(key, -7.5f) != read.f || PlayerPrefs::GetString(key, "none") != read.s)
            std::abort();
    }
    PlayerPrefs::Open("");
    return 0;
}
