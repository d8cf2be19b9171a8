/*
 * Completes payload URLs and builds their labels from the way the URI helper and the deep-linking
 * code read them. GetDisplayUrl tries an app link first, then the host, then the host of the text
 * with a scheme put in front, and falls back to the text itself.
 */
#include "common/ui/pushnotifications/local/PayloadUrlText.h"

#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/TextCompare.h"

#include <algorithm>

namespace Common::PushNotifications::Local {

using Common::DeepLinkingUtils::DeepLinkingUrls;
using Common::DeepLinkingUtils::Uri;

namespace {

std::string_view WithoutLeadingSlashes(std::string_view text)
{
    while (text.starts_with('/')) text.remove_prefix(1);
    return text;
}

// Maps character by character, so the length is kept and FromPathWord can use a position found in
// the lowered copy on the original text.
std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), BrimwoodFramework::Utility::AsciiLower);
    return out;
}

std::string HostLabel(const Uri& uri, std::string_view original)
{
    std::string_view host = uri.Host();
    if (host.empty()) return std::string(original);
    if (host.starts_with("www.")) host.remove_prefix(4);
    return std::string(host);
}

// The path and query of a filter link from the first occurrence of its path word (ignoring case) onwards.
std::string FromPathWord(const Uri& uri, std::string_view word)
{
    std::string pathAndQuery = uri.PathAndQuery();
    auto at = Lower(pathAndQuery).find(Lower(word));
    // The cut is made in the text as written: for the word "events", "/x/Events/filters" gives
    // "Events/filters".
    return at == std::string::npos ? pathAndQuery : pathAndQuery.substr(at);
}

} // namespace

std::string EnsureUrlHasScheme(std::string_view text)
{
    if (auto uri = Uri::TryCreate(text); uri && !uri->Scheme().empty()) return std::string(text);
    // Without the stripping, "//site.com" would end up with four slashes after the scheme.
    return "https://" + std::string(WithoutLeadingSlashes(text));
}

std::string GetDisplayUrl(std::string_view url)
{
    if (auto uri = Uri::TryCreate(url)) {
        if (auto data = DeepLinkingUrls::ExtractDeepLinkingData(uri)) {
            std::string_view word = DeepLinkingUrls::SwitchPathByType(data->Type());
            if (!data->Id().empty()) return std::string(word) + "/" + data->Id();
            return FromPathWord(*uri, word);
        }
        return HostLabel(*uri, url);
    }
    if (auto completed = Uri::TryCreate("https://" + std::string(WithoutLeadingSlashes(url))))
        return HostLabel(*completed, url);
    return std::string(url);
}

} // namespace Common::PushNotifications::Local
