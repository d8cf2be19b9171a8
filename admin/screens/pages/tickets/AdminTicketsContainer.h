#pragma once

// The tickets list of one day: one row per ticket (free first, then ad, then VIP tickets, each tier in the
// controller's order), the per-tier summary over the day's tickets, the search field and the won-only box.
//
// The first start sets up the picker, the search, the box and the two buttons, runs the daily ticket
// clean-up (a failure is only shown) and starts the first download. Each later showing downloads again;
// each hiding destroys the rows. A download shows the busy overlay and checks the connection (stopping with
// its error when there is none); a failed read leaves the rows as they were; a completed one replaces them,
// so when downloads overlap the last to finish decides the list.
//
// Deleting a row's ticket (confirmed in the row's pop-up) removes it in the cloud, then downloads again.
// Editing and "new ticket" open the composer side through ticketsEditorPanel.

#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "admin/screens/pages/tickets/AdminTicketPreviewDisplay.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/filtering/SearchFilter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace AdminApp::Pages::Custom::Tickets {

class AdminTicketsEditor;

class AdminTicketsContainer : public Platform::Engine::Component {
public:
    using TicketRef = Controller::Dtos::TicketAdminDtoRef;
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // Scene data ---------------------------------------------------------------------------------------------
    bool isInitialised { false };
    Platform::Engine::Ref<Common::Filtering::SearchFilter> searchFilter;
    Platform::Engine::Ref<Common::DatePicker::DatePickerOrchestrator> datePicker;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> wonTicketsOnly;
    Platform::Engine::Ref<AdminTicketsEditor> ticketsEditorPanel;
    Platform::Engine::Ref<Display::Stats::AdminStatsDisplayInfo> ticketsSummary;
    // Kept inactive, outside the list's content.
    Platform::Engine::Ref<AdminTicketPreviewDisplay> ticketTemplate;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scroll;
    Platform::Engine::Ref<Common::Buttons::CustomButton> forceDownload;
    Platform::Engine::Ref<Common::Buttons::CustomButton> addTicketButton;
    // Optional: shown while the list has no row at all (not while the filters hide them).
    Platform::Engine::Ref<Platform::Engine::GameObject> emptyList;

    // Downloads and rebuilds the list; not cancelled by a newer call.
    Platform::Tasks::Task<> FetchTicketsAsync();
    void OnDateChanged(const DateTime& day);
    void FilterBySearchTerms(const std::optional<std::string>& text);
    void FilterByWonTicketsOnly();
    Platform::Tasks::Task<> OnConfirmedRemovalAsync(TicketRef ticket);
    void OnConfirmEdit(const TicketRef& ticket);
    // Force download: asks first when rows are shown.
    void ForceDownload();

    // The rows now shown, in display order.
    std::vector<AdminTicketPreviewDisplay*> Rows() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Tasks::Task<> StartAsync();
    void DestroyRows();
    void UpdateEmptyState();

    std::vector<Platform::Engine::Ref<AdminTicketPreviewDisplay>> _tickets;
    Platform::Engine::Connection removalConnection;
    Platform::Engine::Connection editConnection;
};

} // namespace AdminApp::Pages::Custom::Tickets
