#pragma once

// The client matches page's layout: the toolbar (title, date picker, Download), the list column (search
// and the "Undefined only" and "VIP only" check boxes, the summary, the competition blocks) and the
// client match editor in the area on the right.

#include "admin/screens/pages/clientmatches/AdminClientMatchesContainer.h"
#include "admin/screens/pages/matcheditors/MatchEditorPrefab.h"

namespace AdminApp::Pages::ClientMatches {

struct ClientMatchesPagePrefab {
    AdminClientMatchesContainer* page { nullptr };
    // The match editor, built in the area right of the list.
    Platform::Engine::GameObject* editorArea { nullptr };
    MatchEditors::AdminClientMatchesEditor* editor { nullptr };
    // Shown while the list has no block.
    Platform::Engine::GameObject* emptyState { nullptr };
};

// Builds the page under `pages` (inactive is up to the caller).
ClientMatchesPagePrefab BuildClientMatchesPage(Platform::Engine::GameObject* pages);

} // namespace AdminApp::Pages::ClientMatches
