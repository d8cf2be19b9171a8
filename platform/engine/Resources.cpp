/*
 * Looks up JSON assets, first among those registered in memory and then as files under a root
 * folder. Both the root and the registered assets sit in one store, created on first use and kept
 * for the life of the process.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"

#include <cstdlib>
#include <map>

#ifndef ZENTOR_DATA_DIR
#define ZENTOR_DATA_DIR "data"
#endif

namespace Platform::Engine {

namespace {

struct Store {
    std::string root;
    std::map<std::string, nlohmann::json, std::less<>> provided;
};

Store& store()
{
    static Store instance = [] {
        Store s;
        const char* env = std::getenv("ZENTOR_DATA");
        // An environment variable that is set but empty counts as unset.
        s.root = env && *env ? env : ZENTOR_DATA_DIR;
        return s;
    }();
    return instance;
}

} // namespace

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path)
{
    auto& s = store();
    // Provided assets win over files, and the caller gets a copy, so changing the result leaves
    // the stored asset as it was.
    if (auto it = s.provided.find(path); it != s.provided.end()) return it->second;
    // Matches ".." anywhere in the path, even inside a name such as "a..b"; nothing is logged.
    if (path.find("..") != std::string_view::npos) return std::nullopt;
    std::string file = s.root + "/" + std::string(path) + ".json";
    auto text = ReadFile(file);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        Log::Error("Resources: " + file + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

void Resources::SetRoot(std::string root) { store().root = std::move(root); }
const std::string& Resources::Root() { return store().root; }
void Resources::Provide(std::string path, nlohmann::json asset)
{
    store().provided[std::move(path)] = std::move(asset);
}
void Resources::Forget(std::string_view path)
{
    auto& provided = store().provided;
    if (auto it = provided.find(path); it != provided.end()) provided.erase(it);
}
void Resources::ClearProvided() { store().provided.clear(); }

} // namespace Platform::Engine
