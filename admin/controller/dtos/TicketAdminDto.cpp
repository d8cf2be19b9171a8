/*
 * Holds a ticket's matches together with the period worked out from them, and turns the ticket
 * into its stored and display forms. The constructor drops null matches and AddOrUpdateMatch
 * ignores them, so the other methods use each held match without a null test. Merging, cloning and
 * storing a single match is left to TicketMatchAdminDto; this code decides which matches stay and
 * in what order they are shown. Whatever changes the list here must end with UpdateDates, since
 * the period is kept in fields and not computed on reading.
 */
#include "admin/controller/dtos/TicketAdminDto.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/RecordCopies.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/controller/utils/TextUtils.h"

#include <algorithm>

namespace AdminApp::Controller::Dtos {

namespace Domain = Common::Database::Domain;
namespace Display = Common::Tickets::Domain;

namespace {

// Returns a reference, so a match without a competition needs a string that outlives the call; the
// static one serves for that. The resulting empty name is also what makes ToTicketDisplayData
// leave the match out.
const std::string& CompetitionName(const TicketMatchAdminDto& match)
{
    static const std::string none;
    return match.Competition() ? match.Competition()->Name() : none;
}

const std::string& CompetitionId(const TicketMatchAdminDto& match)
{
    static const std::string none;
    return match.Competition() ? match.Competition()->Id() : none;
}

const std::string& TeamName(const TeamAdminDtoRef& team)
{
    static const std::string none;
    return team ? team->Name() : none;
}

Display::TicketMatchData ToDisplay(const TicketMatchAdminDto& match, const AdminController& controller)
{
    std::vector<Display::TicketPredictionData> predictions;
    if (match.Predictions())
        for (const auto& prediction : *match.Predictions())
            if (prediction) predictions.emplace_back(prediction->Text(), prediction->Status());
    return Display::TicketMatchData(TeamName(match.TeamOne()), TeamName(match.TeamTwo()), match.LocalDateTime(),
        controller.SpriteBySportType(match.SportType()), std::move(predictions));
}

} // namespace

TicketAdminDto::TicketAdminDto(std::string id, std::string name, Dtos::LockingType lockingType,
    std::optional<std::vector<TicketMatchAdminDtoRef>> matches)
    : id(std::move(id))
    , name(std::move(name))
    , lockingType(lockingType)
    , matches(matches ? std::move(*matches) : std::vector<TicketMatchAdminDtoRef> {})
{
    // The parameter has the same name and has already been moved from, so the member needs
    // "this->". Nulls must go before UpdateDates, which dereferences every match.
    std::erase(this->matches, nullptr);
    UpdateDates();
}

// One Loss settles the ticket at once, even after undecided predictions: Win, Undefined, Loss
// gives Lost, while Win, Undefined gives Undefined. Null predictions are passed over and do not
// affect the result.
TicketOutcome TicketAdminDto::Outcome() const
{
    bool allWon = true;
    for (const auto& match : matches) {
        if (!match->Predictions()) {
            // A match with no list (the legacy form) keeps the ticket from being won, but the loop
            // goes on because a later match may still hold a Loss.
            allWon = false;
            continue;
        }
        for (const auto& prediction : *match->Predictions()) {
            if (!prediction) continue;
            if (prediction->Status() == WinStatus::Loss) return TicketOutcome::Lost;
            if (prediction->Status() != WinStatus::Win) allWon = false;
        }
    }
    return allWon ? TicketOutcome::Won : TicketOutcome::Undefined;
}

void TicketAdminDto::AddOrUpdateMatch(const TicketMatchAdminDtoRef& match)
{
    if (!match) return;
    auto existing = std::find_if(
        matches.begin(), matches.end(), [&](const TicketMatchAdminDtoRef& held) { return held->Id() == match->Id(); });
    if (existing == matches.end()) {
        matches.push_back(match);
    } else {
        (*existing)->Update(match.get());
        // Checked after the merge, because Update may have removed the last prediction. Only a
        // merged match can be dropped this way; a newly appended one is kept even with an empty
        // list. The reference points into the held match and must not be used after the erase.
        const auto& kept = (*existing)->Predictions();
        if (!kept || kept->empty()) matches.erase(existing);
    }
    UpdateDates();
}

void TicketAdminDto::RemoveMatch(std::string_view ticketMatchId)
{
    if (ticketMatchId.empty()) return;
    auto existing = std::find_if(matches.begin(), matches.end(),
        [&](const TicketMatchAdminDtoRef& held) { return held->Id() == ticketMatchId; });
    if (existing != matches.end()) matches.erase(existing);
    UpdateDates();
}

// Call this after changing the start of a held match through its own setter, as the ticket does
// not notice such a change.
void TicketAdminDto::UpdateDates()
{
    // An empty list has no smallest or largest element to dereference, so it is handled first.
    if (matches.empty()) {
        localPeriodStart = DateTime::Now();
        localPeriodEnd = DateTime::Now();
        return;
    }
    auto byStart = [](const TicketMatchAdminDtoRef& left, const TicketMatchAdminDtoRef& right) {
        return left->LocalDateTime() < right->LocalDateTime();
    };
    // Both ends are start times: matches at 14:00, 18:30 and 16:00 give a period from 14:00 to
    // 18:30, not to the end of the last match.
    localPeriodStart = (*std::min_element(matches.begin(), matches.end(), byStart))->LocalDateTime();
    localPeriodEnd = (*std::max_element(matches.begin(), matches.end(), byStart))->LocalDateTime();
}

TicketAdminDtoRef TicketAdminDto::Clone() const
{
    std::vector<TicketMatchAdminDtoRef> copies;
    copies.reserve(matches.size());
    for (const auto& match : matches) copies.push_back(match->Clone());
    // The constructor works out the period afresh, so values given through SetLocalPeriodStart or
    // SetLocalPeriodEnd are not carried to the copy.
    return std::make_shared<TicketAdminDto>(id, name, lockingType, std::move(copies));
}

TicketAdminDtoRef TicketAdminDto::FromDb(const Domain::Ticket& ticket)
{
    std::vector<TicketMatchAdminDtoRef> converted;
    converted.reserve(ticket.Matches.size());
    for (const auto& match : ticket.Matches) converted.push_back(TicketMatchAdminDto::FromDb(match));
    return std::make_shared<TicketAdminDto>(ticket.Id.value_or(""), ticket.Name.value_or(""),
        Common::Dtos::ParseStoredName<Dtos::LockingType>(ticket.LockingType), std::move(converted));
}

Domain::Ticket TicketAdminDto::ToDb() const
{
    std::vector<Domain::TicketMatch> stored;
    stored.reserve(matches.size());
    for (const auto& match : matches) stored.push_back(match->ToDb());
    return Domain::Ticket(id, name, Common::Dtos::EnumName(lockingType), std::move(stored));
}

Display::TicketDisplayData TicketAdminDto::ToTicketDisplayData() const
{
    // A name that is not empty also proves that the competition exists, which the group header
    // below relies on when it reads Competition() without a test.
    std::vector<TicketMatchAdminDtoRef> shown;
    for (const auto& match : matches)
        if (!CompetitionName(*match).empty()) shown.push_back(match);
    // This order decides the order of the groups, as each group is placed where its first match
    // appears. Within one sport, A at 13:00, B at 14:00 and A at 15:00 give group A with two
    // matches, then group B.
    std::stable_sort(
        shown.begin(), shown.end(), [](const TicketMatchAdminDtoRef& left, const TicketMatchAdminDtoRef& right) {
            if (left->SportType() != right->SportType()) return left->SportType() < right->SportType();
            if (left->LocalDateTime() != right->LocalDateTime()) return left->LocalDateTime() < right->LocalDateTime();
            return Utils::CompareInCulture(CompetitionName(*left), CompetitionName(*right)) < 0;
        });

    std::vector<std::vector<TicketMatchAdminDtoRef>> groups;
    // Runs parallel to groups: keys[i] belongs to groups[i], so the two must always be extended
    // together. Competitions that share a name but not an id stay apart.
    std::vector<std::pair<Dtos::SportType, std::string>> keys;
    for (const auto& match : shown) {
        std::pair<Dtos::SportType, std::string> key { match->SportType(), CompetitionId(*match) };
        auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end()) {
            keys.push_back(std::move(key));
            groups.push_back({ match });
        } else {
            groups[std::size_t(found - keys.begin())].push_back(match);
        }
    }

    // The controller must exist before this is called, since the instance is dereferenced even
    // when no match is shown.
    const AdminController& controller = *AdminController::Instance();
    std::vector<Display::TicketCompetitionData> competitions;
    competitions.reserve(groups.size());
    for (auto& group : groups) {
        // The matches arrive already in order of start; this sort settles equal starts by id
        // instead of by insertion order.
        std::stable_sort(
            group.begin(), group.end(), [](const TicketMatchAdminDtoRef& left, const TicketMatchAdminDtoRef& right) {
                if (left->LocalDateTime() != right->LocalDateTime())
                    return left->LocalDateTime() < right->LocalDateTime();
                return Utils::CompareInCulture(left->Id(), right->Id()) < 0;
            });
        std::vector<Display::TicketMatchData> rows;
        rows.reserve(group.size());
        for (const auto& match : group) rows.push_back(ToDisplay(*match, controller));
        // The first match supplies the name and flag for the whole group.
        const auto& first = *group.front();
        competitions.emplace_back(std::move(rows), first.Competition()->Name(), first.Competition()->FlagSprite());
    }
    // The period covers all matches of the ticket, including those left out of the display above.
    return Display::TicketDisplayData(id, name, localPeriodStart, localPeriodEnd, std::move(competitions));
}

} // namespace AdminApp::Controller::Dtos
