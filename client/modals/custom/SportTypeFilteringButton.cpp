/*
 * Initialise stores the choice silently, whereas UpdateData stores it first and then notifies, so
 * a callback that reads SelectedSports already sees the new list.
 */
#include "client/modals/custom/SportTypeFilteringButton.h"

#include "client/modals/ModalsManager.h"

namespace ClientApp::ModalsElements::Custom {

void SportTypeFilteringButton::Initialise(Callback onSportsChanged, const std::vector<SportType>& sports)
{
    selectedSports = sports;
    _onSportsChanged = std::move(onSportsChanged);
}

void SportTypeFilteringButton::UpdateData(const std::vector<SportType>& sports)
{
    selectedSports = sports;
    if (_onSportsChanged) _onSportsChanged(selectedSports);
}

void SportTypeFilteringButton::OnClickAction()
{
    // A tap during an animation is dropped, not queued.
    if (ModalsManager::IsBusy() || !ModalsManager::HasInstance()) return;
    ModalsManager::Instance()->ShowModal(modalName, {}, { this });
}

} // namespace ClientApp::ModalsElements::Custom
