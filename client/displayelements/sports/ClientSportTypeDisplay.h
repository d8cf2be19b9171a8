#pragma once

// One tile of the sport events tab: a sport group (or VIP, or every event) with the day's number of events
// and insights. A tap opens the matches preview page filtered to the tile's day, sports and VIP flag, and
// reports the tap to analytics.
//
// A tile counts nothing itself: the page gives it its day and counts (Initialise). Until then it has no day
// and ignores taps, as it does while the navigation bar slides or a full-screen page fades.

#include "common/database/dtos/Enumerations.h"
#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/DateTime.h"
#include "platform/ui/Text.h"

#include <vector>

namespace ClientApp::DisplayElements::Sports {

class ClientSportTypeDisplay
    : public Platform::Engine::Clonable<ClientSportTypeDisplay, Common::Buttons::CustomButton> {
public:
    using Date = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> eventsText;
    Platform::Engine::Ref<Platform::UI::Text> insightsText;
    // The sports this tile counts (one tile may list several); empty for the VIP and all-events tiles.
    std::vector<Common::Dtos::SportType> sports;
    // The tile stands for VIP-tier predictions only.
    bool hasVipPredictionsOnly { false };

    const std::vector<Common::Dtos::SportType>& Sports() const { return sports; }
    // The day of the shown counts; the empty date until the first Initialise.
    const Date& SelectedDate() const { return _selectedDate; }

    // Keeps the day and shows "• <events> events" and "• <insights> insights" (the same words for every
    // count).
    void Initialise(const Date& dateTime, int events, int insights);
    // Opens the matches preview (see the file comment), after the click event.
    void OnClickAction() override;
    // "SportDisplayClicked" with the first sport's name (left out without sports) and the VIP flag.
    void SendAnalyticsData() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    Date _selectedDate { Date::MinValue() };
};

} // namespace ClientApp::DisplayElements::Sports
