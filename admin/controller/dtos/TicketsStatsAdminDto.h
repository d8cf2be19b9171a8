#pragma once

// The ticket statistics of one local day: the tickets whose period ends that day, and their outcome counts
// per tier in order of first occurrence. Id is the day as dd-MM-yyyy, the stored document's id. Fixed at
// creation.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/DailyTicketStats.h"

#include <cstdint>
#include <span>

namespace AdminApp::Controller::Dtos {

class TicketsStatsAdminDto {
public:
    // Keeps only the date of `localDateTime`, names the record after it, and copies the list.
    TicketsStatsAdminDto(
        DateTime localDateTime, std::int32_t totalTickets, std::vector<LockingTypeStatsAdminDtoRef> statsByLockingType);

    const std::string& Id() const { return id; }
    // The day at midnight, local time.
    const DateTime& LocalDateTime() const { return localDateTime; }
    std::int32_t TotalTickets() const { return totalTickets; }
    const std::vector<LockingTypeStatsAdminDtoRef>& StatsByLockingType() const { return statsByLockingType; }

    // A copy that shares nothing.
    TicketsStatsAdminDtoRef Clone() const;

    // The stored day (a UTC instant) read in local time; the stored Id is not read but recomputed.
    static TicketsStatsAdminDtoRef FromDb(const Common::Database::Domain::DailyTicketStats& stats);
    Common::Database::Domain::DailyTicketStats ToDb() const;

    // The statistics of the tickets ending on one day, dated by the first ticket's period end (today, with
    // zero counts, for none).
    static TicketsStatsAdminDtoRef FromTickets(std::span<const TicketAdminDtoRef> tickets);
    // The period texts over these days (four empty texts for none).
    static StatsSummaryDto ToSummaryDto(std::span<const TicketsStatsAdminDtoRef> days);

private:
    std::string id;
    DateTime localDateTime;
    std::int32_t totalTickets { 0 };
    std::vector<LockingTypeStatsAdminDtoRef> statsByLockingType;
};

} // namespace AdminApp::Controller::Dtos
