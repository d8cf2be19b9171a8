/*
 * Sets up the VIP list in a fixed order: the picker and sport filter come before SetFilter, which
 * reads them, and the load comes last.
 */
#include "client/navigation/custom/local/VipEventsPage.h"

namespace ClientApp::Navigation::Custom::Local {

void VipEventsPage::Start()
{
    MatchesDataPage::Start();
    WireTriggers();
    WireSearchButton();
    StartDatePicker();
    StartSportFilter({});
    const std::vector<SportType> sports = sportTypeFilter ? sportTypeFilter->SelectedSports() : std::vector<SportType> {};
    SetFilter(MatchesFilterInfo(CurrentDate(), true, sports));
    OnDateChanged(CurrentDate());
}

} // namespace ClientApp::Navigation::Custom::Local
