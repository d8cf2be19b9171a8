#pragma once

// A parsed app link: what it points at, the identifier or filter it carries, and its canonical text. The
// canonical Url is rebuilt from the other fields on WebBaseUrl, never copied from the text that was parsed,
// so a link that arrived on another host or with an alias path word comes out in the one form the app
// shares. Immutable.

#include "common/database/utility/MatchesFilterInfo.h"
#include "common/ui/deeplinking/domain/DeepLinkingType.h"

#include <optional>
#include <string>

namespace Common::DeepLinkingUtils::Domain {

class DeepLinkingData {
public:
    // A link to one match or ticket; Url is the identifier link of that type (empty text, with the builder's
    // error in the log, when the identifier is not usable).
    DeepLinkingData(DeepLinkingType type, std::string id);
    // A link to the filtered events of a day; Url is the filter link (empty text, with the builder's error
    // in the log, when the type is not MatchesFiltering).
    DeepLinkingData(DeepLinkingType type, Common::Database::Utility::MatchesFilterInfo filterInfo);

    DeepLinkingType Type() const { return type; }
    const std::string& Url() const { return url; }
    // The identifier as written in the link; empty for a filter link.
    const std::string& Id() const { return id; }
    // The filter of a filter link; none otherwise.
    const std::optional<Common::Database::Utility::MatchesFilterInfo>& MatchesFilterInfo() const { return filterInfo; }

private:
    DeepLinkingType type;
    std::string url;
    std::string id;
    std::optional<Common::Database::Utility::MatchesFilterInfo> filterInfo;
};

} // namespace Common::DeepLinkingUtils::Domain
