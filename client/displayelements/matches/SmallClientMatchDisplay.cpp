/*
 * Shows one match in a row and keeps it for filtering, taps and analytics. Initialise stores the
 * match, fills both teams, then lets SetLeftInformation and SetVipDisplay set the left-hand cell;
 * the former calls UpdateLights on every path. The two filters read the stored match, keep
 * separate results and meet in UpdateVisibility. Initialise does not call that, so after a data
 * change the filters must run again before visibility follows the new match.
 */
#include "client/displayelements/matches/SmallClientMatchDisplay.h"

#include "client/displayelements/matches/OutcomeLight.h"
#include "client/fullscreen/FullScreenManager.h"
#include "client/navigation/NavigationBar.h"
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/utility/text/CultureText.h"

#include <algorithm>

namespace ClientApp::DisplayElements::Matches {

using BrimwoodFramework::Services::FirebaseSDK::FirebaseServices;
using BrimwoodFramework::Utility::Text::CultureText;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Common::Dtos::LockingType;
using Common::Dtos::WinStatus;
using FullScreenElements::FullScreenManager;
namespace AnalyticsEvents = BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents;

void SmallClientMatchDisplay::Initialise(const MatchClientDto& match)
{
    _data = match;
    const auto& sprite = match.MatchSprite();
    for (auto* image : { teamOneImage.Get(), teamTwoImage.Get() }) {
        if (!image) continue;
        // Both teams share the match's one sprite. Without it the images keep their last sprite
        // but are hidden.
        if (sprite) image->SetSprite(sprite);
        image->gameObject()->SetActive(sprite != nullptr);
    }
    if (auto* text = teamOneName.Get()) text->SetText(match.TeamOne().Name());
    if (auto* text = teamTwoName.Get()) text->SetText(match.TeamTwo().Name());
    SetLeftInformation(match);
    SetVipDisplay(match);
    isInitialised = true;
}

void SmallClientMatchDisplay::SetLeftInformation(const MatchClientDto& match)
{
    const auto& predictions = match.Predictions();
    auto count = [&](WinStatus status) {
        return std::count_if(
            predictions.begin(), predictions.end(), [status](const auto& p) { return p.Status() == status; });
    };
    const auto total = predictions.size();
    const auto won = count(WinStatus::Win);
    const auto lost = count(WinStatus::Loss);
    // With no predictions both sides are 0, so such a match counts as undecided and shows its time
    // until its day has passed.
    const bool undecided = std::size_t(count(WinStatus::Undefined)) == total;

    // Kick-off time for a match of today or later while nothing is decided, even once it has started.
    if (!(DateTime::Today() > match.LocalDateTime().Date()) && undecided) {
        if (auto* text = leftInfo.Get()) text->SetText(match.LocalDateTime().ToString("HH:mm"));
        UpdateLights();
        return;
    }
    if (auto* text = leftInfo.Get()) text->SetText(std::to_string(won) + " / " + std::to_string(total));
    // Of three predictions, three lost give a red "0 / 3"; one won, one lost and one open give a
    // green "1 / 3"; two lost and one open turn purple, and _tbdStatus replaces the "0 / 3" just
    // written.
    if (std::size_t(lost) == total) {
        UpdateLights(_redColor);
    } else if (won > 0) {
        UpdateLights(_greenColor);
    } else {
        UpdateLights(_purpleColor);
        if (auto* text = leftInfo.Get()) text->SetText(_tbdStatus);
    }
}

void SmallClientMatchDisplay::UpdateLights(std::optional<Platform::Engine::Color> colour)
{
    Platform::UI::SoftMask* mask = SoftMask();
    // The light keeps its last colour while hidden; the next call with a colour repaints it.
    if (!colour) {
        if (auto* text = leftInfo.Get()) text->SetColor(Platform::Engine::Color::white);
        if (auto* light = lightImage.Get()) light->gameObject()->SetActive(false);
        if (mask) mask->SetEnabled(false);
        return;
    }
    if (mask) mask->SetEnabled(true);
    if (auto* light = lightImage.Get()) light->gameObject()->SetActive(true);
    if (auto* text = leftInfo.Get()) text->SetColor(*colour);
    PaintOutcomeLight(lightImage.Get(), lightImageTrueShadow.Get(), lightShadowGradient.Get(), *colour);
}

void SmallClientMatchDisplay::SetVipDisplay(const MatchClientDto& match)
{
    const auto& predictions = match.Predictions();
    const bool vip = std::any_of(predictions.begin(), predictions.end(),
        [](const auto& p) { return p.LockingType() == LockingType::LockedWithVip; });
    // With a VIP prediction the text's top drops by 60 in a 130-unit cell, leaving 70 units under
    // the crown; otherwise it has the full 100.
    if (auto* text = leftInfo.Get()) text->rectTransform()->SetOffsetMax({ TextRight, vip ? VipTextTop : 0 });
    if (auto* cell = leftInfoContainer.Get())
        cell->SetSizeWithCurrentAnchors(Platform::UI::Axis::Vertical, vip ? VipCellHeight : CellHeight);
    if (auto* object = crown.Get()) object->SetActive(vip);
}

void SmallClientMatchDisplay::FilterByString(const std::optional<std::string>& input)
{
    if (!input || input->empty() || !_data) {
        _isStringMatch = true;
    } else {
        const std::string& one = _data->TeamOne().Name();
        const std::string& two = _data->TeamTwo().Name();
        const std::string& competition = _data->Competition().Name();
        auto words = CultureText::SearchWords(*input);
        // Each word may hit a different name: "north cup" finds a row with team North End in the
        // City Cup. Input that yields no words matches too, as all_of is true for an empty range.
        _isStringMatch = std::all_of(words.begin(), words.end(), [&](std::string_view word) {
            return CultureText::ContainsIgnoringCase(one, word) || CultureText::ContainsIgnoringCase(two, word) ||
                CultureText::ContainsIgnoringCase(competition, word);
        });
    }
    UpdateVisibility();
}

// Replaces only the sport result; the last word filter still counts when UpdateVisibility combines
// them.
void SmallClientMatchDisplay::FilterBySportTypes(const std::vector<SportType>& types)
{
    _isSportTypeMatch =
        types.empty() || !_data || std::find(types.begin(), types.end(), _data->SportType()) != types.end();
    UpdateVisibility();
}

void SmallClientMatchDisplay::UpdateVisibility() { gameObject()->SetActive(_isStringMatch && _isSportTypeMatch); }

void SmallClientMatchDisplay::OnClickAction()
{
    if (!_data || !isInitialised) return;
    if (FullScreenManager::IsBusy() || Navigation::NavigationBar::IsBusy()) return;
    CustomButton::OnClickAction();
    // Without a manager no page opens, but the analytics event below is still sent.
    if (FullScreenManager::HasInstance())
        FullScreenManager::Instance()->ShowFullScreen(
            FullScreenElements::Domain::FullScreen::MatchPredictions, false, {}, { *_data });
    SendAnalyticsData();
}

void SmallClientMatchDisplay::SendAnalyticsData() const
{
    if (!_data) return;
    FirebaseServices::SendEvent(AnalyticsEvents::MatchClicked(_data->Id(), Common::Dtos::EnumName(_data->SportType()),
        _data->Competition().Name(), _data->TeamOne().Name(), _data->TeamTwo().Name()));
}

// Looks the mask up on first use and caches it. The result is null when the row has none, so
// callers must check it.
Platform::UI::SoftMask* SmallClientMatchDisplay::SoftMask()
{
    if (!_softMask) _softMask = gameObject()->GetComponent<Platform::UI::SoftMask>();
    return _softMask.Get();
}

// _softMask is visited along with the scene data, though it may still be empty.
void SmallClientMatchDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(leftInfo);
    visitor(teamOneImage);
    visitor(teamOneName);
    visitor(teamTwoImage);
    visitor(teamTwoName);
    visitor(crown);
    visitor(leftInfoContainer);
    visitor(_softMask);
    visitor(lightImage);
    visitor(lightImageTrueShadow);
    visitor(lightShadowGradient);
}

} // namespace ClientApp::DisplayElements::Matches
