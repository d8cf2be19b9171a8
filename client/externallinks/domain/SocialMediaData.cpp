/*
 * Replaces a stored link with a new one trimmed of surrounding white space.
 */
#include "client/externallinks/domain/SocialMediaData.h"

namespace ClientApp::ExternalLinks::Domain {

void SocialMediaData::UpdateUrl(std::string_view newUrl)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!newUrl.empty() && blank(newUrl.front())) newUrl.remove_prefix(1);
    while (!newUrl.empty() && blank(newUrl.back())) newUrl.remove_suffix(1);
    // A link of nothing but white space, such as " \n", is trimmed to empty and leaves the old one
    // standing.
    if (newUrl.empty()) return;
    url = std::string(newUrl);
}

} // namespace ClientApp::ExternalLinks::Domain
