#pragma once

// One sport's counts for one day: its matches (events), their predictions (insights), and the outcome counts
// per tier in order of first occurrence. Fixed at creation; it keeps the tier list it is handed.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/SportTypeStats.h"

#include <cstdint>

namespace AdminApp::Controller::Dtos {

class SportTypeStatsAdminDto {
public:
    SportTypeStatsAdminDto(Dtos::SportType sportType, std::int32_t totalEvents, std::int32_t totalInsights,
        std::vector<LockingTypeStatsAdminDtoRef> statsByLockingType)
        : sportType(sportType)
        , totalEvents(totalEvents)
        , totalInsights(totalInsights)
        , statsByLockingType(std::move(statsByLockingType))
    {
    }

    Dtos::SportType SportType() const { return sportType; }
    std::int32_t TotalEvents() const { return totalEvents; }
    std::int32_t TotalInsights() const { return totalInsights; }
    const std::vector<LockingTypeStatsAdminDtoRef>& StatsByLockingType() const { return statsByLockingType; }

    // A copy that shares nothing.
    SportTypeStatsAdminDtoRef Clone() const;

    // A sport that names no value reads as Football; a missing tier list reads as empty.
    static SportTypeStatsAdminDtoRef FromDb(const Common::Database::Domain::SportTypeStats& stats);
    Common::Database::Domain::SportTypeStats ToDb() const;

private:
    Dtos::SportType sportType { Dtos::SportType::Football };
    std::int32_t totalEvents { 0 };
    std::int32_t totalInsights { 0 };
    std::vector<LockingTypeStatsAdminDtoRef> statsByLockingType;
};

} // namespace AdminApp::Controller::Dtos
