/*
 * Reads three lists of ad unit entries from JSON and gives out filtered copies of them. Load keeps
 * entries without checking them; validity is tested on each accessor call, so one loaded asset can
 * serve different platforms.
 */
#include "framework/services/advertising/AdvertisingDataSo.h"

namespace BrimwoodFramework::Services::Advertising {

using ReleasePlatform::Domain::Platform;

namespace {

template <class Config>
std::vector<Config> ValidFor(const std::vector<Config>& configs, Platform platform)
{
    std::vector<Config> valid;
    // Entries are copied in their original order, so callers may move from or change the result
    // without touching the asset.
    for (const auto& config : configs)
        if (config.IsConfigValid(platform)) valid.push_back(config);
    return valid;
}

template <class Config>
void ReadList(const nlohmann::json& asset, const char* key, std::vector<Config>& list)
{
    auto it = asset.find(key);
    // Returning before the clear keeps the current list when the key is absent or not an array. An
    // empty array does get past this line and empties the list.
    if (it == asset.end() || !it->is_array()) return;
    list.clear();
    for (const auto& entry : *it) {
        Config config;
        config.ReadJson(entry);
        list.push_back(std::move(config));
    }
}

} // namespace

std::vector<AdDataConfig> AdvertisingDataSo::RewardedAdConfigs(Platform platform) const
{
    return ValidFor(rewardedAdConfigs, platform);
}

std::vector<AdDataConfig> AdvertisingDataSo::InterstitialAdConfigs(Platform platform) const
{
    return ValidFor(interstitialAdConfigs, platform);
}

std::vector<BannerAdDataConfig> AdvertisingDataSo::BannerAdConfigs(Platform platform) const
{
    return ValidFor(bannerAdConfigs, platform);
}

void AdvertisingDataSo::Load(const nlohmann::json& asset)
{
    if (!asset.is_object()) return;
    ReadList(asset, "rewardedAdConfigs", rewardedAdConfigs);
    ReadList(asset, "interstitialAdConfigs", interstitialAdConfigs);
    ReadList(asset, "bannerAdConfigs", bannerAdConfigs);
}

} // namespace BrimwoodFramework::Services::Advertising
