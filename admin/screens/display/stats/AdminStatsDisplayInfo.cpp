/*
 * Puts the four texts of a statistics summary into their labels and switches between the labels
 * and an empty state. Each reference may be unset, in which case its step is skipped.
 */
#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"

namespace AdminApp::Display::Stats {

void AdminStatsDisplayInfo::DisplayData(const AdminApp::Controller::Dtos::StatsSummaryDto& summary)
{
    if (auto* text = freeTicketsText.Get()) text->SetText(summary.FreeText());
    if (auto* text = adsTicketsText.Get()) text->SetText(summary.AdsText());
    if (auto* text = vipTicketsText.Get()) text->SetText(summary.VipText());
    if (auto* text = totalText.Get()) text->SetText(summary.TotalText());
    if (auto* empty = emptyState.Get()) {
        // One non-empty text is enough to count as data. dataState is switched only inside this
        // branch, so without an emptyState its visibility stays as it was.
        bool nothing = summary.FreeText().empty() && summary.AdsText().empty() && summary.VipText().empty() &&
            summary.TotalText().empty();
        empty->SetActive(nothing);
        if (auto* data = dataState.Get()) data->SetActive(!nothing);
    }
}

void AdminStatsDisplayInfo::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(freeTicketsText);
    visitor(adsTicketsText);
    visitor(vipTicketsText);
    visitor(totalText);
    visitor(emptyState);
    visitor(dataState);
}

} // namespace AdminApp::Display::Stats
