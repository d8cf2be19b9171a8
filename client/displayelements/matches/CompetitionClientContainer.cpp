/*
 * Builds and maintains one competition's block of match rows, with a header taken from the first
 * match of the list. Initialise fills the block and fixes its id and sport, and UpdateData later
 * reconciles the rows with a new list by match id. Both get new rows from MakeRow, which creates
 * and fills a row but leaves adding it to m_matches to them. The order of m_matches is the order
 * of creation, while the order on screen is held by the sibling indices, so the two can differ
 * after an update. The filters hand their criterion to the rows and then derive the block's own
 * visibility from them.
 */
#include "client/displayelements/matches/CompetitionClientContainer.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <unordered_set>

namespace ClientApp::DisplayElements::Matches {

using Platform::Engine::GameObject;

namespace {

// A match's id as the update compares it: an empty id reads as "null", like CompetitionId.
std::string IdOf(const Repository::Dtos::MatchClientDto& match)
{
    return match.Id().empty() ? "null" : match.Id();
}

} // namespace

void CompetitionClientContainer::Initialise(const std::vector<MatchClientDto>& matches)
{
    if (matches.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    const MatchClientDto& first = matches.front();
    competitionId = first.Competition().Id();
    sportType = first.SportType();
    gameObject()->SetName(first.Competition().Name());
    ShowHeader(first.Competition());

    m_matches.clear();
    // MakeRow returns null when there is no row template, so the block then has a header and no
    // rows.
    for (const auto& match : matches)
        if (auto* row = MakeRow(match)) m_matches.emplace_back(row);
}

void CompetitionClientContainer::UpdateData(const std::vector<MatchClientDto>& matches)
{
    if (matches.empty()) return;
    std::unordered_set<std::string> ids;
    // The ids are gathered first so that each existing row can be tested with one lookup instead
    // of a scan of the new list.
    for (const auto& match : matches) ids.insert(IdOf(match));

    // A row stays only if it still exists, holds a record and that record's id is in the new list.
    // References that are already empty are dropped without a Destroy.
    std::erase_if(m_matches, [&](const auto& row) {
        if (row && row->Data() && ids.contains(IdOf(*row->Data()))) return false;
        if (row) Platform::Engine::Object::Destroy(row->gameObject());
        return true;
    });

    // Going upwards matters: each row is put in place behind those already placed, so later moves
    // do not shift them. The record at i = 2, for example, goes to sibling index 3.
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const MatchClientDto& match = matches[i];
        // Rows are looked up by id because their position in m_matches says nothing about their
        // place in the new list. If two records share an id, both reach the same row, which ends
        // with the later one.
        auto found = std::find_if(m_matches.begin(), m_matches.end(),
            [&](const auto& row) { return row && row->Data() && IdOf(*row->Data()) == IdOf(match); });
        SmallClientMatchDisplay* row = nullptr;
        if (found != m_matches.end()) {
            row = found->Get();
            row->Initialise(match);
        } else if ((row = MakeRow(match))) {
            m_matches.emplace_back(row);
        }
        // The header is the first child; the rows follow it in the new order.
        if (row) row->gameObject()->SetSiblingIndex(int(i) + 1);
    }
    ShowHeader(matches.front().Competition());
}

void CompetitionClientContainer::ShowHeader(const Repository::Dtos::CompetitionClientDto& competition)
{
    if (auto* text = competitionName.Get()) text->SetText(competition.Name());
    const std::string country = competition.Country().value_or("");
    const std::string region = competition.Region().value_or("");
    GameObject* line = countryRegionObject.Get();
    if (country.empty() && region.empty()) {
        if (line) line->SetActive(false);
        return;
    }
    if (line) line->SetActive(true);
    // The country wins when both are present; the region is shown only in its absence.
    if (auto* text = countryRegionName.Get()) text->SetText(country.empty() ? region : country);
    const auto& sprite = competition.FlagSprite();
    if (auto* holder = flag.Get()) holder->SetActive(sprite != nullptr);
    if (auto* image = flagImage.Get(); image && sprite) image->SetSprite(sprite);
}

SmallClientMatchDisplay* CompetitionClientContainer::MakeRow(const MatchClientDto& match)
{
    if (!matchDisplay) {
        Platform::Engine::Log::Error("CompetitionClientContainer: the row template is missing.");
        return nullptr;
    }
    // The copy becomes a child of this block, wherever the template itself is kept.
    GameObject* copy = GameObject::Instantiate(*matchDisplay->gameObject(), gameObject());
    copy->SetAsLastSibling();
    // The template is kept inactive, so the copy has to be switched on.
    copy->SetActive(true);
    copy->SetName(match.TeamOne().Name() + "-" + match.TeamTwo().Name());
    auto* row = copy->GetComponent<SmallClientMatchDisplay>();
    row->Initialise(match);
    return row;
}

void CompetitionClientContainer::FilterByString(const std::optional<std::string>& input)
{
    for (auto& row : m_matches)
        if (row) row->FilterByString(input);
    UpdateVisibility();
}

void CompetitionClientContainer::FilterBySportTypes(const std::vector<SportType>& types)
{
    for (auto& row : m_matches)
        if (row) row->FilterBySportTypes(types);
    UpdateVisibility();
}

void CompetitionClientContainer::UpdateVisibility()
{
    // This reads each row's own active flag, so a block that was hidden can show again once a row
    // matches. A block without rows is hidden.
    bool any = std::any_of(
        m_matches.begin(), m_matches.end(), [](const auto& row) { return row && row->gameObject()->activeSelf(); });
    gameObject()->SetActive(any);
}

std::vector<CompetitionClientContainer::MatchClientDto> CompetitionClientContainer::Matches() const
{
    std::vector<MatchClientDto> matches;
    // The result holds copies, so changing it does not affect the rows.
    for (const auto& row : m_matches)
        if (row && row->Data()) matches.push_back(*row->Data());
    return matches;
}

void CompetitionClientContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(flag);
    visitor(countryRegionObject);
    visitor(flagImage);
    visitor(competitionName);
    visitor(countryRegionName);
    visitor(matchDisplay);
    // The rows made at run time are visited along with the scene references; a new Ref member has
    // to be added to this list to be reached.
    for (auto& row : m_matches) visitor(row);
}

} // namespace ClientApp::DisplayElements::Matches
