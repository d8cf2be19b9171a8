#include "common/ui/deeplinking/domain/DeepLinkingData.h"

#include "common/ui/deeplinking/DeepLinkingUrls.h"

namespace Common::DeepLinkingUtils::Domain {

DeepLinkingData::DeepLinkingData(DeepLinkingType type, std::string id)
    : type(type)
    , url(DeepLinkingUrls::CreateDeepLinkingUrl(type, std::string_view(id)))
    , id(std::move(id))
{
}

DeepLinkingData::DeepLinkingData(DeepLinkingType type, Common::Database::Utility::MatchesFilterInfo filterInfo)
    : type(type)
    , url(DeepLinkingUrls::CreateDeepLinkingUrl(type, std::optional(filterInfo)))
    , filterInfo(std::move(filterInfo))
{
}

} // namespace Common::DeepLinkingUtils::Domain
