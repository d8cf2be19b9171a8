/*
 * Builds one day's ticket statistics from live tickets or from the stored day, and converts them
 * back for storage. Every route that creates a record ends in the constructor, which derives the
 * id and the date from the same value, so the two agree. Tier records sit behind shared handles;
 * the conversions build new ones and Clone duplicates them.
 */
#include "admin/controller/dtos/TicketsStatsAdminDto.h"

#include "admin/controller/dtos/LockingTypeStatsAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "common/database/domain/StatsDocumentId.h"

#include <algorithm>

namespace AdminApp::Controller::Dtos {

namespace Domain = Common::Database::Domain;

// Inside the initialisers the bare name localDateTime is the parameter, so the id does not depend
// on the member, which is set after it.
TicketsStatsAdminDto::TicketsStatsAdminDto(
    DateTime localDateTime, std::int32_t totalTickets, std::vector<LockingTypeStatsAdminDtoRef> statsByLockingType)
    : id(Domain::StatsDocumentId(localDateTime))
    , localDateTime(localDateTime.Date())
    , totalTickets(totalTickets)
    , statsByLockingType(std::move(statsByLockingType))
{
}

TicketsStatsAdminDtoRef TicketsStatsAdminDto::Clone() const
{
    std::vector<LockingTypeStatsAdminDtoRef> copies;
    copies.reserve(statsByLockingType.size());
    // Handles are dereferenced without a test here and in ToDb, so the list must hold no null
    // tier.
    for (const auto& tier : statsByLockingType) copies.push_back(tier->Clone());
    return std::make_shared<TicketsStatsAdminDto>(localDateTime, totalTickets, std::move(copies));
}

TicketsStatsAdminDtoRef TicketsStatsAdminDto::FromDb(const Domain::DailyTicketStats& stats)
{
    std::vector<LockingTypeStatsAdminDtoRef> tiers;
    // An absent tier list is read as an empty one.
    if (stats.StatsByLockingType)
        for (const auto& tier : *stats.StatsByLockingType) tiers.push_back(LockingTypeStatsAdminDto::FromDb(tier));
    // The conversion to local time must come before the constructor drops the time of day. A
    // stored 22:00 UTC on 3 May, two hours ahead, is midnight on 4 May and gives the id 04-05 of
    // that year.
    return std::make_shared<TicketsStatsAdminDto>(
        stats.LocalDateTime.ToLocalTime(), stats.TotalTickets, std::move(tiers));
}

Domain::DailyTicketStats TicketsStatsAdminDto::ToDb() const
{
    std::vector<Domain::LockingTypeStats> tiers;
    tiers.reserve(statsByLockingType.size());
    for (const auto& tier : statsByLockingType) tiers.push_back(tier->ToDb());
    return Domain::DailyTicketStats(localDateTime, totalTickets, std::move(tiers));
}

TicketsStatsAdminDtoRef TicketsStatsAdminDto::FromTickets(std::span<const TicketAdminDtoRef> tickets)
{
    // Null handles are dropped first, so they count neither in the total nor as the ticket that
    // dates the record.
    std::vector<TicketAdminDtoRef> present;
    for (const auto& ticket : tickets)
        if (ticket) present.push_back(ticket);
    if (present.empty())
        return std::make_shared<TicketsStatsAdminDto>(
            DateTime::Today(), 0, std::vector<LockingTypeStatsAdminDtoRef> {});

    struct Counts {
        LockingType tier;
        std::int32_t count { 0 }, wins { 0 }, losses { 0 };
    };
    std::vector<Counts> tiers;
    for (const auto& ticket : present) {
        auto found = std::find_if(
            tiers.begin(), tiers.end(), [&](const Counts& counts) { return counts.tier == ticket->LockingType(); });
        // Inserting may move the vector's storage, so found is taken again from insert before it
        // is used.
        if (found == tiers.end()) found = tiers.insert(tiers.end(), Counts { ticket->LockingType() });
        ++found->count;
        switch (ticket->Outcome()) {
        case TicketOutcome::Won:
            ++found->wins;
            break;
        case TicketOutcome::Lost:
            ++found->losses;
            break;
        case TicketOutcome::Undefined:
            break;
        }
    }
    std::vector<LockingTypeStatsAdminDtoRef> stats;
    // The third figure is what remains after wins and losses: 5 tickets with 2 won and 1 lost
    // leave 2 undefined.
    for (const auto& counts : tiers)
        stats.push_back(std::make_shared<LockingTypeStatsAdminDto>(
            counts.tier, counts.wins, counts.losses, counts.count - counts.wins - counts.losses));
    // Only the first present ticket supplies the date and the others are not compared with it, so
    // the caller must pass tickets of one day.
    return std::make_shared<TicketsStatsAdminDto>(
        present.front()->LocalPeriodEnd(), std::int32_t(present.size()), std::move(stats));
}

} // namespace AdminApp::Controller::Dtos
