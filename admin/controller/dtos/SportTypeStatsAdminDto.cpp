/*
 * Copies one sport's daily counts and converts them to and from the stored form, handing each tier
 * entry to the matching method of LockingTypeStatsAdminDto.
 */
#include "admin/controller/dtos/SportTypeStatsAdminDto.h"

#include "admin/controller/dtos/LockingTypeStatsAdminDto.h"

namespace AdminApp::Controller::Dtos {

SportTypeStatsAdminDtoRef SportTypeStatsAdminDto::Clone() const
{
    std::vector<LockingTypeStatsAdminDtoRef> copies;
    copies.reserve(statsByLockingType.size());
    // Tier entries are dereferenced unchecked, here and in ToDb, so the list must hold no nulls.
    // Cloning each one matters, since copying the pointers would leave both records sharing the
    // tiers.
    for (const auto& tier : statsByLockingType) copies.push_back(tier->Clone());
    return std::make_shared<SportTypeStatsAdminDto>(sportType, totalEvents, totalInsights, std::move(copies));
}

SportTypeStatsAdminDtoRef SportTypeStatsAdminDto::FromDb(const Common::Database::Domain::SportTypeStats& stats)
{
    std::vector<LockingTypeStatsAdminDtoRef> tiers;
    if (stats.StatsByLockingType)
        for (const auto& tier : *stats.StatsByLockingType) tiers.push_back(LockingTypeStatsAdminDto::FromDb(tier));
    // The totals are taken as stored and not recomputed from the tiers.
    return std::make_shared<SportTypeStatsAdminDto>(Common::Dtos::ParseStoredName<Dtos::SportType>(stats.SportType),
        stats.TotalEvents, stats.TotalInsights, std::move(tiers));
}

Common::Database::Domain::SportTypeStats SportTypeStatsAdminDto::ToDb() const
{
    std::vector<Common::Database::Domain::LockingTypeStats> tiers;
    tiers.reserve(statsByLockingType.size());
    for (const auto& tier : statsByLockingType) tiers.push_back(tier->ToDb());
    return Common::Database::Domain::SportTypeStats(
        Common::Dtos::EnumName(sportType), totalEvents, totalInsights, std::move(tiers));
}

} // namespace AdminApp::Controller::Dtos
