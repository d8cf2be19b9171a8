#pragma once

// What the two match editors share: the panel beside a match list in which an editor opens one match, sets its
// teams, ids, sport, kick-off and competition, writes its predictions, publishes it and may send a push
// notification linking to it. The opened match is worked on as a deep copy; a save builds a new match from
// the fields.
//
// Closed (the placeholder shown, the panel hidden) after the first start, after every showing, after cancel
// and after a successful save or delete. Each showing subscribes to the list's row clicks (see
// SubscribeRowClicks); hiding ends the subscription.
//
// Save order; every stop shows its alert, hides the busy overlay and leaves the editor open with its fields:
//   overlay, every prediction editor's Prediction (none: "No predictions!"; else the first failure), the
//   connection, team one, team two, the match id and then the unique id (each with every blank removed; empty:
//   "Match id is required" / "Unique id is required"), sport, kick-off, competition, the notification block
//   when shown, then the publish, "Predictions were added!" and the save event; with the block shown, the
//   cloud copy of the notification (when its box is checked) and the push, both linking to the saved id.
// Delete (after "Are you sure?" / "There will be no recovery."): overlay, connection, then the id of the match
// that was opened (whatever the id field now holds), "Client Match was removed!" and the delete event.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/screens/editors/CompetitionAdminEditor.h"
#include "admin/screens/editors/DateTimeAdminEditor.h"
#include "admin/screens/editors/DeepLinkNotificationEditor.h"
#include "admin/screens/editors/MatchAdminContainer.h"
#include "admin/screens/editors/PredictionAdminEditor.h"
#include "admin/screens/editors/TeamAdminEditor.h"
#include "admin/screens/selectors/AdminSelectors.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace AdminApp::Pages::MatchEditors {

class MatchEditorBase : public Platform::Engine::Component {
public:
    static constexpr std::string_view DefaultNotificationTitle = "🥅 Ready for action?";

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::Engine::GameObject> noDataObject;
    Platform::Engine::Ref<Platform::Engine::GameObject> matchEditorObject;
    Platform::Engine::Ref<Editors::MatchAdminContainer> matchContainer;
    Platform::Engine::Ref<Editors::TeamAdminEditor> teamOneEditor;
    Platform::Engine::Ref<Editors::TeamAdminEditor> teamTwoEditor;
    Platform::Engine::Ref<Platform::UI::InputField> uniqueIdInput;
    Platform::Engine::Ref<Platform::UI::InputField> matchIdInput;
    Platform::Engine::Ref<Selectors::SportTypeSelector> sportTypeSelector;
    Platform::Engine::Ref<Editors::DateTimeAdminEditor> dateTimeEditor;
    Platform::Engine::Ref<Editors::CompetitionAdminEditor> competitionAdminEditor;
    Platform::Engine::Ref<Editors::DeepLinkNotificationEditor> deepLinkingEditor;
    Platform::Engine::Ref<Common::Buttons::CustomButton> cancelButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> saveButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> deleteButton;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scroll;
    Platform::Engine::Ref<Common::Buttons::CustomButton> addPredictionButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> addNotificationButton;
    // The template of one prediction editor; kept outside the editor's own tree.
    Platform::Engine::Ref<Editors::PredictionAdminEditor> predictionAdminEditor;

    // Opens a match (see the file comment); a null match is a new one where the editor allows it.
    void InitialiseEditor(const Controller::Dtos::MatchAdminDtoRef& matchData);
    // A row of the list was clicked.
    virtual void OnMatchClicked(const Controller::Dtos::MatchAdminDtoRef& matchAdminDto) = 0;
    void SaveMatch();
    void DeleteMatch();
    // The same as tasks that end when the operation has ended.
    Platform::Tasks::Task<> SaveMatchAsync();
    Platform::Tasks::Task<> DeleteMatchAsync();
    void AddPrediction();
    void ShowNotificationBlock();
    void Close();

    bool IsOpen() const;
    // Every prediction editor below this editor, inactive ones included, in hierarchy order.
    std::vector<Editors::PredictionAdminEditor*> PredictionEditors() const;
    // The copy of the opened match (null for a new one or when closed).
    const Controller::Dtos::MatchAdminDtoRef& OpenedMatch() const { return _openedMatch; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hooks of the two editors.
    virtual Platform::Engine::Connection SubscribeRowClicks() = 0;
    virtual void BindExtraButtons() { }
    virtual Common::Dtos::SportType SportForAddedPrediction() const = 0;
    virtual void OnOpened(Common::Dtos::SportType sport, bool isNewMatch) = 0;
    virtual void RaiseSaved(const Controller::Dtos::MatchAdminDtoRef& saved) = 0;
    virtual void RaiseDeleted(const std::string& id) = 0;
    virtual void OnCancelClicked() { Close(); }

    // Asks "Are you sure?" / "You will lose the current data." and runs `action` on confirmation.
    static void ConfirmLosingData(std::function<void()> action);

private:
    Editors::PredictionAdminEditor* CreatePredictionEditor(
        std::optional<Common::Dtos::SportType> sport, const Controller::Dtos::PredictionAdminDtoRef& prediction);
    void ConfirmDelete();

    Controller::Dtos::MatchAdminDtoRef _openedMatch;
    // Numbers the prediction editors of the opened match ("Prediction 1", ...), so each has a path of its own.
    int _predictionNumber { 0 };
    Platform::Engine::Connection rowClicks;
};

} // namespace AdminApp::Pages::MatchEditors
