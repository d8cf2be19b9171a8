#pragma once

// One sport event as the admin app holds it: local start time and enumeration values, where the stored Match
// holds UTC and names. Only Predictions can be replaced after creation.
//
// Predictions is absent, not empty, whenever the record was made from no list or from a list with no
// elements; an empty list exists only after ClearPredictions or after SetPredictions was given one.
//
// Equality (Equals, ==): the same Id (exact); or else the same MatchId, the same sport and the same start
// time (calendar fields; the time's kind takes no part). Competition, teams and predictions play no part.
// The two branches cannot share a hash that agrees with them, and the relation is not transitive, so the
// record offers no hash: keep matches in lists, never in hashed sets or as map keys.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/Match.h"

#include <span>

namespace AdminApp::Controller::Dtos {

class MatchAdminDto {
public:
    // Stores the first seven values as given. A present, non-empty prediction list is copied into a new list
    // holding the same prediction objects; otherwise Predictions stays absent.
    MatchAdminDto(std::string id, std::string matchId, DateTime localDateTime, CompetitionAdminDtoRef competition,
        Dtos::SportType sportType, TeamAdminDtoRef teamOne, TeamAdminDtoRef teamTwo, PredictionList predictions);

    // --- Fields ---
    // The record's id and the stored match's document id.
    const std::string& Id() const { return id; }
    // The provider's fixture id.
    const std::string& MatchId() const { return matchId; }
    // Start, local time.
    const DateTime& LocalDateTime() const { return localDateTime; }
    const CompetitionAdminDtoRef& Competition() const { return competition; }
    Dtos::SportType SportType() const { return sportType; }
    const TeamAdminDtoRef& TeamOne() const { return teamOne; }
    const TeamAdminDtoRef& TeamTwo() const { return teamTwo; }
    const PredictionList& Predictions() const { return predictions; }
    void SetPredictions(PredictionList list) { predictions = std::move(list); }
    // Puts a new empty list in place.
    void ClearPredictions();
    // Whether Predictions holds at least one prediction.
    bool HasPredictions() const { return predictions && !predictions->empty(); }

    // --- Copies and equality ---
    // A deep copy: competition, teams and each prediction cloned; an empty list clones to an absent one.
    MatchAdminDtoRef Clone() const;
    // See the file comment; false for a null other.
    bool Equals(const MatchAdminDto* other) const;
    bool Equals(const std::shared_ptr<const MatchAdminDto>& other) const { return Equals(other.get()); }
    friend bool operator==(const MatchAdminDto& left, const MatchAdminDto& right) { return left.Equals(&right); }

    // --- Stored form ---
    // UTC read as local; names read ignoring case (an unknown sport reads as Football); the stored
    // HasVipPredictions is not read; no stored predictions gives an absent list.
    static MatchAdminDtoRef FromDb(const Common::Database::Domain::Match& match);
    // Local written as UTC; HasVipPredictions set when a prediction is LockedWithVip; an absent list is
    // written as an empty one.
    Common::Database::Domain::Match ToDb() const;

    // --- Other forms ---
    // The match's id and its predictions' ids in order; absent ids when Predictions is absent.
    HierarchyMatchAdminDtoRef ToHierarchyMatch() const;
    // A full-form ticket match: id, time, sport, clones of competition and teams, and each prediction as a
    // ticket prediction (an empty list when there are none). MatchId is not carried.
    TicketMatchAdminDtoRef ToTicketMatch() const;

    // One inner list per competition, for the match lists and exports: matches of unnamed competitions
    // dropped; groups ordered by sport, then competition name (device culture); one group per sport and
    // competition id (exact); inside a group the latest start first, then MatchId ascending. Null entries are
    // skipped.
    static std::vector<std::vector<MatchAdminDtoRef>> GroupByCompetition(std::span<const MatchAdminDtoRef> matches);

    // The header texts over the predictions of every match that has some, in list order.
    static StatsSummaryDto ToSummaryDto(std::span<const MatchAdminDtoRef> matches);

private:
    std::string id;
    std::string matchId;
    DateTime localDateTime;
    CompetitionAdminDtoRef competition;
    Dtos::SportType sportType { Dtos::SportType::Football };
    TeamAdminDtoRef teamOne;
    TeamAdminDtoRef teamTwo;
    PredictionList predictions;
};

} // namespace AdminApp::Controller::Dtos
