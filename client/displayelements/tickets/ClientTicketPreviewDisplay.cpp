/*
 * Fills one ticket card from a kept copy of its ticket and answers taps on it. Initialise stores
 * the copy first because DisplayStatus, OnClickAction and SendAnalyticsData read that copy and do
 * nothing while it is absent. DisplayStatus derives everything but the name, so running it again
 * on a reused card overwrites the earlier state. A tap passes the same copy on to the full-screen
 * page.
 */
#include "client/displayelements/tickets/ClientTicketPreviewDisplay.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/navigation/NavigationBar.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace ClientApp::DisplayElements::Tickets {

using BrimwoodFramework::Services::FirebaseSDK::FirebaseServices;
namespace AnalyticsEvents = BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents;
using Common::Dtos::WinStatus;
using FullScreenElements::FullScreenManager;

namespace {

std::string Count(std::size_t count, const char* singular, const char* plural)
{
    return "• " + std::to_string(count) + " " + (count == 1 ? singular : plural);
}

} // namespace

void ClientTicketPreviewDisplay::Initialise(const TicketClientDto& data)
{
    _ticketData = data;
    if (ticketName) ticketName->SetText(data.Name());
    DisplayStatus();
}

void ClientTicketPreviewDisplay::DisplayStatus()
{
    if (!_ticketData) return;
    // The predictions of all matches are flattened into one list, so the badge and the insight
    // count work per prediction: two matches with 2 and 1 predictions give "2 events" but "3
    // insights".
    std::vector<WinStatus> statuses;
    for (const auto& match : _ticketData->TicketMatches())
        for (const auto& prediction : match.Predictions()) statuses.push_back(prediction.Status());
    if (totalMatchesText) totalMatchesText->SetText(Count(_ticketData->TicketMatches().size(), "event", "events"));
    if (totalPredictionsText) totalPredictionsText->SetText(Count(statuses.size(), "insight", "insights"));

    auto has = [&](WinStatus status) { return std::find(statuses.begin(), statuses.end(), status) != statuses.end(); };
    std::string badge;
    Platform::Engine::Color colour;
    // Undecided is tested before lost, so a ticket with one loss and one open prediction still
    // shows the undecided badge. A ticket without predictions falls to the other branch and reads
    // "0 / 0" in green.
    if (has(WinStatus::Undefined)) {
        badge = _undefinedStatus;
        colour = _purpleColor;
    } else {
        // A status other than Win counts towards the total alone: Win, Win, Loss gives "2 / 3" in
        // red.
        auto won = std::count(statuses.begin(), statuses.end(), WinStatus::Win);
        badge = std::to_string(won) + " / " + std::to_string(statuses.size());
        colour = has(WinStatus::Loss) ? _redColor : _greenColor;
    }
    if (statusText) {
        statusText->SetColor(colour);
        statusText->SetText(badge);
    }

    // A gradient without colour keys has no last key to tint; it is left as it is.
    if (auto* glow = lightShadowGradient.Get()) {
        // The gradient is a local copy, so the tinted keys take effect when it is set back on the
        // glow. The alpha keys are passed through unchanged because SetKeys takes both lists.
        Platform::Engine::Gradient gradient = glow->EffectGradient();
        auto keys = gradient.colorKeys();
        if (!keys.empty()) {
            keys.back().color = colour;
            gradient.SetKeys(keys, gradient.alphaKeys());
            glow->SetEffectGradient(gradient);
        }
    }

    bool vip = _ticketData->LockingType() == Common::Dtos::LockingType::LockedWithVip;
    if (vipObject) vipObject->SetActive(vip);
    if (auto* layout = topLayoutGroup.Get()) {
        auto padding = layout->padding();
        // The padding is written for non-VIP tickets too; without the 0, a card reused after a VIP
        // ticket would keep its indent. The other three sides keep their values.
        padding.left = vip ? float(_leftVipSpace) : 0;
        layout->SetPadding(padding);
    }
}

void ClientTicketPreviewDisplay::OnClickAction()
{
    if (!_ticketData) return;
    // This check stands before the base call, so an ignored tap raises no click event either.
    if (FullScreenManager::IsBusy() || Navigation::NavigationBar::IsBusy()) return;
    CustomButton::OnClickAction();
    FullScreenManager::Instance()->ShowFullScreen(
        FullScreenElements::Domain::FullScreen::TicketPreview, false, {}, { *_ticketData });
    SendAnalyticsData();
}

void ClientTicketPreviewDisplay::SendAnalyticsData() const
{
    if (!_ticketData) return;
    FirebaseServices::SendEvent(AnalyticsEvents::TicketClicked(_ticketData->Id(), _ticketData->Name()));
}

void ClientTicketPreviewDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(ticketName);
    visitor(totalMatchesText);
    visitor(totalPredictionsText);
    visitor(topLayoutGroup);
    visitor(vipObject);
    visitor(statusText);
    visitor(lightShadowGradient);
}

} // namespace ClientApp::DisplayElements::Tickets
