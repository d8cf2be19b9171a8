#pragma once

// The layout the two match pages share, at the 1920 x 1080 reference: the list column on the left two
// thirds (a filter bar with the search field and the page's check boxes, the day's summary in four cells,
// and the scrolling list of competition blocks) and the editor area on the right, where the page's match
// editor is built. The block and row templates live under the inactive scene root "AdminTemplates".
//
// A row: the kick-off time (after the light, on the live page), the two teams stacked with their logos
// (initials while a team has none), then the counts block on the right: "U: n" and a separator, and one chip
// per tier with its won and lost counts, and a chevron.

#include "admin/screens/display/matches/AdminCompetitionBlock.h"
#include "admin/screens/display/matches/AdminMatchRow.h"
#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/filtering/SearchFilter.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Effects.h"
#include "platform/ui/ScrollRect.h"

#include <string>

namespace AdminApp::Display::Matches {

struct MatchListLayout {
    Platform::Engine::GameObject* listColumn { nullptr };
    // The row above the summary: the search field first, then the check boxes added with AddFilterCheckbox.
    Platform::Engine::GameObject* filterBar { nullptr };
    Common::Filtering::SearchFilter* searchFilter { nullptr };
    AdminApp::Display::Stats::AdminStatsDisplayInfo* summary { nullptr };
    Platform::UI::ScrollRect* scroll { nullptr };
    // The list's empty state, shown while the list has no block (the page's list shows above it).
    Platform::Engine::GameObject* emptyState { nullptr };
    // The right-hand area (empty) where the page builds its match editor.
    Platform::Engine::GameObject* editorArea { nullptr };
};

// Builds the layout into a page's content.
MatchListLayout BuildMatchListLayout(
    Platform::Engine::GameObject* content, const std::string& emptyHeadline, const std::string& emptyLine);

// A check box with its caption at the end of the filter bar.
Common::Buttons::InteractableCheckbox* AddFilterCheckbox(
    Platform::Engine::GameObject* filterBar, const std::string& name, const std::string& caption);

// The date picker of a page's toolbar: the chosen day between the day before and after, and the two arrows.
Common::DatePicker::DatePickerOrchestrator* AddToolbarDatePicker(Platform::Engine::GameObject* actions);

// The row's look, built on an object that carries a row component; `withLight` leaves room for the light
// and returns the light's parts through the out parameters.
struct RowLight {
    Platform::UI::Image* light { nullptr };
    Platform::UI::Shadow* shadow { nullptr };
    BrimwoodFramework::Utility::Rendering::UIGradient* glow { nullptr };
};
Platform::Engine::GameObject* MakeRowObject(const std::string& name);
RowLight BuildRow(AdminMatchRowBase& row, bool withLight);

// A block object (card, header, rows) under the templates root; the caller adds the block component and
// calls BindBlock.
Platform::Engine::GameObject* MakeBlockObject(const std::string& name);
void BindBlock(AdminCompetitionBlockBase& block);

// The inactive scene root that holds the admin's templates.
Platform::Engine::GameObject* TemplatesRoot();

} // namespace AdminApp::Display::Matches
