/*
 * Builds the sport rows once, reuses them at later openings and collects their ticks when Done is
 * clicked. While the modal is open the ticks live in the rows alone: selectedSports is written at
 * opening and again at Done, so it does not follow taps in between.
 */
#include "client/modals/custom/SportTypeFilteringModal.h"

#include "client/modals/ModalsManager.h"
#include "client/repository/ClientRepository.h"

#include <algorithm>

namespace ClientApp::ModalsElements::Custom {

using Platform::Engine::GameObject;

void SportTypeFilteringModal::ProcessEntryParameters(const Parameters& parameters)
{
    if (!isInitialised && availableData.empty()) BuildRows();

    auto* const* button = ParameterAt<SportTypeFilteringButton*>(parameters, 0);
    if (!button || !*button) return;
    _filteringButton = *button;
    selectedSports = (*button)->SelectedSports();
    // Every row is set, not just the chosen ones, so ticks left from an opening that was closed
    // without Done disappear.
    for (auto& row : availableData) {
        if (!row) continue;
        const bool ticked =
            std::find(selectedSports.begin(), selectedSports.end(), row->SportSelection()) != selectedSports.end();
        row->UpdateStatus(ticked);
    }
}

void SportTypeFilteringModal::BuildRows()
{
    isInitialised = true;
    GameObject* parent = spawnPlace.Get();
    if (parent && selectionTemplate && Repository::ClientRepository::HasInstance()) {
        for (const auto& [icon, sport] : Repository::ClientRepository::Instance()->GetSportData()) {
            GameObject* copy = GameObject::Instantiate(*selectionTemplate->gameObject(), parent);
            copy->SetName(SportTypeFilteringSelection::DisplayName(sport));
            copy->SetActive(true);
            auto* row = copy->GetComponent<SportTypeFilteringSelection>();
            row->Initialise(sport, icon);
            availableData.emplace_back(row);
        }
    }
    if (auto* done = doneButton.Get()) {
        // The click handler holds a Ref and tests it before the call, so it does not rely on a
        // bare pointer to the modal.
        Platform::Engine::Ref<SportTypeFilteringModal> self = this;
        done->AssignClickEvent(
            this,
            [self] {
                if (self) self->OnDoneClicked();
            },
            false);
    }
}

void SportTypeFilteringModal::OnDoneClicked()
{
    if (ModalsManager::IsBusy()) return;
    // The list is rebuilt from the rows, so with no row ticked the button receives an empty list.
    selectedSports.clear();
    for (const auto& row : availableData)
        if (row && row->IsSelected()) selectedSports.push_back(row->SportSelection());
    // The button, and through it the page's callback, gets the new choice before the modal is told
    // to close.
    if (auto* button = _filteringButton.Get()) button->UpdateData(selectedSports);
    if (ModalsManager::HasInstance()) ModalsManager::Instance()->CloseModal(modalName);
}

void SportTypeFilteringModal::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    ModalPage::VisitReferences(visitor);
    visitor(doneButton);
    visitor(spawnPlace);
    visitor(selectionTemplate);
    for (auto& row : availableData) visitor(row);
    visitor(_filteringButton);
}

} // namespace ClientApp::ModalsElements::Custom
