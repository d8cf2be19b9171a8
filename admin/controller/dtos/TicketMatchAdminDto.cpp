/*
 * Builds, copies and merges the matches held by tickets and converts them to and from the stored
 * form. The constructor used settles whether a match is full or legacy, and no method here
 * switches it later. FromDb chooses by whether the stored sport can be read, Clone repeats the
 * form it finds, and the remaining methods test the prediction list before reading it.
 * TicketAdminDto calls Update first and then looks at the predictions left to decide whether the
 * match stays.
 */
#include "admin/controller/dtos/TicketMatchAdminDto.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"

#include "admin/controller/dtos/RecordCopies.h"

#include <algorithm>

namespace AdminApp::Controller::Dtos {

namespace Domain = Common::Database::Domain;
using Detail::CloneOrNull;
using Detail::ToDbOrAbsent;

// An absent list becomes an empty one, so that an absent Predictions remains a sure sign of the
// legacy form.
TicketMatchAdminDto::TicketMatchAdminDto(std::string id, DateTime localDateTime, CompetitionAdminDtoRef competition,
    Dtos::SportType sportType, TeamAdminDtoRef teamOne, TeamAdminDtoRef teamTwo, TicketPredictionList predictions)
    : id(std::move(id))
    , localDateTime(localDateTime)
    , competition(std::move(competition))
    , sportType(sportType)
    , teamOne(std::move(teamOne))
    , teamTwo(std::move(teamTwo))
    , predictions(predictions ? std::move(*predictions) : std::vector<TicketPredictionAdminDtoRef> {})
{
}

TicketMatchAdminDto::TicketMatchAdminDto(std::string id, DateTime localDateTime, std::vector<std::string> predictionIds)
    : id(std::move(id))
    , localDateTime(localDateTime)
    , oldPredictionIds(std::move(predictionIds))
{
}

TicketMatchAdminDtoRef TicketMatchAdminDto::Clone() const
{
    // Must come first: the code below would turn a legacy match into a full one with an empty list
    // and lose its old prediction ids.
    if (IsLegacy()) return std::make_shared<TicketMatchAdminDto>(id, localDateTime, *oldPredictionIds);
    std::vector<TicketPredictionAdminDtoRef> copies;
    if (predictions)
        for (const auto& prediction : *predictions) copies.push_back(CloneOrNull(prediction));
    return std::make_shared<TicketMatchAdminDto>(id, localDateTime, CloneOrNull(competition), sportType,
        CloneOrNull(teamOne), CloneOrNull(teamTwo), std::move(copies));
}

// 1. Another match (or none) changes nothing.
// 2. Predictions whose id the other no longer has are removed; none is ever added.
// 3. When none remains the other fields keep their values (the ticket then drops this match).
// 4. Otherwise time, sport, competition and sides follow the other (cloned), and each remaining prediction
//    takes the text and status of the other's prediction with its id.
void TicketMatchAdminDto::Update(const TicketMatchAdminDto* other)
{
    // A legacy match has no list to merge into, so it is left unchanged too.
    if (!other || other->id != id || !predictions) return;

    // Stays empty when the other match has no list, in which case everything is removed below.
    // With 1, 2 and 3 held and 2, 3 and 4 in the other, 2 and 3 remain and 4 is ignored.
    std::vector<std::string> keptIds;
    if (other->predictions)
        for (const auto& prediction : *other->predictions)
            if (prediction) keptIds.push_back(prediction->Id());
    // Null entries are removed as well, so the loop at the end can use each prediction without a
    // test.
    std::erase_if(*predictions, [&](const TicketPredictionAdminDtoRef& prediction) {
        return !prediction || std::find(keptIds.begin(), keptIds.end(), prediction->Id()) == keptIds.end();
    });
    // Getting past this line means that at least one id was found in the other match, so its
    // prediction list exists and may be dereferenced below.
    if (predictions->empty()) return;

    localDateTime = other->localDateTime;
    sportType = other->sportType;
    // Clones keep the two matches independent: an icon set later on the other's team does not
    // appear on this one.
    competition = CloneOrNull(other->competition);
    teamOne = CloneOrNull(other->teamOne);
    teamTwo = CloneOrNull(other->teamTwo);
    for (const auto& prediction : *predictions) {
        // If the other match lists the same id twice, the first entry supplies the text and
        // status.
        auto source = std::find_if(
            other->predictions->begin(), other->predictions->end(), [&](const TicketPredictionAdminDtoRef& candidate) {
                return candidate && candidate->Id() == prediction->Id();
            });
        if (source != other->predictions->end()) prediction->Update(source->get());
    }
}

TicketMatchAdminDtoRef TicketMatchAdminDto::FromDb(const Domain::TicketMatch& match)
{
    const auto sport =
        match.SportType ? BrimwoodFramework::Utility::TryParseEnum<Dtos::SportType>(*match.SportType) : std::nullopt;
    // The record works in local time while the stored form is universal; ToDb converts back.
    const DateTime local = match.UniversalDateTime.ToLocalTime();
    // Without a readable sport, any stored competition, sides and predictions are ignored, and
    // only id, time and prediction ids are taken. An absent prediction id still keeps its place in
    // the list.
    if (!sport) {
        std::vector<std::string> ids;
        ids.reserve(match.PredictionIds.size());
        for (const auto& predictionId : match.PredictionIds) ids.push_back(predictionId.value_or(""));
        return std::make_shared<TicketMatchAdminDto>(match.Id.value_or(""), local, std::move(ids));
    }
    std::vector<TicketPredictionAdminDtoRef> converted;
    converted.reserve(match.Predictions.size());
    for (const auto& prediction : match.Predictions) converted.push_back(TicketPredictionAdminDto::FromDb(prediction));
    return std::make_shared<TicketMatchAdminDto>(match.Id.value_or(""), local,
        match.Competition ? CompetitionAdminDto::FromDb(*match.Competition) : nullptr, *sport,
        match.TeamOne ? TeamAdminDto::FromDb(*match.TeamOne) : nullptr,
        match.TeamTwo ? TeamAdminDto::FromDb(*match.TeamTwo) : nullptr, std::move(converted));
}

Domain::TicketMatch TicketMatchAdminDto::ToDb() const
{
    // Null predictions are skipped, so the stored list can be shorter than the one held.
    std::vector<Domain::TicketPrediction> stored;
    if (predictions)
        for (const auto& prediction : *predictions)
            if (prediction) stored.push_back(prediction->ToDb());
    return Domain::TicketMatch(id, localDateTime.ToUniversalTime(), ToDbOrAbsent(competition),
        Common::Dtos::EnumName(sportType), ToDbOrAbsent(teamOne), ToDbOrAbsent(teamTwo), std::move(stored));
}

HierarchyMatchAdminDtoRef TicketMatchAdminDto::ToHierarchyMatch() const
{
    std::optional<std::vector<std::string>> ids;
    if (predictions) {
        // Creates the list even when there is nothing to add, so that a full match without
        // predictions yields an empty list and only a legacy one yields none.
        ids.emplace();
        for (const auto& prediction : *predictions)
            if (prediction) ids->push_back(prediction->Id());
    }
    return std::make_shared<HierarchyMatchAdminDto>(id, std::move(ids));
}

} // namespace AdminApp::Controller::Dtos
