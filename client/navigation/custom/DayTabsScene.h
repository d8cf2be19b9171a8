#pragma once

// The scenes of the two day tabs, built in code on the client shell: the sport events tab (the VIP row, the
// all-events tile and a two-column grid of one tile per sport) and the tickets tab (a list of ticket cards made
// from an inactive card template). Both sit on the data page scene (DataPageScene): the date picker on top,
// the four panels below.
//
//   auto events = DayTabsScene::AddSportTypeEventsPage(shell, 0);
//   auto tickets = DayTabsScene::AddTicketsPage(shell, 1);
//
// Paths for scripts, below "Canvas/Main/Pages/<title>/Content": the data page's (see DataPageScene.h), and
// "Data/List/Content/AllEvents", "Data/List/Content/Grid/<sport>" (the sport tiles),
// "Data/List/Content/<ticket name>" (the ticket cards).

#include "client/navigation/custom/SportTypeEventsPage.h"
#include "client/navigation/custom/TicketsPage.h"
#include "client/shell/ClientShell.h"

#include <string>

namespace ClientApp::Navigation::Custom::DayTabsScene {

Shell::TabPage<SportTypeEventsPage> AddSportTypeEventsPage(
    Shell::ClientShell& shell, int index, std::string title = "Sport events");
Shell::TabPage<TicketsPage> AddTicketsPage(Shell::ClientShell& shell, int index, std::string title = "Tickets");

// A ticket card in the tickets tab's look under `parent` (the tab keeps one inactive as its template).
DisplayElements::Tickets::ClientTicketPreviewDisplay* MakeTicketCard(Platform::Engine::GameObject* parent);

} // namespace ClientApp::Navigation::Custom::DayTabsScene
