/*
 * Turns the caller's typed audience and plain URL list into the stored shapes: a name, and one
 * payload record per URL.
 */
#include "common/database/domain/Notification.h"

namespace Common::Database::Domain {

Notification::Notification(OptionalText id, DateTime universalDateTime, OptionalText title, OptionalText message,
    Dtos::NotificationAudience audience, std::optional<std::vector<OptionalText>> payloadUrls,
    std::optional<MetadataMap> metadata)
    : Id(std::move(id))
    , UniversalDateTime(universalDateTime)
    , Title(std::move(title))
    , Message(std::move(message))
    , Audience(Dtos::EnumName(audience))
    , Metadata(std::move(metadata))
{
    if (!payloadUrls) return;
    Payloads.reserve(payloadUrls->size());
    // The list is the constructor's own by-value copy, so its texts can be moved out.
    for (auto& url : *payloadUrls) Payloads.push_back(NotificationPayload { std::move(url) });
}

} // namespace Common::Database::Domain
