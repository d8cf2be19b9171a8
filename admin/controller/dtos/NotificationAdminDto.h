#pragma once

// A push and in-app notification as the admin app composes, lists and sends it. Every field can be set. It
// has no equality of its own: two handles are the same notification when they point at the same object.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/Notification.h"

#include <map>

namespace AdminApp::Controller::Dtos {

class NotificationAdminDto {
public:
    // Free key-value pairs; the automatic per-sport notifications keep their counters here.
    using MetadataMap = Common::Database::Domain::Notification::MetadataMap;

    // Copies the URL list and the map; absent ones give empty ones.
    NotificationAdminDto(std::string id, NotificationAudience audience, std::string title, DateTime localDateTime,
        std::string message, std::optional<std::vector<std::string>> urlPayloads, std::optional<MetadataMap> metadata);

    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    // When it was sent or is dated, local time.
    const DateTime& LocalDateTime() const { return localDateTime; }
    void SetLocalDateTime(DateTime value) { localDateTime = value; }
    const std::string& Title() const { return title; }
    void SetTitle(std::string value) { title = std::move(value); }
    const std::string& Message() const { return message; }
    void SetMessage(std::string value) { message = std::move(value); }
    NotificationAudience Audience() const { return audience; }
    void SetAudience(NotificationAudience value) { audience = value; }
    // Deep links and links carried with it, in order.
    const std::vector<std::string>& UrlPayloads() const { return urlPayloads; }
    void SetUrlPayloads(std::vector<std::string> value) { urlPayloads = std::move(value); }
    const MetadataMap& Metadata() const { return metadata; }
    MetadataMap& Metadata() { return metadata; }
    void SetMetadata(MetadataMap value) { metadata = std::move(value); }

    // Same values, with copies of the URL list and the map.
    NotificationAdminDtoRef Clone() const;

    // An audience that names no value reads as General; no stored metadata gives an empty map.
    static NotificationAdminDtoRef FromDb(const Common::Database::Domain::Notification& notification);
    // One payload per URL, in order; the time written as UTC.
    Common::Database::Domain::Notification ToDb() const;

private:
    std::string id;
    DateTime localDateTime;
    std::string title;
    std::string message;
    NotificationAudience audience { NotificationAudience::General };
    std::vector<std::string> urlPayloads;
    MetadataMap metadata;
};

} // namespace AdminApp::Controller::Dtos
