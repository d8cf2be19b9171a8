#pragma once

// One row of the live matches page: a provider fixture, or the published client match that took its place.
// Besides what every match row shows, a published match lights up: purple while any prediction is
// undefined, else green when all are won, red when all are lost, and green when won and lost are mixed.
//
// Visibility: the row shows exactly when it matches the search and passes the published-only filter (a
// published match has at least one prediction). While shown, the row follows the live match editor: a save
// of the same match (same Id and sport) shows the saved record; a delete of its Id clears its predictions.
// The filters are not applied again then, so a cleared row stays until the next filter change or fetch.

#include "admin/screens/display/matches/AdminMatchRow.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/ui/Effects.h"

namespace AdminApp::Pages::LiveMatches {

class SmallAdminLiveMatchDisplay
    : public Platform::Engine::Clonable<SmallAdminLiveMatchDisplay, Display::Matches::AdminMatchRowBase> {
public:
    // Raised with the row's record when a row with a record is clicked; the live match editor opens it.
    inline static Platform::Engine::Event<Controller::Dtos::MatchAdminDtoRef> OnMatchClicked;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Image> lightImage;
    // The light's soft shadow, which takes the light's colour and keeps its own alpha.
    Platform::Engine::Ref<Platform::UI::Shadow> lightShadow;
    Platform::Engine::Ref<BrimwoodFramework::Utility::Rendering::UIGradient> lightShadowGradient;
    Platform::Engine::Color32 greenColor { 5, 226, 0, 255 };
    Platform::Engine::Color32 redColor { 250, 34, 41, 255 };
    Platform::Engine::Color32 purpleColor { 170, 95, 255, 255 };

    // Showing ------------------------------------------------------------------------------------------------
    void Initialise(Controller::Dtos::MatchAdminDtoRef data);
    // Paints the light, its shadow and its glow in `colour`.
    void SetLights(Platform::Engine::Color32 colour);
    // The light's colour for these predictions (none without predictions).
    std::optional<Platform::Engine::Color32> LightColour(const Controller::Dtos::MatchAdminDto& match) const;

    // Filters ------------------------------------------------------------------------------------------------
    void FilterByString(const std::string& inputValue);
    void FilterByAddedStatus(bool showOnlyAddedMatches);
    // Active exactly when it matches the search and passes the published-only filter.
    void UpdateVisibility();
    bool ShowIfAddedToClient() const { return _showIfAddedToClient; }

    // The live match editor's events ---------------------------------------------------------------------------
    // A saved match with the same Id (exact) and sport replaces the record and is shown.
    void OnMatchUpdated(const Controller::Dtos::MatchAdminDtoRef& matchAdminDto);
    // A deleted match's Id: the record's predictions are cleared and the row shown again.
    void OnMatchDeleted(const std::string& id);

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _showIfAddedToClient { true };
    Display::Matches::Subscriptions editorEvents;
};

} // namespace AdminApp::Pages::LiveMatches
