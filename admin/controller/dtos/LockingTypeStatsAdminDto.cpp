/*
 * Converts one tier's outcome counts to and from their stored form, where the tier is a name
 * instead of an enumeration value.
 */
#include "admin/controller/dtos/LockingTypeStatsAdminDto.h"

namespace AdminApp::Controller::Dtos {

LockingTypeStatsAdminDtoRef LockingTypeStatsAdminDto::FromDb(const Common::Database::Domain::LockingTypeStats& stats)
{
    return std::make_shared<LockingTypeStatsAdminDto>(
        Common::Dtos::ParseStoredName<Dtos::LockingType>(stats.LockingType), stats.Wins, stats.Losses, stats.Undefined);
}

Common::Database::Domain::LockingTypeStats LockingTypeStatsAdminDto::ToDb() const
{
    // The counts go over by position: wins, losses, undefined.
    return Common::Database::Domain::LockingTypeStats(Common::Dtos::EnumName(lockingType), wins, loses, undefined);
}

} // namespace AdminApp::Controller::Dtos
