#pragma once

// The sport filter as the client shows it: the modal "Sports" (a two-column grid of sport tiles, each with
// the sport's icon, its name and a check box, and the Done button under them) built into a shell modal, and
// the filter button (a sliders icon) for a page's top bar.
//
// Paths for scripts, below "Canvas/Modals/<object>/Container/Sheet/Body": "Grid/<sport name>" (the name as
// the row shows it: "Football", "Table Tennis"), "Done".

#include "client/modals/custom/SportTypeFilteringButton.h"
#include "client/modals/custom/SportTypeFilteringModal.h"
#include "client/shell/ClientShell.h"

#include <string>

namespace ClientApp::ModalsElements::Custom {

SportTypeFilteringModal* AddSportTypeFilteringModal(Shell::ClientShell& shell, std::string objectName = "Sports");
// An icon button named `name` at the end of `parent` (a top bar or a header's actions row).
SportTypeFilteringButton* AddSportTypeFilteringButton(Platform::Engine::GameObject* parent, std::string name = "Sports");

} // namespace ClientApp::ModalsElements::Custom
