#pragma once

// The two panels of the statistics page: a period panel (its range's name, the four summary texts and, in
// match mode, a details button) and a sport panel of the details view (the sport's name and its texts).

#include "admin/controller/dtos/StatsSummaryDto.h"
#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "admin/screens/pages/stats/DateRange.h"
#include "common/database/dtos/Enumerations.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

#include <functional>

namespace AdminApp::Pages::Custom::Stats::Local {

class AdminPeriodStatsContainer : public Platform::Engine::Component {
public:
    using ClickAction = std::function<void(Domain::DateRange)>;

    Domain::DateRange dateRange { Domain::DateRange::CurrentWeek };
    Platform::Engine::Ref<Platform::UI::Text> periodDisplayText;
    Platform::Engine::Ref<AdminApp::Display::Stats::AdminStatsDisplayInfo> statusInfo;
    Platform::Engine::Ref<Common::Buttons::CustomButton> detailsButton;

    Domain::DateRange DateRange() const { return dateRange; }

    // Shows the range's name and the summary; the details button shows only with a click action, and its
    // listeners are replaced by one that hands the action this panel's range.
    void Initialise(const AdminApp::Controller::Dtos::StatsSummaryDto& summary, ClickAction clickAction);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

class AdminSportStatsContainer : public Platform::Engine::Component {
public:
    Common::Dtos::SportType sportType { Common::Dtos::SportType::Football };

    Common::Dtos::SportType SportType() const { return sportType; }

    // Shows the summary in the panel's display block; at first use the label of its first child takes the
    // sport's name ("TableTennis", "NFL") and keeps it.
    void Initialise(const AdminApp::Controller::Dtos::StatsSummaryDto& summary);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(_textData); }

private:
    Platform::Engine::Ref<Platform::UI::Text> _textData;
};

} // namespace AdminApp::Pages::Custom::Stats::Local
