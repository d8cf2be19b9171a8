/*
 * Reads ad unit descriptions from JSON and picks the unit id for a platform. The validity test and
 * the id lookup both go through FindPlacement, so they cannot disagree about which placement
 * counts. Ids are stored as read and trimmed only when looked up.
 */
#include "framework/services/advertising/AdDataConfig.h"

#include <algorithm>
#include <cctype>

namespace BrimwoodFramework::Services::Advertising {

using ReleasePlatform::Domain::Platform;

namespace {

std::string Trim(const std::string& text)
{
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at begin, so an all-blank text gives begin == end and an empty
    // result; " ab " gives "ab".
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

template <class E>
void ReadEnum(const nlohmann::json& json, const char* key, E& value)
{
    if (auto it = json.find(key); it != json.end() && it->is_string())
        value = Utility::ParseEnum<E>(it->get<std::string>());
}

} // namespace

const AdDataPlacement* AdDataConfig::FindPlacement(Platform platform) const
{
    auto it = std::find_if(adPlacements.begin(), adPlacements.end(), [platform](const AdDataPlacement& placement) {
        return placement.platform == platform && !Trim(placement.adId).empty();
    });
    // The pointer refers into adPlacements and is valid only until that vector changes.
    return it == adPlacements.end() ? nullptr : &*it;
}

bool AdDataConfig::IsConfigValid(Platform platform) const { return FindPlacement(platform) != nullptr; }

std::string AdDataConfig::GetAdId(Platform platform) const
{
    const AdDataPlacement* placement = FindPlacement(platform);
    return placement ? Trim(placement->adId) : std::string();
}

void AdDataConfig::ReadJson(const nlohmann::json& json)
{
    if (!json.is_object()) return;
    ReadEnum(json, "ecpm", ecpm);
    if (auto it = json.find("adPlacements"); it != json.end() && it->is_array()) {
        // An array in the JSON replaces the former list instead of adding to it, so an empty array
        // leaves no placements.
        adPlacements.clear();
        for (const auto& entry : *it) {
            if (!entry.is_object()) continue;
            AdDataPlacement placement;
            ReadEnum(entry, "platform", placement.platform);
            if (auto id = entry.find("adId"); id != entry.end() && id->is_string())
                placement.adId = id->get<std::string>();
            adPlacements.push_back(std::move(placement));
        }
    }
}

void BannerAdDataConfig::ReadJson(const nlohmann::json& json)
{
    // ReadJson is not virtual: called through an AdDataConfig reference, it would leave the two
    // banner fields unread.
    AdDataConfig::ReadJson(json);
    if (!json.is_object()) return;
    if (auto it = json.find("adaptive"); it != json.end() && it->is_boolean()) adaptive = it->get<bool>();
    ReadEnum(json, "adPosition", adPosition);
}

} // namespace BrimwoodFramework::Services::Advertising
