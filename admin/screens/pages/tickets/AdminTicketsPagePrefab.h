#pragma once

// The tickets page's scene, built in code in the admin theme. The list side: the toolbar's date picker,
// search field, "Won only" box, refresh and "New ticket" buttons; the day's summary and rows on the left;
// the preview with its notification block, send and export buttons on the right. The composer side covers
// the page with its own toolbar.
//
// Paths for scripts, below "Canvas/Main/Pages/Tickets": "List/Tools/Refresh", "List/Tools/NewTicket",
// "List/Tools/WonOnly", "List/Tools/Search", "List/Tickets/List/Content/<row>", "List/Preview/Tools/Buttons/
// SavePng", ".../CopyLink", ".../Send"; "Composer/Toolbar/Close".

#include "admin/screens/pages/tickets/AdminTicketsPage.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::Custom::Tickets {

AdminTicketsPage* BuildTicketsPage(Platform::Engine::GameObject* pages);

} // namespace AdminApp::Pages::Custom::Tickets
