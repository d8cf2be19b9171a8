#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>

namespace Platform::Engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    // The file at `path` could not be read when it was opened: the next Save keeps it aside before writing
    // a new one, so the keys in it can still be recovered by hand.
    bool fileDamaged { false };
};

Store& store()
{
    static Store instance;
    return instance;
}

// A stored number the kind cannot hold is damage of that entry: it is skipped rather than wrapped around or
// turned into infinity (which SetFloat refuses and the next Save could not write).
std::optional<int> intValue(const nlohmann::json& number)
{
    if (number.is_number_unsigned()) {
        auto value = number.get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return int(value);
    }
    auto value = number.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(value);
}

std::optional<float> floatValue(const nlohmann::json& number)
{
    auto value = number.get<double>();
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max()))) return std::nullopt;
    return float(value);
}

// Renames the damaged settings file to "<path>.damaged" (replacing an older damaged copy). Returns false, with
// the error logged, when the file is still there and could not be moved: writing over it would lose it.
bool KeepDamagedFileAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec == std::errc::no_such_file_or_directory) return true;
    if (ec) {
        Log::Error("PlayerPrefs: saving failed: the damaged settings file " + path + " could not be kept as " + aside +
            ": " + ec.message());
        return false;
    }
    Log::Warning("PlayerPrefs: the damaged settings file was kept as " + aside);
    return true;
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { store().values.insert_or_assign(std::string(key), value); }
void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    // JSON has no NaN or infinity: such a value would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: " + std::string(key) + " was not set: the value is not a finite number");
        return;
    }
    store().values.insert_or_assign(std::string(key), value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    store().values.insert_or_assign(std::string(key), std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) { return store().values.find(key) != store().values.end(); }

void PlayerPrefs::DeleteKey(std::string_view key)
{
    auto& values = store().values;
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void PlayerPrefs::DeleteAll() { store().values.clear(); }

void PlayerPrefs::Save()
{
    auto& s = store();
    if (s.path.empty()) return;
    if (s.fileDamaged && !KeepDamagedFileAside(s.path)) return;
    s.fileDamaged = false;
    nlohmann::json root = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        std::visit(
            [&](auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>)
                    root[key] = { { "int", v } };
                else if constexpr (std::is_same_v<V, float>)
                    root[key] = { { "float", v } };
                else
                    root[key] = { { "string", v } };
            },
            value);
    }
    if (auto error = WriteFileAtomic(s.path, root.dump(2))) Log::Error("PlayerPrefs: saving failed: " + *error);
}

void PlayerPrefs::Open(std::string filePath)
{
    auto& s = store();
    s.path = std::move(filePath);
    s.values.clear();
    s.fileDamaged = false;
    if (s.path.empty()) return;
    auto text = ReadFile(s.path);
    if (!text) return;
    try {
        auto root = nlohmann::json::parse(*text);
        if (!root.is_object()) throw std::runtime_error("the top level is not an object");
        // An entry of the wrong shape is skipped on its own; the others still load.
        for (auto& [key, entry] : root.items()) {
            if (!entry.is_object()) continue;
            if (auto i = entry.find("int"); i != entry.end() && i->is_number_integer()) {
                if (auto value = intValue(*i)) s.values[key] = *value;
            } else if (auto f = entry.find("float"); f != entry.end() && f->is_number()) {
                if (auto value = floatValue(*f)) s.values[key] = *value;
            } else if (auto t = entry.find("string"); t != entry.end() && t->is_string())
                s.values[key] = t->get<std::string>();
        }
    } catch (const std::exception& e) {
        s.values.clear();
        s.fileDamaged = true;
        Log::Error("PlayerPrefs: the settings file " + s.path + " is damaged and was not loaded: " + e.what());
    }
}

const std::string& PlayerPrefs::FilePath() { return store().path; }

} // namespace Platform::Engine
