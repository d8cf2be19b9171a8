/*
 * Answers link lookups from tables that are filled in two stages. Awake loads defaults from the
 * settings asset into tables that are still empty, and each remote-config fetch signalled while
 * the manager is enabled may then replace social-media links. The remote step changes existing
 * entries and adds none, so it depends on the tables having been filled before. Lookups return an
 * empty string when nothing matches.
 */
#include "client/externallinks/ExternalLinksManager.h"

#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "common/ui/deeplinking/Uri.h"
#include "framework/services/firebase/RemoteConfigManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace ClientApp::ExternalLinks {

using BrimwoodFramework::Services::FirebaseSDK::RemoteConfigManager;
using BrimwoodFramework::Utility::TryParseEnum;
using Domain::PrivacyType;
using Domain::SocialMediaPlatform;
using Platform::Engine::Log;

namespace {

// Whether the system's URL opener takes the link (the rule every opened URL meets).
bool OpenerTakes(const std::string& url)
{
    // Text that does not parse as a URI counts as refused.
    auto uri = Common::DeepLinkingUtils::Uri::TryCreate(url);
    return uri && Common::DeepLinkingUtils::DeepLinkingUrls::IsSchemeAllowedOutside(uri->Scheme());
}

// A missing member or one that is not a string reads as empty, so a malformed settings entry does
// not throw here.
std::string Text(const nlohmann::json& object, const char* name)
{
    auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

void ExternalLinksManager::Awake()
{
    Singleton::Awake();
    // A second manager that is not the singleton's instance stops here and loads no defaults.
    if (instance.Get() != this) return;
    LoadDefaults();
}

void ExternalLinksManager::LoadDefaults()
{
    auto asset = Platform::Engine::Resources::LoadJson(SettingsAsset);
    if (!asset || !asset->is_object()) return;
    // Each table is tested on its own and is never merged: one entry set in the scene keeps all
    // the asset's entries for that table out. Asset entries whose platform or type name does not
    // parse are dropped, while one without a url is still added.
    if (supportEmail.empty()) supportEmail = Text(*asset, "supportEmail");
    if (socialMediaData.empty())
        for (const auto& entry : asset->value("socialMedia", nlohmann::json::array()))
            if (auto platform = TryParseEnum<SocialMediaPlatform>(Text(entry, "platform")))
                socialMediaData.emplace_back(*platform, Text(entry, "url"));
    if (privacyData.empty())
        for (const auto& entry : asset->value("privacy", nlohmann::json::array()))
            if (auto type = TryParseEnum<PrivacyType>(Text(entry, "type")))
                privacyData.emplace_back(*type, Text(entry, "url"));
}

void ExternalLinksManager::OnEnable()
{
    // The handler captures this, so the connection is kept for OnDisable to cut.
    remoteConfigFetched = RemoteConfigManager::OnRemoteConfigFetched().Connect([this] { UpdateSocialMediaLinks(); });
}

void ExternalLinksManager::OnDisable() { remoteConfigFetched.Disconnect(); }

std::string ExternalLinksManager::UrlBySocialMedia(SocialMediaPlatform platform) const
{
    for (const auto& entry : socialMediaData)
        if (entry.Platform() == platform) return entry.Url();
    return {};
}

std::string ExternalLinksManager::UrlByPrivacyType(PrivacyType type) const
{
    for (const auto& entry : privacyData)
        if (entry.Type() == type) return entry.Url();
    return {};
}

std::string ExternalLinksManager::RateUsUrl() const
{
    using BrimwoodFramework::ReleasePlatform::DataSo::PlatformDataSo;
    // Data set on the manager wins over the built-in asset. The out_of_range caught below becomes
    // an empty link, so callers have one case to handle.
    const PlatformDataSo* data = platformData ? platformData : PlatformDataSo::Instance();
    if (!data) return {};
    try {
        return data->RateUsLink();
    } catch (const std::out_of_range&) {
        return {};
    }
}

void ExternalLinksManager::UpdateSocialMediaLinks()
{
    if (!RemoteConfigManager::HasInstance()) return;
    auto entries = RemoteConfigManager::Instance()->GetValueFromJson<std::vector<Domain::SocialMediaRemoteConfig>>(
        Domain::SocialMediaRemoteConfig::RemoteConfigKey);
    if (!entries || entries->empty()) return;
    for (const auto& entry : *entries) {
        auto platform = TryParseEnum<SocialMediaPlatform>(entry.Platform);
        if (!platform) {
            Log::Warning("Unknown platform in remote config: '" + entry.Platform + "'");
            continue;
        }
        auto local = std::find_if(socialMediaData.begin(), socialMediaData.end(),
            [&](const Domain::SocialMediaData& data) { return data.Platform() == *platform; });
        if (local == socialMediaData.end()) continue;
        // The new link is tried on a copy, so that the trimming and blank rules of UpdateUrl apply
        // before the scheme is judged. A blank link leaves the copy equal to the local one, and
        // the comparison below then skips it without a warning.
        Domain::SocialMediaData candidate(*platform, local->Url());
        candidate.UpdateUrl(entry.Url);
        if (candidate.Url() == local->Url()) continue;
        if (!OpenerTakes(candidate.Url())) {
            Log::Warning("Remote config link for " + BrimwoodFramework::Utility::EnumToString(*platform) +
                " ignored: its scheme is not one the app opens.");
            continue;
        }
        // UpdateUrl trims the raw text again and so stores exactly the link that was checked on
        // the copy.
        local->UpdateUrl(entry.Url);
    }
    Log::Info("SocialMedia Remote Config updated!");
}

} // namespace ClientApp::ExternalLinks
