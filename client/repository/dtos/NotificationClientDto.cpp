/*
 * Converts stored notifications into the inbox record and carries that record through JSON and
 * back. The record keeps local time while the JSON keeps UTC text, so ToJson and FromJson must use
 * the same key names and opposite time conversions.
 */
#include "client/repository/dtos/NotificationClientDto.h"

#include "client/repository/dtos/Conversions.h"
#include "framework/utility/TimeUtility.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ClientApp::Repository::Dtos {

using BrimwoodFramework::Utility::TimeUtils::TimeUtility;

NotificationClientDto NotificationClientDto::FromDb(const Common::Database::Domain::Notification& notification)
{
    std::vector<std::string> links;
    links.reserve(notification.Payloads.size());
    for (auto& payload : notification.Payloads) links.push_back(Conversions::TextOrEmpty(payload.Payload));
    // A stored notification always starts unseen; a seen flag survives only through the JSON round
    // trip.
    return NotificationClientDto(Conversions::TextOrEmpty(notification.Id), false,
        Conversions::TextOrEmpty(notification.Title), Conversions::ToLocal(notification.UniversalDateTime),
        Conversions::TextOrEmpty(notification.Message), std::move(links));
}

nlohmann::json NotificationClientDto::ToJson() const
{
    return { { "Id", id }, { "LocalDateTime", TimeUtility::FormatUtc(localDateTime) }, { "Title", title },
        { "Message", message }, { "IsSeen", isSeen }, { "UrlPayloads", urlPayloads } };
}

NotificationClientDto NotificationClientDto::FromJson(const nlohmann::json& json)
{
    // at() throws on a missing key and get() on a wrong type, so with the check below no partly
    // filled record is returned.
    auto time = TimeUtility::TryParseDateTime(json.at("LocalDateTime").get<std::string>(), true);
    if (!time) throw std::invalid_argument("NotificationClientDto: LocalDateTime is not a UTC time text");
    return NotificationClientDto(json.at("Id").get<std::string>(), json.at("IsSeen").get<bool>(),
        json.at("Title").get<std::string>(), time->ToLocalTime(), json.at("Message").get<std::string>(),
        json.at("UrlPayloads").get<std::vector<std::string>>());
}

} // namespace ClientApp::Repository::Dtos
