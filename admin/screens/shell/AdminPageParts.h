#pragma once

// Pieces the admin list pages share, in the admin theme: the compact date picker of a toolbar, the search
// field, the labelled check box and the vertical scroll list. A page builds them into its scene:
//
//   auto* picker = AddDatePicker(tools, templates);     // templates: an inactive object of the page
//   auto* search = AddSearchField(tools, "Search");
//   auto* box = AddCheckbox(tools, "WonOnly", "Won only");
//   auto list = AddScrollList(column, "List");           // list.content receives the rows
//
// Paths below the picker for scripts: "DatePicker/Back", "DatePicker/Forward"; a check box's own object
// takes the taps.

#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/filtering/SearchFilter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

#include <string>

namespace AdminApp::Shell {

// Width and height of the compact picker: a back button, three day tiles (the chosen one filled in the
// rail's colour) and a forward button.
inline constexpr float DatePickerWidth = 440;
inline constexpr float DatePickerHeight = 56;

// The picker as a layout child of `parent` (its preferred size set); its tile template goes under
// `templates`, which must stay inactive.
Common::DatePicker::DatePickerOrchestrator* AddDatePicker(
    Platform::Engine::GameObject* parent, Platform::Engine::GameObject* templates);

// A search field with a magnifier icon, `width` wide, with its SearchFilter.
Common::Filtering::SearchFilter* AddSearchField(
    Platform::Engine::GameObject* parent, const std::string& placeholder, float width = 320);

// A tappable pill with a check box and a caption; starts unticked.
Common::Buttons::InteractableCheckbox* AddCheckbox(
    Platform::Engine::GameObject* parent, const std::string& name, const std::string& caption);

struct ScrollList {
    Platform::UI::ScrollRect* scroll { nullptr };
    // A vertical stack that grows with its rows; rows set their preferred height.
    Platform::Engine::GameObject* content { nullptr };
};
// A clipped vertical scroll view filling `parent` with the given insets, `spacing` between rows.
ScrollList AddScrollList(Platform::Engine::GameObject* parent, const std::string& name, float spacing = 8,
    float left = 0, float top = 0, float right = 0, float bottom = 0);

} // namespace AdminApp::Shell
