// Links from outside (shared links, notification payloads): the URI reader and the deep-link parser take any
// text without throwing, and what they return keeps the promises of their headers.

#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "common/ui/deeplinking/Uri.h"
#include "fuzz/FuzzSupport.h"

#include <cctype>
#include <cstdlib>

using namespace Common::DeepLinkingUtils;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ZentorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto text = ZentorFuzz::AsText(data, size);
    if (auto uri = Uri::TryCreate(text)) {
        if (uri->OriginalString() != text || uri->Scheme().empty()) std::abort();
        for (char c : uri->Scheme() + uri->Host())
            if (std::isupper(static_cast<unsigned char>(c))) std::abort();
        if (!uri->Query().empty() && uri->Query().front() != '?') std::abort();
        if (!uri->Fragment().empty() && uri->Fragment().front() != '#') std::abort();
        for (auto& segment : uri->Segments())
            if (segment.empty() || segment.find('/') != std::string::npos) std::abort();
        if (auto link = DeepLinkingUrls::ExtractDeepLinkingData(uri)) (void)link;
        if (auto filter = DeepLinkingUrls::TryExtractMatchesFilterInfo(*uri)) (void)filter;
    }
    (void)DeepLinkingUrls::ParseQueryParams(text);
    if (UnescapeDataString(text).size() > text.size()) std::abort();
    // A link the app builds for an identifier reads back as that identifier.
    if (IsGuid(text) && DeepLinkingUrls::IsValidDocumentId(text)) {
        for (auto type : { DeepLinkingUrls::DeepLinkingType::Matches, DeepLinkingUrls::DeepLinkingType::Tickets }) {
            auto link = DeepLinkingUrls::ExtractDeepLinkingData(DeepLinkingUrls::CreateDeepLinkingUrl(type, text));
            if (!link || link->Type() != type || link->Id() != text) std::abort();
        }
    }
    return 0;
}
