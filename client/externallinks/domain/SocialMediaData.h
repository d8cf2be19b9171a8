#pragma once

// The link records of the external links: a social-media link and a privacy page link (scene data, the
// defaults), and one entry of the remote-config value "SocialMediaRemoteConfig":
//
//   [ { "Platform": "Instagram", "Url": "https://instagram.com/zentor" }, ... ]

#include "client/externallinks/domain/ExternalLinkTypes.h"

#include <string>
#include <string_view>

namespace ClientApp::ExternalLinks::Domain {

class SocialMediaData {
public:
    SocialMediaData() = default;
    SocialMediaData(SocialMediaPlatform platform, std::string url)
        : platform(platform)
        , url(std::move(url))
    {
    }

    SocialMediaPlatform Platform() const { return platform; }
    const std::string& Url() const { return url; }
    // A text that is empty once trimmed is ignored; any other replaces the link, trimmed at both ends.
    void UpdateUrl(std::string_view newUrl);

private:
    SocialMediaPlatform platform { SocialMediaPlatform::Instagram };
    std::string url;
};

class PrivacyTypeData {
public:
    PrivacyTypeData() = default;
    PrivacyTypeData(PrivacyType type, std::string url)
        : type(type)
        , url(std::move(url))
    {
    }

    PrivacyType Type() const { return type; }
    const std::string& Url() const { return url; }

private:
    PrivacyType type { PrivacyType::PrivacyPolicy };
    std::string url;
};

struct SocialMediaRemoteConfig {
    static constexpr std::string_view RemoteConfigKey = "SocialMediaRemoteConfig";

    std::string Platform;
    std::string Url;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Platform", Platform);
        fields("Url", Url);
    }
};

} // namespace ClientApp::ExternalLinks::Domain
