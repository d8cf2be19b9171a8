#pragma once

// The live matches page's layout: the toolbar (title, sport selector, date picker, Download), the list
// column (search and the "Published only" check box, the day's summary, the competition blocks) and the
// live match editor in the area on the right.

#include "admin/screens/pages/livematches/LiveMatchesContainer.h"
#include "admin/screens/pages/matcheditors/MatchEditorPrefab.h"

namespace AdminApp::Pages::LiveMatches {

struct LiveMatchesPagePrefab {
    LiveMatchesContainer* page { nullptr };
    // The match editor, built in the area right of the list.
    Platform::Engine::GameObject* editorArea { nullptr };
    MatchEditors::LiveMatchesEditor* editor { nullptr };
    // Shown while the list has no block.
    Platform::Engine::GameObject* emptyState { nullptr };
};

// Builds the page under `pages` (inactive is up to the caller).
LiveMatchesPagePrefab BuildLiveMatchesPage(Platform::Engine::GameObject* pages);

} // namespace AdminApp::Pages::LiveMatches
