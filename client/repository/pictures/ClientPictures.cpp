/*
 * Builds the picture tables for sports, regions and countries, each pairing a key with a sprite.
 * Sports and regions come from fixed program data, while countries merge the system's ISO code
 * list with the flag files found on disk. Either country source may be missing: the table is then
 * built from the other.
 */
#include "client/repository/pictures/ClientPictures.h"

#include "common/database/utility/RegionsData.h"
#include "framework/utility/EnumText.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace ClientApp::Repository::Pictures {

using Common::Dtos::SportType;

std::vector<Common::Dtos::SportTypeIcon> ClientPictures::SportIcons()
{
    std::vector<Common::Dtos::SportTypeIcon> icons;
    // The enum value's name doubles as the sprite name, so renaming a value requires renaming its
    // picture.
    for (SportType type : BrimwoodFramework::Utility::EnumValues<SportType>())
        icons.emplace_back(type, Platform::UI::Sprites::Get(BrimwoodFramework::Utility::EnumToString(type)));
    return icons;
}

std::vector<NamedPicture> ClientPictures::RegionImages()
{
    std::vector<NamedPicture> images;
    for (auto& region : Common::Database::Utility::RegionsData::Regions()) images.emplace_back(region, region);
    return images;
}

std::vector<std::string> ClientPictures::IsoCountryCodes(const std::string& isoCodesFile)
{
    std::vector<std::string> codes;
    auto text = Platform::Engine::ReadFile(isoCodesFile);
    if (!text) {
        Platform::Engine::Log::Warning("ClientPictures: no country list at " + isoCodesFile);
        return codes;
    }
    // With exceptions turned off, malformed text yields a discarded value that is not an object,
    // so it ends in the same warning as a missing array.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    auto list = json.is_object() ? json.find("3166-1") : json.end();
    if (list == json.end() || !list->is_array()) {
        Platform::Engine::Log::Warning(
            "ClientPictures: the country list at " + isoCodesFile + " has no \"3166-1\" array");
        return codes;
    }
    for (auto& entry : *list) {
        auto code = entry.is_object() ? entry.find("alpha_2") : entry.end();
        // Malformed entries are skipped singly, keeping the rest of the list.
        if (code == entry.end() || !code->is_string()) continue;
        std::string lower = code->get<std::string>();
        std::transform(
            lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        codes.push_back(std::move(lower));
    }
    return codes;
}

std::vector<NamedPicture> ClientPictures::CountryImages()
{
    // The set merges codes found in both sources and leaves the table in alphabetical order.
    std::set<std::string> codes;
    for (auto& code : IsoCountryCodes()) codes.insert(code);
    // Flags of codes outside the list (such as "eu" or "xk") are kept too, so a competition carrying one
    // still shows it.
    std::error_code error;
    auto folder = std::filesystem::path(Platform::UI::Sprites::Folder()) / FlagsFolder;
    // The error_code forms keep a missing or unreadable folder from throwing; the loop just ends.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        auto path = it->path();
        auto stem = path.stem().string();
        // The length is tested before the characters are indexed. "gb.svg" passes, while
        // "gb-eng.svg" has a six-character stem and is ignored.
        if (path.extension() == ".svg" && stem.size() == 2 && std::islower(static_cast<unsigned char>(stem[0])) &&
            std::islower(static_cast<unsigned char>(stem[1])))
            codes.insert(stem);
    }
    std::vector<NamedPicture> images;
    images.reserve(codes.size());
    // Code "gb" becomes the picture "flags/gb", with the badge as fallback.
    for (auto& code : codes)
        images.emplace_back(code, std::string(FlagsFolder) + "/" + code, NamedPicture::WhenMissing::CodeBadge);
    return images;
}

} // namespace ClientApp::Repository::Pictures
