#pragma once

// What the fuzzing programs share: a quiet log (a reader that logs every refused input would drown the
// fuzzer's own output) and a private scratch folder for the readers that only take files.

#include "platform/engine/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace ZentorFuzz {

inline void QuietLog() { Platform::Engine::Log::SetConsoleEnabled(false); }

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

// A folder of this process under the temporary folder, made on first use and removed at exit.
inline const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zentor-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        static std::string made = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return pattern;
    }();
    return folder;
}

// Writes the input to a file in the scratch folder and returns its path.
inline std::string WriteScratch(const std::string& name, std::string_view bytes)
{
    std::string path = ScratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
    return path;
}

} // namespace ZentorFuzz
