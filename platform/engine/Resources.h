#pragma once

// The app's built-in configuration assets: JSON files under the data folder, loaded by path without the
// extension ("UpdatedSo/PlatformDataSo" reads data/UpdatedSo/PlatformDataSo.json). Tests can put assets in
// memory in place of files. Main thread only.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

class Resources {
public:
    // The asset at `path`, or nothing when there is none or it is not valid JSON (logged).
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // Root folder of the assets; defaults to $ZENTOR_DATA or the project's data folder.
    static void SetRoot(std::string root);
    static const std::string& Root();
    // An in-memory asset that takes the place of a file with that path (tests).
    static void Provide(std::string path, nlohmann::json asset);
    static void Forget(std::string_view path);
    static void ClearProvided();
};

} // namespace Platform::Engine
