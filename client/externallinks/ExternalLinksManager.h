#pragma once

// The client's link tables: the social-media links, the privacy pages, the store's rating page and the
// support e-mail address. The social-media links follow the remote-config value "SocialMediaRemoteConfig"
// while the manager is enabled: each entry naming a known platform (any letter case) replaces the link of the
// first local entry of that platform; an entry with an empty link, or a link whose scheme the system's URL
// opener would refuse (only http, https, mailto and the app's own scheme go out), leaves the local link; an
// unknown platform is logged as a warning; entries never add platforms.
//
// Defaults come from the settings asset "Settings/ExternalLinks" (data/Settings/ExternalLinks.json) for every
// table the scene leaves empty:
//   { "supportEmail": "...", "socialMedia": [ { "platform": "Instagram", "url": "..." } ],
//     "privacy": [ { "type": "PrivacyPolicy", "url": "..." } ] }

#include "client/externallinks/domain/SocialMediaData.h"
#include "framework/release_platform/PlatformDataSo.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/Event.h"

#include <string>
#include <vector>

namespace ClientApp::ExternalLinks {

class ExternalLinksManager : public BrimwoodFramework::Utility::Singleton::Singleton<ExternalLinksManager> {
public:
    static constexpr std::string_view SettingsAsset = "Settings/ExternalLinks";

    // Scene data ---------------------------------------------------------------------------------------------
    std::vector<Domain::SocialMediaData> socialMediaData;
    std::vector<Domain::PrivacyTypeData> privacyData;
    // The store platform's data; the built-in asset when unset.
    BrimwoodFramework::ReleasePlatform::DataSo::PlatformDataSo* platformData { nullptr };
    // Where support mail goes.
    std::string supportEmail;

    // The link of the first entry of that platform or type; empty when there is none.
    std::string UrlBySocialMedia(Domain::SocialMediaPlatform platform) const;
    std::string UrlByPrivacyType(Domain::PrivacyType type) const;
    // The store's rating page of this build's platform; empty when the platform data is missing.
    std::string RateUsUrl() const;
    const std::string& SupportEmail() const { return supportEmail; }

    // Reads the remote-config value (see the class comment).
    void UpdateSocialMediaLinks();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadDefaults();

    Platform::Engine::Connection remoteConfigFetched;
};

} // namespace ClientApp::ExternalLinks
