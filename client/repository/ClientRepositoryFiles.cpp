// The local files of ClientRepository: the seen notifications and the unlocked predictions and tickets.
//
// Every write replaces its file whole or not at all (temporary file, then rename), so an interrupted write
// leaves the previous file. A damaged file reads as empty and stays as it is until the next successful save
// replaces it. Nothing here throws to the caller.

#include "client/repository/ClientRepository.h"

#include "client/repository/extensions/XorEncriptionUtils.h"
#include "framework/utility/TimeUtility.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace ClientApp::Repository {

using BrimwoodFramework::Utility::TimeUtils::TimeUtility;
using Extensions::XorEncriptionUtils;
using Platform::Engine::Log;

// What tells the two unlock files apart: the file, and the words of their log lines.
struct ClientRepository::UnlockFile {
    std::string_view file;
    std::string_view deletedPrefix;
    std::string_view cleanupFailurePrefix;
    std::string_view savedPrefix;
    std::string_view saveFailurePrefix;
};

const ClientRepository::UnlockFile& ClientRepository::PredictionsFile()
{
    static const ClientRepository::UnlockFile file { ClientRepository::PREDICTIONS_FILE, "Predictions from ",
        "Fail to save cleanup predictions. ", "Prediction with id ", "Fail to save a prediction: " };
    return file;
}

const ClientRepository::UnlockFile& ClientRepository::TicketsFile()
{
    // A failed ticket save logs only the failure's message.
    static const ClientRepository::UnlockFile file { ClientRepository::TICKETS_FILE, "Tickets from ",
        "Fail to save cleanup tickets. ", "Ticket with id ", "" };
    return file;
}

namespace {

// Writes the JSON indented by two spaces, one array element per line, through a temporary file.
void WriteJson(const std::string& path, const nlohmann::json& json)
{
    if (auto error = Platform::Engine::WriteFileAtomic(path, json.dump(2))) throw std::runtime_error(*error);
}

// The whole file as JSON; throws when it cannot be read or is not JSON.
nlohmann::json ReadJson(const std::string& path)
{
    auto text = Platform::Engine::ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read " + path);
    return nlohmann::json::parse(*text);
}

} // namespace

std::string ClientRepository::FilePath(std::string_view file)
{
    return Platform::Engine::Application::persistentDataPath() + "/" + std::string(MAIN_FOLDER) + "/" +
        std::string(file);
}

std::string ClientRepository::DayKey(const DateTime& time)
{
    return TimeUtility::FormatUtc(time.ToUniversalTime().Date());
}

// --- Seen notifications -------------------------------------------------------------------------------------

std::vector<std::string> ClientRepository::GetSeenNotificationIds()
{
    try {
        std::string path = FilePath(NOTIFICATIONS_FILE);
        if (!std::filesystem::exists(path)) return {};
        auto json = ReadJson(path);
        if (json.is_null()) return {};
        return json.get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        Log::Warning(std::string("Fail to load notification ids: ") + e.what());
    }
    return {};
}

void ClientRepository::SaveSeenNotificationIds(const std::vector<std::string>& notificationIds)
{
    if (notificationIds.empty()) return;
    try {
        WriteJson(FilePath(NOTIFICATIONS_FILE), nlohmann::json(notificationIds));
        Log::Info("Notifications saved successfully.");
    } catch (const std::exception& e) {
        Log::Warning(std::string("Fail to save notification ids: ") + e.what());
    }
}

// --- Unlocked predictions and tickets -----------------------------------------------------------------------

bool ClientRepository::IsPredictionUnlocked(const Dtos::PredictionClientDto& prediction)
{
    return IsUnlocked(_predictionsData, prediction.Id());
}

void ClientRepository::SavePredictionUnlocked(const Dtos::PredictionClientDto& prediction)
{
    if (IsPredictionUnlocked(prediction)) return;
    SaveUnlocked(PredictionsFile(), _predictionsData, prediction.Id(), prediction.MatchLocalDateTime());
}

bool ClientRepository::IsTicketUnlocked(const Dtos::TicketClientDto& ticket)
{
    return IsUnlocked(_ticketsData, ticket.Id());
}

void ClientRepository::SaveTicketUnlocked(const Dtos::TicketClientDto& ticket)
{
    if (IsTicketUnlocked(ticket)) return;
    SaveUnlocked(TicketsFile(), _ticketsData, ticket.Id(), ticket.LocalPeriodEnd());
}

bool ClientRepository::IsUnlocked(const DayLists& data, std::string_view id)
{
    if (data.empty()) return false;
    std::string scrambled;
    try {
        scrambled = XorEncriptionUtils::XorEncrypt(id);
    } catch (const std::exception& e) {
        Log::Error(std::string("Fail to look up an unlock: ") + e.what());
        return false;
    }
    // Every day's list is searched: a match that moved to another day keeps its unlock.
    return std::any_of(data.begin(), data.end(), [&](const auto& day) {
        return std::find(day.second.begin(), day.second.end(), scrambled) != day.second.end();
    });
}

void ClientRepository::SaveUnlocked(const UnlockFile& file, DayLists& data, std::string_view id, const DateTime& time)
{
    try {
        auto& list = data[DayKey(time)];
        std::string scrambled = XorEncriptionUtils::XorEncrypt(id);
        if (std::find(list.begin(), list.end(), scrambled) == list.end()) list.push_back(std::move(scrambled));
        // The map keeps the unlock even when the write fails, so this run behaves as if it had succeeded.
        WriteJson(FilePath(file.file), nlohmann::json(data));
        Log::Info(std::string(file.savedPrefix) + std::string(id) + " saved successfully.");
    } catch (const std::exception& e) {
        Log::Error(std::string(file.saveFailurePrefix) + e.what());
    }
}

void ClientRepository::LoadAndCleanupPredictions() { LoadAndCleanup(PredictionsFile(), _predictionsData); }

void ClientRepository::LoadAndCleanupTickets() { LoadAndCleanup(TicketsFile(), _ticketsData); }

void ClientRepository::LoadAndCleanup(const UnlockFile& file, DayLists& data)
{
    data.clear();
    std::string path = FilePath(file.file);
    DayLists loaded;
    try {
        if (!std::filesystem::exists(path)) return;
        auto json = ReadJson(path);
        if (!json.is_null()) loaded = json.get<DayLists>();
    } catch (const std::exception& e) {
        // The file stays as it is until the next save replaces it.
        Log::Warning(std::string("Fail to retrieve data: ") + e.what());
        return;
    }

    // A limit reaching before the first supported day keeps every day (the setting is scene data).
    DateTime cutoff = DateTime::MinValue();
    try {
        cutoff = DateTime::UtcNow().Date().AddDays(-double(cleanupDays));
    } catch (const std::out_of_range&) {
    }
    std::vector<std::string> old;
    for (auto& [key, ids] : loaded)
        if (TimeUtility::ParseDateTime(key, true).Date() < cutoff) old.push_back(key);
    for (auto& key : old) {
        loaded.erase(key);
        Log::Info(std::string(file.deletedPrefix) + key + " deleted!");
    }
    data = std::move(loaded);
    if (old.empty()) return;
    try {
        WriteJson(path, nlohmann::json(data));
    } catch (const std::exception& e) {
        Log::Warning(std::string(file.cleanupFailurePrefix) + e.what());
    }
}

} // namespace ClientApp::Repository
