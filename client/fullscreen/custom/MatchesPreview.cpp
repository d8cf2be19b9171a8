/*
 * Sets up the day's match list anew at each entry, from cancelling the previous request to
 * starting the first load, and takes it down again when the page is disabled.
 */
#include "client/fullscreen/custom/MatchesPreview.h"

namespace ClientApp::FullScreenElements::Custom {

void MatchesPreview::ProcessEntryParameters(const Parameters& parameters)
{
    CancelRequest();
    ResetPanels();
    WireTriggers();

    const MatchesFilterInfo* given = ParameterAt<MatchesFilterInfo>(parameters, 0);
    MatchesFilterInfo filter = given ? *given : MatchesFilterInfo(Date::Today(), false, std::nullopt);
    SetFilter(filter);

    WireSearchButton();
    StartDatePicker(filter.LocalDate());
    StartSportFilter(filter.SportTypes());
    if (auto* title = pageTitleText.Get()) title->SetText(filter.HasVipPredictions() ? VipTitle : Title);
    // Comes last because the load works from the filter and from the day the picker was just set
    // to.
    OnDateChanged(CurrentDate());
}

void MatchesPreview::OnDisable()
{
    CancelRequest();
    DestroyContainers();
    SetSearchInteractable(true);
    MatchesDataPage::OnDisable();
}

void MatchesPreview::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    MatchesDataPage::VisitReferences(visitor);
    visitor(pageTitleText);
}

} // namespace ClientApp::FullScreenElements::Custom
