/*
 * Converts the caller's audience enums to names once, at construction, so the getters only read.
 */
#include "common/database/utility/NotificationsFilterInfo.h"

namespace Common::Database::Utility {

NotificationsFilterInfo::NotificationsFilterInfo(
    std::int32_t count, std::optional<std::vector<Dtos::NotificationAudience>> audiences)
    : count(count)
{
    if (!audiences) return;
    // The parameter hides the member of the same name, so only this-> reaches the member.
    this->audiences.emplace();
    this->audiences->reserve(audiences->size());
    for (auto audience : *audiences) this->audiences->push_back(Dtos::EnumName(audience));
}

} // namespace Common::Database::Utility
