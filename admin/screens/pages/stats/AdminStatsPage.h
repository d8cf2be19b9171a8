#pragma once

// The statistics page: the stored daily statistics over the periods of its panels, in match mode or ticket
// mode (whichever marker, matchesImage or ticketsImage, is active when a fetch starts). Each showing returns
// to the periods view and fetches. In match mode a period panel's details button opens the details view, one
// panel per sport over that period; the close button leaves it without fetching.
//
// A fetch shows the busy overlay, checks the connection, reads the statistics from the earliest start of all
// period panels to now, fills each panel with the records of its own range and ends with "Stats updated!".
// A failure is a warning with its first error; the panels keep their texts. Fetches are not cancelled: the
// last to finish writes the panels.
//
// The mode buttons keep the listeners the scene gave them (those switch the markers) and get one fetch
// listener, added at the first showing only, so a click after several showings starts one fetch.

#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "admin/screens/pages/stats/DateRange.h"
#include "admin/screens/pages/stats/IAdminStatsSource.h"
#include "admin/screens/shell/BaseAdminPage.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"

#include <vector>

namespace AdminApp::Pages::Custom::Stats {

class AdminStatsPage : public Shell::BaseAdminPage {
public:
    static constexpr std::string_view DefaultTitle = "Statistics";

    AdminStatsPage() { pageName = Shell::AdminPageName::Statistics; }

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> title;
    Platform::Engine::Ref<Common::Buttons::CustomButton> forceDownload;
    Platform::Engine::Ref<Common::Buttons::CustomButton> closeButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> matchesButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> ticketsButton;
    Platform::Engine::Ref<Platform::Engine::GameObject> sportTypeGridContainer;
    Platform::Engine::Ref<Platform::Engine::GameObject> periodGridContainer;
    Platform::Engine::Ref<Platform::Engine::GameObject> selector;
    Platform::Engine::Ref<Platform::Engine::GameObject> matchesImage;
    Platform::Engine::Ref<Platform::Engine::GameObject> ticketsImage;
    // Where the statistics come from; the admin controller when unset.
    IAdminStatsSource* statsSource { nullptr };

    // One fetch in the present mode; the task ends when it has ended.
    Platform::Tasks::Task<> FetchAsync();
    void OpenDetails(Domain::DateRange range);
    void CloseDetails();

    const std::vector<Controller::Dtos::DailyStatsAdminDtoRef>& MatchesStats() const { return _matchesStats; }
    const std::vector<Controller::Dtos::TicketsStatsAdminDtoRef>& TicketsStats() const { return _ticketsStats; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    IAdminStatsSource& Source() const;

    std::vector<Controller::Dtos::DailyStatsAdminDtoRef> _matchesStats;
    std::vector<Controller::Dtos::TicketsStatsAdminDtoRef> _ticketsStats;
    bool modeListenersAdded { false };
};

} // namespace AdminApp::Pages::Custom::Stats
