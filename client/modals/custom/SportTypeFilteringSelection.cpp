/*
 * Keeps a row's tick in isSelected and mirrors it to the check box. Setup, taps and the modal's
 * own ticking all go through UpdateStatus, which keeps the two in step.
 */
#include "client/modals/custom/SportTypeFilteringSelection.h"

#include "client/modals/ModalsManager.h"

namespace ClientApp::ModalsElements::Custom {

std::string SportTypeFilteringSelection::DisplayName(SportType sport)
{
    return sport == SportType::TableTennis ? "Table Tennis" : Common::Dtos::EnumName(sport);
}

void SportTypeFilteringSelection::Initialise(SportType sport, const Platform::UI::SpriteRef& icon)
{
    sportSelection = sport;
    if (auto* image = logoIcon.Get(); image && icon) image->SetSprite(icon);
    if (auto* text = sportNameText.Get()) text->SetText(DisplayName(sport));
    UpdateStatus(false);
}

void SportTypeFilteringSelection::UpdateStatus(bool selected)
{
    // The flag is set even without a check box, so IsSelected stays right for a row that has none.
    isSelected = selected;
    if (auto* box = checkbox.Get()) box->UpdateStatus(selected);
}

void SportTypeFilteringSelection::OnClickAction()
{
    // The base click runs even while a modal animates; only the toggle is held back.
    CustomButton::OnClickAction();
    if (ModalsManager::IsBusy()) return;
    UpdateStatus(!isSelected);
}

void SportTypeFilteringSelection::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(logoIcon);
    visitor(sportNameText);
    visitor(checkbox);
}

} // namespace ClientApp::ModalsElements::Custom
