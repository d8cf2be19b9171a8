#pragma once

// The selection tree as the admin pages place it: a scrolling list of competition cards, each a competition
// row (check box, flag, name) over its match blocks (a match row with the kick-off and both teams, then its
// prediction rows with outcome light, text and tier badge). The templates live under the inactive scene root
// "AdminTemplates", made on first use; the rows take their check state from Initialise only.
//
//   GameObject* list = Hierarchy::MakeHierarchyList(panel, "Tree");
//   for (auto& group : MatchAdminDto::GroupByCompetition(matches))
//       Hierarchy::AddHierarchyCompetition(list, group, &selection);
//
// Paths inside the list: "<competition name>/Competition" is a competition row, "<competition name>/<team one>-
// <team two>/<team one>-<team two>" a match row (its block carries the same name) and ".../Predictions" holds
// the match's prediction rows.

#include "admin/screens/display/hierarchy/AdminHierarchyCompetitionDisplay.h"

#include <string>
#include <vector>

namespace AdminApp::Display::Hierarchy {

// A vertical scroll view filling `parent`; returns the content object the competition cards go in.
Platform::Engine::GameObject* MakeHierarchyList(Platform::Engine::GameObject* parent, const std::string& name);

// The template of a competition card (one competition row, with the match block template set).
Platform::Engine::GameObject* HierarchyCompetitionTemplate();
Platform::Engine::GameObject* HierarchyMatchTemplate();
Platform::Engine::GameObject* HierarchyPredictionTemplate();

// A competition card for `matches` (one competition, at least one match) at the end of `list`, initialised
// with the selection entries (none for no list).
AdminHierarchyCompetitionDisplay* AddHierarchyCompetition(Platform::Engine::GameObject* list,
    const std::vector<Controller::Dtos::MatchAdminDtoRef>& matches,
    const std::vector<Controller::Dtos::HierarchyMatchAdminDtoRef>* selections);

} // namespace AdminApp::Display::Hierarchy
