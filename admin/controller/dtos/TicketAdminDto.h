#pragma once

// A ticket: a named bundle of predictions selected from several matches, published as one item with a
// content tier. The period runs from the earliest to the latest start of its matches; after creation and
// after every AddOrUpdateMatch and RemoveMatch it is recomputed (both ends the current local time when the
// ticket has no matches). The stored ticket derives its own period from its matches.
//
// Equal to another when the ids are equal (exact); the hash is over the id alone, so equal tickets always
// hash alike whatever their other, changeable, fields hold.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/Ticket.h"
#include "common/ui/tickets/domain/TicketDisplayData.h"

#include <cstddef>
#include <functional>
#include <span>

namespace AdminApp::Controller::Dtos {

// What a ticket came to: won when every prediction of every match is Win (a ticket without matches, and a
// match with an empty list, count as won); lost when any prediction is Loss; undefined otherwise.
enum class TicketOutcome { Won, Lost, Undefined };

class TicketAdminDto {
public:
    // Keeps a new list of the given match objects (absent counts as empty), then computes the period.
    TicketAdminDto(std::string id, std::string name, Dtos::LockingType lockingType,
        std::optional<std::vector<TicketMatchAdminDtoRef>> matches);

    // --- Fields ---
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const DateTime& LocalPeriodStart() const { return localPeriodStart; }
    void SetLocalPeriodStart(DateTime value) { localPeriodStart = value; }
    const DateTime& LocalPeriodEnd() const { return localPeriodEnd; }
    void SetLocalPeriodEnd(DateTime value) { localPeriodEnd = value; }
    Dtos::LockingType LockingType() const { return lockingType; }
    // In insertion order.
    const std::vector<TicketMatchAdminDtoRef>& Matches() const { return matches; }
    TicketOutcome Outcome() const;

    // --- Editing ---
    // Merges into the ticket match with the same id (dropping it when it is left without predictions), or
    // appends this very object when there is none; then recomputes the period. A null match does nothing.
    void AddOrUpdateMatch(const TicketMatchAdminDtoRef& match);
    // Removes the first ticket match with that id, if any, and recomputes the period; an empty id does
    // nothing at all.
    void RemoveMatch(std::string_view ticketMatchId);
    void UpdateDates();

    // --- Copies and equality ---
    // Same id, name and tier, each match cloned; the period is recomputed.
    TicketAdminDtoRef Clone() const;
    bool Equals(const TicketAdminDto* other) const { return other && other->id == id; }
    friend bool operator==(const TicketAdminDto& left, const TicketAdminDto& right) { return left.Equals(&right); }
    std::size_t GetHashCode() const { return std::hash<std::string> {}(id); }

    // --- Stored form ---
    // The stored period is not read: it follows from the matches.
    static TicketAdminDtoRef FromDb(const Common::Database::Domain::Ticket& ticket);
    Common::Database::Domain::Ticket ToDb() const;

    // --- Display and summaries ---
    // The shared ticket card's records: matches of unnamed competitions dropped; grouped by sport and
    // competition id, groups ordered by sport, start and competition name; inside a group by start, then id.
    Common::Tickets::Domain::TicketDisplayData ToTicketDisplayData() const;
    // The header texts over these tickets: one block per tier and a total (see StatsSummaryDto).
    static StatsSummaryDto ToSummaryDto(std::span<const TicketAdminDtoRef> tickets);

private:
    std::string id;
    std::string name;
    DateTime localPeriodStart;
    DateTime localPeriodEnd;
    Dtos::LockingType lockingType { Dtos::LockingType::Free };
    std::vector<TicketMatchAdminDtoRef> matches;
};

} // namespace AdminApp::Controller::Dtos

template <>
struct std::hash<AdminApp::Controller::Dtos::TicketAdminDto> {
    std::size_t operator()(const AdminApp::Controller::Dtos::TicketAdminDto& record) const
    {
        return record.GetHashCode();
    }
};
