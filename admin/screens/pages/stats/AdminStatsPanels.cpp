/*
 * Puts a summary into the two kinds of statistics panel. The period panel works through references
 * wired when the page is built, whereas the sport panel finds its display and label among its own
 * children.
 */
#include "admin/screens/pages/stats/AdminStatsPanels.h"

#include "admin/screens/pages/stats/DateRangeExtensions.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::Custom::Stats::Local {

void AdminPeriodStatsContainer::Initialise(
    const AdminApp::Controller::Dtos::StatsSummaryDto& summary, ClickAction clickAction)
{
    if (auto* label = periodDisplayText.Get()) label->SetText(Utils::DateRangeExtensions::DisplayName(dateRange));
    if (auto* info = statusInfo.Get()) info->DisplayData(summary);
    if (auto* button = detailsButton.Get()) {
        // Tested before the action is moved into the listener, since a moved-from function can no
        // longer be relied on to tell whether it was set.
        button->gameObject()->SetActive(bool(clickAction));
        button->AssignClickEvent(
            this,
            [this, action = std::move(clickAction)] {
                if (action) action(dateRange);
            },
            true);
    }
}

void AdminPeriodStatsContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(periodDisplayText);
    visitor(statusInfo);
    visitor(detailsButton);
}

void AdminSportStatsContainer::Initialise(const AdminApp::Controller::Dtos::StatsSummaryDto& summary)
{
    if (auto* info = gameObject()->GetComponentInChildren<AdminApp::Display::Stats::AdminStatsDisplayInfo>(true))
        info->DisplayData(summary);
    // `_textData` also marks the first use: once the label is found, later summaries leave the
    // name alone.
    if (!_textData && gameObject()->childCount() > 0) {
        _textData = gameObject()->GetChild(0)->GetComponentInChildren<Platform::UI::Text>(true);
        if (auto* label = _textData.Get()) label->SetText(BrimwoodFramework::Utility::EnumToString(sportType));
    }
}

} // namespace AdminApp::Pages::Custom::Stats::Local
