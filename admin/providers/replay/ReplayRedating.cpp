#include "admin/providers/replay/ReplayRedating.h"

#include "platform/engine/FileUtil.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace AdminApp::Controller::ExternalApis {

namespace {

namespace fs = std::filesystem;
using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;

constexpr long long SecondsPerDay = 86400;
constexpr int MaxNesting = 64;
// Unix times in the recordings are this recent at least; smaller numbers under "time" are something else.
constexpr long long EarliestUnixTime = 946684800; // 2000-01-01

bool Digits(std::string_view text, std::size_t from, std::size_t count)
{
    if (text.size() < from + count) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

int Number(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// The calendar date at `text[from..]` in "yyyy-mm-dd" (dashed) or "yyyymmdd" form, when it is one.
std::optional<date::year_month_day> DateAt(std::string_view text, std::size_t from, bool dashed)
{
    std::size_t month = dashed ? 5 : 4, day = dashed ? 8 : 6;
    if (!Digits(text, from, 4) || !Digits(text, from + month, 2) || !Digits(text, from + day, 2)) return std::nullopt;
    if (dashed && (text[from + 4] != '-' || text[from + 7] != '-')) return std::nullopt;
    date::year_month_day ymd { date::year { Number(text, from, 4) },
        date::month { static_cast<unsigned>(Number(text, from + month, 2)) },
        date::day { static_cast<unsigned>(Number(text, from + day, 2)) } };
    if (!ymd.ok()) return std::nullopt;
    return ymd;
}

std::string Format(date::year_month_day ymd, bool dashed)
{
    char text[16];
    std::snprintf(text, sizeof text, dashed ? "%04d-%02u-%02u" : "%04d%02u%02u", int(ymd.year()),
        unsigned(ymd.month()), unsigned(ymd.day()));
    return text;
}

date::year_month_day Shifted(date::year_month_day ymd, int days)
{
    return date::year_month_day { date::sys_days { ymd } + date::days { days } };
}

void ShiftValue(nlohmann::ordered_json& value, int days, bool unixTimeKey)
{
    if (value.is_object()) {
        for (auto& [key, member] : value.items())
            ShiftValue(member, days, key == "time" || key == "timestamp");
    } else if (value.is_array()) {
        for (auto& element : value) ShiftValue(element, days, false);
    } else if (value.is_string()) {
        std::string text = value.get<std::string>();
        if (unixTimeKey && text.size() >= 9 && text.size() <= 12 && Digits(text, 0, text.size())) {
            long long seconds = std::stoll(text);
            if (seconds >= EarliestUnixTime) value = std::to_string(seconds + days * SecondsPerDay);
        } else if (auto ymd = DateAt(text, 0, true)) {
            value = Format(Shifted(*ymd, days), true) + text.substr(10);
        }
    } else if (unixTimeKey && value.is_number_integer()) {
        long long seconds = value.get<long long>();
        if (seconds >= EarliestUnixTime) value = seconds + days * SecondsPerDay;
    }
}

std::optional<std::string> WriteWhole(const fs::path& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) return "cannot write " + path.string();
    return std::nullopt;
}

} // namespace

std::string ShiftNameDates(const std::string& name, int days)
{
    std::string out = name;
    for (auto [marker, dashed] : { std::pair { std::string_view("date="), true }, { std::string_view("day="), false } }) {
        for (std::size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + 1)) {
            std::size_t from = at + marker.size();
            if (auto ymd = DateAt(out, from, dashed)) out.replace(from, dashed ? 10 : 8, Format(Shifted(*ymd, days), dashed));
        }
    }
    return out;
}

std::string ShiftJsonDates(const std::string& body, int days)
{
    // Bodies nested deeper than any answer the providers' clients accept are recordings of hostile answers:
    // they stay as they are.
    bool tooDeep = false;
    auto depthCheck = [&](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        if (depth > MaxNesting) tooDeep = true;
        return !tooDeep;
    };
    auto json = nlohmann::ordered_json::parse(body, depthCheck, false);
    if (tooDeep || json.is_discarded()) return body;
    ShiftValue(json, days, false);
    return json.dump(1);
}

Result<std::string> RedatedReplayCopy(const std::string& source, const std::string& cacheFolder, date::year_month_day today)
{
    auto failure = [](const std::string& message) {
        return Result<std::string>::Failure(Error("Replay data unavailable.", message));
    };
    const int days = int((date::sys_days { today } - date::sys_days { RecordedAnchorDay }).count());
    const fs::path target = fs::path(cacheFolder) / Format(today, true);
    std::error_code error;
    if (fs::is_directory(target, error)) return Result<std::string>::Success(target.string());
    if (!fs::is_directory(source, error)) return failure("No recorded answers in " + source + ".");

    const fs::path staging = fs::path(cacheFolder) / (".staging-" + std::to_string(::getpid()));
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    if (error) return failure("Cannot create " + staging.string() + ": " + error.message());
    for (auto it = fs::recursive_directory_iterator(source, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), source);
        const fs::path to = staging / relative.parent_path() / ShiftNameDates(relative.filename().string(), days);
        if (it->is_directory()) {
            fs::create_directories(to, error);
            continue;
        }
        auto data = Platform::Engine::ReadFile(it->path().string());
        if (!data) {
            fs::remove_all(staging, error);
            return failure("Cannot read " + it->path().string() + ".");
        }
        std::string out = relative.extension() == ".json" ? ShiftJsonDates(*data, days) : *data;
        if (auto problem = WriteWhole(to, out)) {
            fs::remove_all(staging, error);
            return failure(*problem + ".");
        }
    }
    if (error) {
        fs::remove_all(staging, error);
        return failure("Cannot list " + source + ": " + error.message());
    }
    // Other days' copies are stale once today's is made.
    for (auto& entry : fs::directory_iterator(cacheFolder, error))
        if (entry.path() != staging) fs::remove_all(entry.path(), error);
    fs::rename(staging, target, error);
    if (error) {
        fs::remove_all(staging, error);
        return failure("Cannot place the replay data in " + target.string() + ".");
    }
    return Result<std::string>::Success(target.string());
}

} // namespace AdminApp::Controller::ExternalApis
