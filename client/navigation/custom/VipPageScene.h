#pragma once

// The VIP tab as the client shows it, built on the client shell: the header with the title and, at its right,
// the search and sport filter buttons; below it the VipEvents object (the list, a VipEventsPage) on the data
// page scene (DataPageScene): the date picker on top, the four panels below, the list holding the competition
// blocks.
//
//   auto vip = VipPageScene::AddVipPage(shell, 2, "VIP events");
//
// Paths for scripts, below "Canvas/Main/Pages/<title>": "Header/Actions/Search", "Header/Actions/Sports",
// "Content/VipEvents/DatePicker/Back", "Content/VipEvents/DatePicker/Forward",
// "Content/VipEvents/Data/List/Content/<competition name>/<team one>-<team two>" (a match row),
// "Content/VipEvents/Failure/Button".

#include "client/navigation/custom/VipPage.h"
#include "client/navigation/custom/local/VipEventsPage.h"
#include "client/shell/ClientShell.h"

#include <string>

namespace ClientApp::Navigation::Custom::VipPageScene {

struct VipTab : Shell::TabPage<VipPage> {
    Local::VipEventsPage* events { nullptr };
};

VipTab AddVipPage(Shell::ClientShell& shell, int index, std::string title = "VIP events");

} // namespace ClientApp::Navigation::Custom::VipPageScene
