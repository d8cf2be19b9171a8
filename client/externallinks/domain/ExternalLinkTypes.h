#pragma once

// The kinds of the client's ways out of the app: the social-media platforms it links to, its two privacy
// pages and the two kinds of support e-mail.

#include "framework/utility/EnumText.h"

namespace ClientApp::ExternalLinks::Domain {

enum class SocialMediaPlatform { Instagram, TwitterX, TikTok, Facebook, Telegram, YouTube };
enum class PrivacyType { PrivacyPolicy, TermsAndConditions };
enum class EmailComposerType { Contact, BugReport };

} // namespace ClientApp::ExternalLinks::Domain

template <>
struct BrimwoodFramework::Utility::EnumNames<ClientApp::ExternalLinks::Domain::SocialMediaPlatform> {
    static constexpr std::array<std::string_view, 6> Names { "Instagram", "TwitterX", "TikTok", "Facebook", "Telegram",
        "YouTube" };
};
template <>
struct BrimwoodFramework::Utility::EnumNames<ClientApp::ExternalLinks::Domain::PrivacyType> {
    static constexpr std::array<std::string_view, 2> Names { "PrivacyPolicy", "TermsAndConditions" };
};
template <>
struct BrimwoodFramework::Utility::EnumNames<ClientApp::ExternalLinks::Domain::EmailComposerType> {
    static constexpr std::array<std::string_view, 2> Names { "Contact", "BugReport" };
};
