#pragma once

// The match editors' layout, built into an editor area the page gives (the part of the page right of its
// list), filling it: a placeholder card while no match is open, and the editor card — a header, the scrolled
// form (the collapsible match section with teams, ids, sport, kick-off and competition; the predictions with
// their add button; the push-notification block with its add button) and a footer with Delete, Cancel and
// Save. The client editor's "New match" button sits at the area's top right over both cards.
//
//   auto* editor = MatchEditors::BuildLiveMatchesEditor(page->editorArea);

#include "admin/screens/pages/matcheditors/AdminClientMatchesEditor.h"
#include "admin/screens/pages/matcheditors/LiveMatchesEditor.h"

namespace AdminApp::Pages::MatchEditors {

LiveMatchesEditor* BuildLiveMatchesEditor(Platform::Engine::GameObject* area);
AdminClientMatchesEditor* BuildClientMatchesEditor(Platform::Engine::GameObject* area);

} // namespace AdminApp::Pages::MatchEditors
