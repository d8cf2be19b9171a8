#pragma once

// The ticket composer on the tickets page's composer side: a new ticket (a fresh id, no name, the VIP tier,
// no matches) or a private copy of the ticket being edited. The editor ticks matches and predictions of the
// day's published matches into the ticket and watches the ticket card follow; the ticket keeps the matches
// of other days while the editor moves through the days. Clear drops every match (those of other days too)
// and keeps the id, name and tier.
//
// Saving checks, in this order and before any network work: at least one match; a name that is not blank
// (the name is stored trimmed); then the connection. It publishes the ticket, and when the composer carries
// a notification, stores it (when cloud saving is on) and sends the push; then it goes back to the list
// side. A failure after the ticket was published keeps the composer open.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/screens/display/hierarchy/AdminHierarchyCompetitionDisplay.h"
#include "admin/screens/editors/DeepLinkNotificationEditor.h"
#include "admin/screens/selectors/AdminSelectors.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/filtering/SearchFilter.h"
#include "common/ui/tickets/TicketDisplay.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace AdminApp::Pages::Custom::Tickets {

class AdminTicketMatchesContainer : public Platform::Engine::Component {
public:
    using TicketRef = Controller::Dtos::TicketAdminDtoRef;
    using MatchRef = Controller::Dtos::MatchAdminDtoRef;
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    static constexpr std::string_view NotificationTitle = "A new strategy was added 💡";
    static constexpr std::string_view NotificationBody = "Check the app for the latest selections!";

    // Scene data ---------------------------------------------------------------------------------------------
    bool inEditMode { false };
    Platform::Engine::Ref<Common::Filtering::SearchFilter> searchFilter;
    Platform::Engine::Ref<Common::DatePicker::DatePickerOrchestrator> datePicker;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> freePredictionsOnly;
    Platform::Engine::Ref<Platform::UI::InputField> ticketName;
    Platform::Engine::Ref<Selectors::LockingTypeSelector> lockingType;
    Platform::Engine::Ref<Common::Tickets::TicketDisplay> ticketDisplay;
    Platform::Engine::Ref<Editors::DeepLinkNotificationEditor> deepLinkNotificationEditor;
    Platform::Engine::Ref<Common::Buttons::CustomButton> addNotificationButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> saveButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> clearButton;
    // Template of a competition card; the competition row lies inside it.
    Platform::Engine::Ref<Platform::Engine::GameObject> competitionComposer;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scroll;
    Platform::Engine::Ref<Platform::UI::ScrollRect> ticketPreviewScroll;
    Platform::Engine::Ref<Common::Buttons::CustomButton> forceDownload;
    Platform::Engine::Ref<Platform::Engine::GameObject> editorObject;
    Platform::Engine::Ref<Platform::Engine::GameObject> previewObject;

    // Opens the composer on a copy of `ticket`, or on a new ticket when it is null.
    void Initialise(const TicketRef& ticket);
    Platform::Tasks::Task<> FetchClientMatches(bool forceUpdate);
    void OnDateChanged(const DateTime& day);
    // A match ticked (a copy holding only its ticked predictions, `added` set) or unticked.
    void OnMatchUpdated(const MatchRef& match, bool added);
    void OnMatchesUpdated(const std::vector<MatchRef>& matches, bool added);
    void FilterBySearchTerms(const std::optional<std::string>& text);
    void FilterByFreePredictionsOnly();
    void Clear();
    Platform::Tasks::Task<> SaveTicketAsync();

    // The ticket being composed, and the competition rows now shown.
    const TicketRef& Data() const { return _data; }
    std::vector<Display::Hierarchy::AdminHierarchyCompetitionDisplay*> Competitions() const;
    // Force download: asks first when competitions are shown.
    void ForceDownload();

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(const MatchRef& match, bool added);
    void RenderPreview();
    void DestroyCompetitions();
    bool NotificationShown() const;

    TicketRef _data;
    std::vector<Platform::Engine::Ref<Display::Hierarchy::AdminHierarchyCompetitionDisplay>> _competitions;
    Platform::Engine::Connection matchConnection;
    Platform::Engine::Connection matchesConnection;
};

} // namespace AdminApp::Pages::Custom::Tickets
