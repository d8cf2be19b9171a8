#pragma once

// A notification as the inbox shows it. Built from a stored notification or, by the push intake, through
// the constructor. IsSeen is the one field that changes (SetAsSeen).

#include "common/database/domain/Notification.h"
#include "framework/utility/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace ClientApp::Repository::Dtos {

class NotificationClientDto {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // The links are copied.
    NotificationClientDto(std::string id, bool isSeen, std::string title, DateTime localDateTime, std::string message,
        std::vector<std::string> urlPayloads)
        : id(std::move(id))
        , localDateTime(localDateTime)
        , title(std::move(title))
        , message(std::move(message))
        , isSeen(isSeen)
        , urlPayloads(std::move(urlPayloads))
    {
    }

    // --- Conversion ---
    // Local time, texts copied (absent ones empty), not seen, the payload texts in order with duplicates
    // kept (an absent payload text gives an empty link).
    static NotificationClientDto FromDb(const Common::Database::Domain::Notification& notification);

    // --- Fields ---
    const std::string& Id() const { return id; }
    const DateTime& LocalDateTime() const { return localDateTime; }
    const std::string& Title() const { return title; }
    const std::string& Message() const { return message; }
    bool IsSeen() const { return isSeen; }
    const std::vector<std::string>& UrlPayloads() const { return urlPayloads; }

    void SetAsSeen() { isSeen = true; }

    // --- Serialisation ---
    // The fields by name, the time in the UTC text form ("yyyy-MM-ddTHH:mm:ssZ"); FromJson reads that form
    // back (as local time) and throws std::exception on a missing or mistyped field.
    nlohmann::json ToJson() const;
    static NotificationClientDto FromJson(const nlohmann::json& json);

private:
    std::string id;
    DateTime localDateTime;
    std::string title;
    std::string message;
    bool isSeen { false };
    std::vector<std::string> urlPayloads;
};

} // namespace ClientApp::Repository::Dtos
