/*
 * Shows one day's counts on a sport tile and turns a tap into a filtered page. Initialise stores
 * the day, which OnClickAction later combines with the tile's sports and VIP flag into a
 * MatchesFilterInfo; without a stored day the tap does nothing.
 */
#include "client/displayelements/sports/ClientSportTypeDisplay.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/navigation/NavigationBar.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "framework/services/firebase/FirebaseServices.h"

#include <optional>
#include <string>

namespace ClientApp::DisplayElements::Sports {

using BrimwoodFramework::Services::FirebaseSDK::FirebaseServices;
namespace AnalyticsEvents = BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents;
using FullScreenElements::FullScreenManager;

void ClientSportTypeDisplay::Initialise(const Date& dateTime, int events, int insights)
{
    _selectedDate = dateTime;
    if (eventsText) eventsText->SetText("• " + std::to_string(events) + " events");
    if (insightsText) insightsText->SetText("• " + std::to_string(insights) + " insights");
}

void ClientSportTypeDisplay::OnClickAction()
{
    if (FullScreenManager::IsBusy() || Navigation::NavigationBar::IsBusy()) return;
    // MinValue is the initial value and marks a tile that has not been given a day; passing it to
    // Initialise leaves the tile ignoring taps as well.
    if (_selectedDate == Date::MinValue()) return;
    CustomButton::OnClickAction();
    FullScreenManager::Instance()->ShowFullScreen(FullScreenElements::Domain::FullScreen::MatchesPreview, false, {},
        { Common::Database::Utility::MatchesFilterInfo(_selectedDate, hasVipPredictionsOnly, sports) });
    SendAnalyticsData();
}

void ClientSportTypeDisplay::SendAnalyticsData() const
{
    std::optional<std::string> sport;
    // A tile listing several sports reports only the first.
    if (!sports.empty()) sport = Common::Dtos::EnumName(sports.front());
    FirebaseServices::SendEvent(AnalyticsEvents::SportDisplayClicked(sport, hasVipPredictionsOnly));
}

void ClientSportTypeDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(eventsText);
    visitor(insightsText);
}

} // namespace ClientApp::DisplayElements::Sports
