#pragma once

// The four-label block that shows a statistics summary: free, ads, VIP and total. The texts carry rich-text
// colour tags, which the labels render.

#include "admin/controller/dtos/StatsSummaryDto.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace AdminApp::Display::Stats {

class AdminStatsDisplayInfo : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> freeTicketsText;
    Platform::Engine::Ref<Platform::UI::Text> adsTicketsText;
    Platform::Engine::Ref<Platform::UI::Text> vipTicketsText;
    Platform::Engine::Ref<Platform::UI::Text> totalText;
    // Optional: shown instead of the four labels while all four texts are empty (a period without records).
    Platform::Engine::Ref<Platform::Engine::GameObject> emptyState;
    // Optional: the object holding the four labels, hidden while the empty state shows.
    Platform::Engine::Ref<Platform::Engine::GameObject> dataState;

    void DisplayData(const AdminApp::Controller::Dtos::StatsSummaryDto& summary);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace AdminApp::Display::Stats
