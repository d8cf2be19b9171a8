#pragma once

// The client matches page's layout: the toolbar (title, date picker, Download), the list column (search
// and the "Undefined only" and "VIP only" check boxes, the summary, the competition blocks) and the
// editor area on the right, where the client match editor is built.

#include "admin/screens/pages/clientmatches/AdminClientMatchesContainer.h"

namespace AdminApp::Pages::ClientMatches {

struct ClientMatchesPagePrefab {
    AdminClientMatchesContainer* page { nullptr };
    // The right-hand area for the client match editor, and the hint it shows until the editor is there.
    Platform::Engine::GameObject* editorArea { nullptr };
    Platform::Engine::GameObject* editorPlaceholder { nullptr };
    // Shown while the list has no block.
    Platform::Engine::GameObject* emptyState { nullptr };
};

// Builds the page under `pages` (inactive is up to the caller).
ClientMatchesPagePrefab BuildClientMatchesPage(Platform::Engine::GameObject* pages);

} // namespace AdminApp::Pages::ClientMatches
