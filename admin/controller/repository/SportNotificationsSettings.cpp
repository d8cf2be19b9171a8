#include "admin/controller/repository/SportNotificationsSettings.h"

#include <array>
#include <utility>

namespace AdminApp::Controller::Repository {

namespace {

using Common::Dtos::SportType;

// Busier sports need more new matches before they are worth a push.
constexpr std::array<std::pair<SportType, SportNotificationsSettings::SportSetting>, 10> kSportSettings { {
    { SportType::Football, { 5, "⚽ Football" } },
    { SportType::Basketball, { 4, "🏀 Basketball" } },
    { SportType::Volleyball, { 3, "🏐 Volleyball" } },
    { SportType::Tennis, { 3, "🎾 Tennis" } },
    { SportType::TableTennis, { 2, "🏓 Table Tennis" } },
    { SportType::Baseball, { 2, "⚾ Baseball" } },
    { SportType::Hockey, { 2, "🏒 Hockey" } },
    { SportType::Handball, { 2, "🤾 Handball" } },
    { SportType::NFL, { 2, "🏈 NFL" } },
    { SportType::Box, { 1, "🥊 Boxing" } },
} };

} // namespace

std::optional<SportNotificationsSettings::SportSetting> SportNotificationsSettings::SportSettings(SportType sport)
{
    for (const auto& [type, setting] : kSportSettings)
        if (type == sport) return setting;
    return std::nullopt;
}

} // namespace AdminApp::Controller::Repository
