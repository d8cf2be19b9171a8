#pragma once

// What both provider clients share: reading and writing day caches, number and time conversions of the
// providers' texts, and the flag pictures of competitions.

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Cancellation.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace AdminApp::Controller::ExternalApis::Support {

using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

// Texts from a provider may be long or hostile; an error message shows at most this many characters of them.
inline constexpr std::size_t MaxQuotedLength = 300;
std::string ClipForMessage(std::string_view text);

// --- Numbers and times ---
// A 32-bit integer written in decimal with optional blanks around and a sign; nothing when it is not one.
std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
// The wall-clock time `fields` in the IANA zone `zone` as the same moment in local time; nothing when the
// zone is unknown or the moment has no calendar date. A wall-clock time skipped by a clock change reads as
// the moment of the change.
std::optional<DateTime> FromZoneWallClock(const DateTime& fields, std::string_view zone);
// Seconds since 1970-01-01 00:00 UTC as local time; nothing outside the calendar's years.
std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);

// --- Pictures ---
// The controller's flag of the country code or, when it has none, its picture of the region; null when the
// controller has not been created (no scene pictures to show).
Platform::UI::SpriteRef FlagFor(const std::optional<std::string>& countryCode, const std::optional<std::string>& region);
Platform::UI::SpriteRef FlagForCountryCode(const std::optional<std::string>& countryCode);

// --- Day caches ---
// The record of a day cache file, or nothing when the file is missing or cannot be read ("Fail to load {0}
// matches: {1}", information).
template <class Record>
std::optional<Record> ReadDayCache(Common::Dtos::SportType sport, const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::string failure;
    if (auto text = Platform::Engine::ReadFile(path)) {
        try {
            auto record = BrimwoodFramework::Utility::Json::JsonConvert::DeserializeObject<Record>(*text);
            if (record && record->IsCacheUsable()) return record;
            failure = record ? "the file holds no fixtures list." : "the file holds no record.";
        } catch (const std::exception& e) {
            failure = ClipForMessage(e.what());
        }
    } else {
        failure = "the file could not be read.";
    }
    Platform::Engine::Log::Info("Fail to load " + Common::Dtos::EnumName(sport) + " matches: " + failure);
    return std::nullopt;
}

// Writes the record whole or not at all; logs "{0} matches saved successfully to {1}" or "Failed to save {0}
// matches to cache: {1}". A cancelled token writes nothing (logged as a failed save).
template <class Record>
void WriteDayCache(Common::Dtos::SportType sport, const std::string& path, const Record& record,
    const Platform::Tasks::CancellationToken& token)
{
    std::string name = Common::Dtos::EnumName(sport);
    std::optional<std::string> error;
    if (token.IsCancellationRequested()) {
        error = "The operation was canceled.";
    } else {
        try {
            std::string text = BrimwoodFramework::Utility::Json::JsonConvert::SerializeObject(
                record, BrimwoodFramework::Utility::Json::JsonConvert::Formatting::Indented);
            error = Platform::Engine::WriteFileAtomic(path, text);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (error)
        Platform::Engine::Log::Error("Failed to save " + name + " matches to cache: " + *error);
    else
        Platform::Engine::Log::Info(name + " matches saved successfully to " + path);
}

} // namespace AdminApp::Controller::ExternalApis::Support
