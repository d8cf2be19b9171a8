/*
 * Copies a notification and converts it to and from its stored form, turning absent stored texts
 * into empty ones and the time from UTC to local and back.
 */
#include "admin/controller/dtos/NotificationAdminDto.h"

namespace AdminApp::Controller::Dtos {

namespace Domain = Common::Database::Domain;

// Inside the initialisers urlPayloads and metadata mean the optional parameters, not the members,
// so each is tested for presence before its contents are moved out.
NotificationAdminDto::NotificationAdminDto(std::string id, NotificationAudience audience, std::string title,
    DateTime localDateTime, std::string message, std::optional<std::vector<std::string>> urlPayloads,
    std::optional<MetadataMap> metadata)
    : id(std::move(id))
    , localDateTime(localDateTime)
    , title(std::move(title))
    , message(std::move(message))
    , audience(audience)
    , urlPayloads(urlPayloads ? std::move(*urlPayloads) : std::vector<std::string> {})
    , metadata(metadata ? std::move(*metadata) : MetadataMap {})
{
}

NotificationAdminDtoRef NotificationAdminDto::Clone() const
{
    return std::make_shared<NotificationAdminDto>(id, audience, title, localDateTime, message, urlPayloads, metadata);
}

NotificationAdminDtoRef NotificationAdminDto::FromDb(const Domain::Notification& notification)
{
    std::vector<std::string> urls;
    urls.reserve(notification.Payloads.size());
    // A payload without text still takes its place as an empty string, so count and order match
    // the stored list.
    for (const auto& payload : notification.Payloads) urls.push_back(payload.Payload.value_or(""));
    return std::make_shared<NotificationAdminDto>(notification.Id.value_or(""),
        Common::Dtos::ParseStoredName<NotificationAudience>(notification.Audience), notification.Title.value_or(""),
        notification.UniversalDateTime.ToLocalTime(), notification.Message.value_or(""), std::move(urls),
        notification.Metadata);
}

Domain::Notification NotificationAdminDto::ToDb() const
{
    std::vector<Domain::OptionalText> urls(urlPayloads.begin(), urlPayloads.end());
    // The audience is passed as the enumeration value, whereas FromDb parses it from a name.
    return Domain::Notification(
        id, localDateTime.ToUniversalTime(), title, message, audience, std::move(urls), metadata);
}

} // namespace AdminApp::Controller::Dtos
