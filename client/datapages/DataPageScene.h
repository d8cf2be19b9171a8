#pragma once

// The scene of a data page, built in code in the client theme: the date picker strip at the top of the
// page's content area and, below it, the four panels of DataPage (loading, data with its pull-to-refresh list,
// no data, failure with a try-again button). Every data page builds its scene with these pieces, so the
// pages look and behave alike:
//
//   auto picker = DataPageScene::AddDatePicker(frame.content, frame.object);
//   auto panels = DataPageScene::AddPanels(frame.content, { "Loading events", "No events for this day",
//       "Events could not be loaded", "TabEventsEmpty" });
//   DataPageScene::Wire(*page, picker, panels);             // the page's pattern fields
//   ... fill panels.listContent with the page's own content ...
//
// Paths for scripts, below the content area: "DatePicker/Back", "DatePicker/Forward", "Loading", "Data/List",
// "NoData", "Failure/Button" (the try-again button).

#include "client/datapages/DataPage.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/reset/ScrollReset.h"
#include "common/ui/scroll/ScrollRefreshContent.h"
#include "common/ui/scroll/UiRefreshScrollView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

#include <string>
#include <string_view>

namespace ClientApp::DataPages::DataPageScene {

// Height of the date picker strip; the panels start below it.
inline constexpr float DatePickerHeight = 176;

// The texts and icon of a page's panels.
struct PanelTexts {
    std::string loading;
    std::string noData;
    std::string failure;
    std::string_view icon;
    std::string tryAgain { "Try again" };
};

struct Panels {
    Platform::UI::CanvasGroup* loading { nullptr };
    Platform::UI::CanvasGroup* data { nullptr };
    Platform::UI::CanvasGroup* noData { nullptr };
    Platform::UI::CanvasGroup* failure { nullptr };
    Common::ScrollUtils::UiRefreshScrollView* list { nullptr };
    // The list's content: a vertical stack with the outer margins that grows with its children.
    Platform::Engine::GameObject* listContent { nullptr };
    Common::ScrollUtils::ScrollRefreshContent* refresh { nullptr };
    Common::ResetUtils::ScrollReset* scrollReset { nullptr };
    Common::Buttons::CustomButton* tryAgain { nullptr };
};

// The picker strip (back button, three day slots, forward button) across the top of `content`. Its tile
// template is kept inactive under `templates`, outside the picker.
Common::DatePicker::DatePickerOrchestrator* AddDatePicker(
    Platform::Engine::GameObject* content, Platform::Engine::GameObject* templates);

// The four panels over `content` below the picker strip, hidden and inactive.
Panels AddPanels(Platform::Engine::GameObject* content, const PanelTexts& texts);

// Points the page's pattern fields at the picker and the panels.
template <class PageBase, class Item>
void Wire(DataPage<PageBase, Item>& page, Common::DatePicker::DatePickerOrchestrator* picker, const Panels& panels)
{
    page.datePicker = picker;
    page.loadingScreen = panels.loading;
    page.scrollData = panels.data;
    page.noData = panels.noData;
    page.failureResponse = panels.failure;
    page.refreshScrollContent = panels.refresh;
    page.scrollReset = panels.scrollReset;
    page.tryAgainButtons = { panels.tryAgain };
}

} // namespace ClientApp::DataPages::DataPageScene
