#pragma once

// The statistics page's layout: the toolbar (title, the Matches / Tickets mode switch, Back and Refresh),
// six period panels in a 3 x 2 grid (this week, last week, this month, last month, this year, last year) and
// the details view's ten sport panels in a 5 x 2 grid. The mode buttons' own listeners switch the markers.

#include "admin/screens/pages/stats/AdminStatsPage.h"

namespace AdminApp::Pages::Custom::Stats {

// Builds the page under `pages` (inactive is up to the caller) and returns it.
AdminStatsPage* BuildStatsPage(Platform::Engine::GameObject* pages, IAdminStatsSource* source);

} // namespace AdminApp::Pages::Custom::Stats
