/*
 * Spreads one competition's check state over its match rows and gathers it back from them.
 * Initialise fills _matches, which the later steps read: a change in a match row comes up through
 * its callback and recomputes the competition's own box, while a click goes down into the match
 * rows and then out as one event. Filters go down first as well, because the competition block's
 * visibility is read from the match blocks afterwards.
 */
#include "admin/screens/display/hierarchy/AdminHierarchyCompetitionDisplay.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"

#include <algorithm>

namespace AdminApp::Display::Hierarchy {

using Platform::Engine::GameObject;

namespace {

std::string TeamName(const Controller::Dtos::TeamAdminDtoRef& team) { return team ? team->Name() : std::string(); }

// A missing list and an id without an entry both give null, which the match row takes as nothing
// selected.
AdminHierarchyCompetitionDisplay::SelectionRef SelectionOf(
    const std::vector<AdminHierarchyCompetitionDisplay::SelectionRef>* selections, const std::string& matchId)
{
    if (!selections) return nullptr;
    for (const auto& entry : *selections)
        if (entry && entry->Id() == matchId) return entry;
    return nullptr;
}

} // namespace

void AdminHierarchyCompetitionDisplay::Initialise(
    const std::vector<MatchRef>& matches, const std::vector<SelectionRef>* selections)
{
    const MatchRef first = matches.empty() ? nullptr : matches.front();
    const auto& competition = first ? first->Competition() : nullptr;
    if (auto* label = competitionName.Get()) label->SetText(competition ? competition->Name() : std::string());
    const bool hasFlag = competition && competition->FlagSprite();
    if (auto* object = flag.Get()) object->SetActive(hasFlag);
    if (auto* image = flagImage.Get(); image && hasFlag) image->SetSprite(competition->FlagSprite());

    GameObject* container = matchContainer.Get();
    GameObject* parent = gameObject()->parent();
    Platform::Engine::Ref<AdminHierarchyCompetitionDisplay> self(this);
    if (container && parent)
        for (const MatchRef& match : matches) {
            if (!match) continue;
            GameObject* block = GameObject::Instantiate(*container, parent);
            block->SetActive(true);
            auto* row = block->GetComponentInChildren<AdminHierarchyMatchDisplay>(true);
            if (!row) continue;
            // Teams "Reds" and "Blues" give "Reds-Blues"; without a second team the name is
            // "Reds-".
            std::string name = TeamName(match->TeamOne()) + "-" + TeamName(match->TeamTwo());
            // The block takes the row's name too, so a script can reach each match by its teams.
            block->SetName(name);
            row->gameObject()->SetName(std::move(name));
            row->Initialise(
                match,
                [self] {
                    if (auto* owner = self.Get()) owner->OnMatchStatusUpdated();
                },
                SelectionOf(selections, match->Id()));
            _matches.emplace_back(row);
        }
    // The match rows set their state in Initialise without calling back, so the competition's
    // state is worked out once here; with no rows it is unchecked.
    OnMatchStatusUpdated();
}

void AdminHierarchyCompetitionDisplay::OnMatchStatusUpdated()
{
    UpdateStatus(std::any_of(
        _matches.begin(), _matches.end(), [](const auto& row) { return row && row->IsChecked(); }));
}

void AdminHierarchyCompetitionDisplay::OnClickAction()
{
    // Without match rows the click ends before the toggle, since no row could back a checked
    // state.
    if (_matches.empty()) return;
    InteractableCheckbox::OnClickAction();
    const bool checked = IsChecked();
    std::vector<MatchRef> reported;
    for (auto& row : _matches) {
        // A hidden match is passed over when checking but cleared when unchecking. With three
        // matches, one of them filtered out, checking reports two and unchecking reports three.
        if (!row || (checked && !row->IsBlockShown())) continue;
        row->CompetitionContainerUpdated(checked);
        if (checked) {
            // ActiveData is null for a row without a match, but Initialise skips null matches, so
            // the result can be used directly.
            reported.push_back(row->ActiveData()->Clone());
        } else if (const auto& original = row->OriginalData()) {
            reported.push_back(original->Clone());
        }
    }
    OnMatchesUpdated.Invoke(reported, checked);
}

GameObject* AdminHierarchyCompetitionDisplay::Block() const { return gameObject()->parent(); }

bool AdminHierarchyCompetitionDisplay::IsBlockShown() const
{
    GameObject* block = Block();
    return block && block->activeSelf();
}

void AdminHierarchyCompetitionDisplay::UpdateBlockVisibility()
{
    // Each row answers with its own block's activeSelf flag, which does not depend on the
    // competition block above it. A hidden competition can therefore come back once a looser
    // filter shows one of its matches.
    bool anyShown = std::any_of(
        _matches.begin(), _matches.end(), [](const auto& row) { return row && row->IsBlockShown(); });
    if (GameObject* block = Block()) block->SetActive(anyShown);
}

void AdminHierarchyCompetitionDisplay::FilterByString(std::string_view text)
{
    for (auto& row : _matches)
        if (row) row->FilterByString(text);
    UpdateBlockVisibility();
}

void AdminHierarchyCompetitionDisplay::FilterByFreePredictionsOnly(bool freeOnly)
{
    for (auto& row : _matches)
        if (row) row->FilterByFreePredictionsOnly(freeOnly);
    UpdateBlockVisibility();
}

void AdminHierarchyCompetitionDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // A Ref member added to this class needs its own line here, or the visitor will not see it.
    InteractableCheckbox::VisitReferences(visitor);
    visitor(flag);
    visitor(flagImage);
    visitor(competitionName);
    visitor(matchContainer);
    visitor(_matches);
}

} // namespace AdminApp::Display::Hierarchy
