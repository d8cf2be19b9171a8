#pragma once

// One match inside a ticket, with the predictions selected for the ticket. It exists in two forms:
// - full: everything but OldPredictionIds is set; Predictions is a list, possibly empty;
// - legacy: read from a stored ticket match whose sport cannot be read (an old document holding only its id,
//   time and prediction ids). Only Id, LocalDateTime and OldPredictionIds are set; competition, sides and
//   Predictions are absent and SportType is Football. The admin repository rebuilds legacy matches from the
//   stored matches after reading.
// Every operation is safe on the legacy form: it clones to the legacy form, writes without competition or
// sides, and is left out of ticket displays.
//
// Equal to another when the ids are equal (exact); the hash is over the id alone.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/TicketMatch.h"

#include <cstddef>
#include <functional>

namespace AdminApp::Controller::Dtos {

class TicketMatchAdminDto {
public:
    // Full form; an absent prediction list counts as empty.
    TicketMatchAdminDto(std::string id, DateTime localDateTime, CompetitionAdminDtoRef competition,
        Dtos::SportType sportType, TeamAdminDtoRef teamOne, TeamAdminDtoRef teamTwo, TicketPredictionList predictions);
    // Legacy form.
    TicketMatchAdminDto(std::string id, DateTime localDateTime, std::vector<std::string> predictionIds);

    // --- Fields ---
    // The Id of the match it was taken from.
    const std::string& Id() const { return id; }
    const DateTime& LocalDateTime() const { return localDateTime; }
    void SetLocalDateTime(DateTime value) { localDateTime = value; }
    const CompetitionAdminDtoRef& Competition() const { return competition; }
    void SetCompetition(CompetitionAdminDtoRef value) { competition = std::move(value); }
    Dtos::SportType SportType() const { return sportType; }
    void SetSportType(Dtos::SportType value) { sportType = value; }
    const TeamAdminDtoRef& TeamOne() const { return teamOne; }
    void SetTeamOne(TeamAdminDtoRef value) { teamOne = std::move(value); }
    const TeamAdminDtoRef& TeamTwo() const { return teamTwo; }
    void SetTeamTwo(TeamAdminDtoRef value) { teamTwo = std::move(value); }
    // Absent only in the legacy form.
    const TicketPredictionList& Predictions() const { return predictions; }
    // Present only in the legacy form.
    const std::optional<std::vector<std::string>>& OldPredictionIds() const { return oldPredictionIds; }
    bool IsLegacy() const { return oldPredictionIds.has_value(); }

    // --- Copies, merging and equality ---
    // Full form: same id, time and sport, competition and sides cloned, each prediction cloned (an empty list
    // when there are none). Legacy form: the same legacy match.
    TicketMatchAdminDtoRef Clone() const;
    // Merges an edited version of the same match (see the source for the rules). A ticket keeps only the
    // predictions selected for it: an update never adds one.
    void Update(const TicketMatchAdminDto* other);
    bool Equals(const TicketMatchAdminDto* other) const { return other && other->id == id; }
    friend bool operator==(const TicketMatchAdminDto& left, const TicketMatchAdminDto& right)
    {
        return left.Equals(&right);
    }
    std::size_t GetHashCode() const { return std::hash<std::string> {}(id); }

    // --- Stored form ---
    // A sport that cannot be read (or none) gives the legacy form with a copy of the stored prediction ids;
    // otherwise the full form, with the flag looked up and no team icons.
    static TicketMatchAdminDtoRef FromDb(const Common::Database::Domain::TicketMatch& match);
    // Never writes OldPredictionIds; the stored record derives its PredictionIds from the predictions.
    Common::Database::Domain::TicketMatch ToDb() const;

    // The id and the predictions' ids in order; absent ids when Predictions is absent.
    HierarchyMatchAdminDtoRef ToHierarchyMatch() const;

private:
    std::string id;
    DateTime localDateTime;
    CompetitionAdminDtoRef competition;
    Dtos::SportType sportType { Dtos::SportType::Football };
    TeamAdminDtoRef teamOne;
    TeamAdminDtoRef teamTwo;
    TicketPredictionList predictions;
    std::optional<std::vector<std::string>> oldPredictionIds;
};

} // namespace AdminApp::Controller::Dtos

template <>
struct std::hash<AdminApp::Controller::Dtos::TicketMatchAdminDto> {
    std::size_t operator()(const AdminApp::Controller::Dtos::TicketMatchAdminDto& record) const
    {
        return record.GetHashCode();
    }
};
