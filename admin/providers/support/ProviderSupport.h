#pragma once

// What both provider clients share: the day-cache flow (read the day's cache file before the network,
// download, write the cache) with its reading and writing, number and time conversions of the providers'
// texts, and the flag pictures of competitions.

#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/functional/Result.h"
#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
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

// A provider day's record and where it came from. No record: the download found nothing worth keeping.
template <class Record>
struct CachedDay {
    std::optional<Record> Value;
    bool Downloaded = false;
};

// One sport and day as both providers get it. The day's cache file is read first, also when the editor forces
// a download (so an unreadable file is logged either way), and its record is used unless a download is forced.
// Otherwise `notConfigured`, when it holds an error, is the failure; else `download()` gives the record (a
// Task of Result<std::optional<Record>>), which is written whole to the cache file. A download without a
// record writes nothing, so the day is asked again next time; a failed one writes nothing either.
template <class Record, class Download>
Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<CachedDay<Record>>> CachedDayAsync(
    Common::Dtos::SportType sport, DateTime day, bool forceUpdate,
    std::optional<BrimwoodFramework::Utility::Functional::Primitives::Error> notConfigured, Download download,
    Platform::Tasks::CancellationToken token)
{
    using Outcome = BrimwoodFramework::Utility::Functional::Result::Result<CachedDay<Record>>;
    std::string path = LocalMemory::LocalMemoryUtils::LiveMatchesFile(sport, day);
    auto cached = ReadDayCache<Record>(sport, path);
    if (!forceUpdate && cached) co_return Outcome::Success(CachedDay<Record> { std::move(cached), false });
    if (notConfigured) co_return Outcome::Failure(std::move(*notConfigured));

    auto downloaded = co_await download();
    if (downloaded.IsFailure()) co_return Outcome::FailureFrom(downloaded);
    std::optional<Record> record = std::move(downloaded).Value();
    if (record) WriteDayCache(sport, path, *record, token);
    co_return Outcome::Success(CachedDay<Record> { std::move(record), true });
}

} // namespace AdminApp::Controller::ExternalApis::Support
