#pragma once

// The live matches page's layout: the toolbar (title, sport selector, date picker, Download), the list
// column (search and the "Published only" check box, the day's summary, the competition blocks) and the
// editor area on the right, where the live match editor is built.

#include "admin/screens/pages/livematches/LiveMatchesContainer.h"

namespace AdminApp::Pages::LiveMatches {

struct LiveMatchesPagePrefab {
    LiveMatchesContainer* page { nullptr };
    // The right-hand area for the live match editor, and the hint it shows until the editor is there.
    Platform::Engine::GameObject* editorArea { nullptr };
    Platform::Engine::GameObject* editorPlaceholder { nullptr };
    // Shown while the list has no block.
    Platform::Engine::GameObject* emptyState { nullptr };
};

// Builds the page under `pages` (inactive is up to the caller).
LiveMatchesPagePrefab BuildLiveMatchesPage(Platform::Engine::GameObject* pages);

} // namespace AdminApp::Pages::LiveMatches
