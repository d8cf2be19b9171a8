#pragma once

// Outcome counts of one content tier: of predictions in the daily match statistics, of tickets in the daily
// ticket statistics. Fixed at creation.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/LockingTypeStats.h"

#include <cstdint>

namespace AdminApp::Controller::Dtos {

class LockingTypeStatsAdminDto {
public:
    LockingTypeStatsAdminDto(
        Dtos::LockingType lockingType, std::int32_t wins, std::int32_t loses, std::int32_t undefined)
        : lockingType(lockingType)
        , wins(wins)
        , loses(loses)
        , undefined(undefined)
    {
    }

    Dtos::LockingType LockingType() const { return lockingType; }
    std::int32_t Wins() const { return wins; }
    // Stored as Losses.
    std::int32_t Loses() const { return loses; }
    std::int32_t Undefined() const { return undefined; }

    LockingTypeStatsAdminDtoRef Clone() const
    {
        return std::make_shared<LockingTypeStatsAdminDto>(lockingType, wins, loses, undefined);
    }

    // A tier that names no value reads as Free.
    static LockingTypeStatsAdminDtoRef FromDb(const Common::Database::Domain::LockingTypeStats& stats);
    Common::Database::Domain::LockingTypeStats ToDb() const;

private:
    Dtos::LockingType lockingType { Dtos::LockingType::Free };
    std::int32_t wins { 0 };
    std::int32_t loses { 0 };
    std::int32_t undefined { 0 };
};

} // namespace AdminApp::Controller::Dtos
