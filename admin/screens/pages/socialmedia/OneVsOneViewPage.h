#pragma once

// The one-versus-one export: one match of a day, picked in the selection tree, shown in the image templates
// (OneVsOneComposer) and saved as a PNG into the one-versus-one folder.
//
// Only one match is ever ticked: ticking a match (or one of its predictions) selects it, fills every
// template and unticks every other ticked match node; ticking a whole competition selects its last match.
// Unticking, or ticking the selected match again, changes nothing. Showing the view again drops the
// selection, while the templates keep showing the last match until a new one is ticked.
//
// "Save image" writes the first template whose own object is active, named after the time and the
// template object, whatever is selected; nothing happens when there is no template or none is active. A
// successful save shows no message; a failed one shows its error as a warning.

#include "admin/screens/display/hierarchy/AdminHierarchyMatchDisplay.h"
#include "admin/screens/pages/socialmedia/MatchTreeView.h"
#include "admin/screens/pages/socialmedia/OneVsOneComposer.h"

#include <vector>

namespace AdminApp::Pages::SocialMedia {

class OneVsOneViewPage : public MatchTreeView {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Buttons::CustomButton> saveImage;

    // Selection ----------------------------------------------------------------------------------------------
    void OnMatchUpdated(const Controller::Dtos::MatchAdminDtoRef& match, bool added) override;
    void OnMatchesUpdated(const MatchList& matches, bool added) override;
    // Unticks every ticked match node whose match is not the selected one.
    void KeepOneSelection();
    // A private copy of the selected match; null when none.
    const Controller::Dtos::MatchAdminDtoRef& SelectedMatch() const { return _selectedMatch; }

    // Saving -------------------------------------------------------------------------------------------------
    // The first active template, as a PNG; the value is the file's path (empty when nothing was saved).
    std::string SaveImage();
    const std::vector<Platform::Engine::Ref<OneVsOneComposer>>& ImageComposers() const { return _imageComposers; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnFirstStart() override;
    void OnShownAgain() override;
    void OnTreeBuilt() override;

private:
    void Select(const Controller::Dtos::MatchAdminDtoRef& match);

    Controller::Dtos::MatchAdminDtoRef _selectedMatch;
    std::vector<Platform::Engine::Ref<OneVsOneComposer>> _imageComposers;
    // Every match row of the tree, inactive ones included.
    std::vector<Platform::Engine::Ref<Display::Hierarchy::AdminHierarchyMatchDisplay>> _displayedMatches;
};

} // namespace AdminApp::Pages::SocialMedia
