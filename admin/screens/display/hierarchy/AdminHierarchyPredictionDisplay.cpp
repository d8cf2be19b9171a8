/*
 * Shows one prediction and turns two stored filter results into the active flag of the row's
 * object. That flag is also what IsVisible returns, so the match row relies on it both to show its
 * block and to pick the predictions that a click affects. A click toggles the box first and then
 * calls the match row, which reads the new state.
 */
#include "admin/screens/display/hierarchy/AdminHierarchyPredictionDisplay.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/text/CultureText.h"

namespace AdminApp::Display::Hierarchy {

using Common::Dtos::LockingType;
using Common::Dtos::WinStatus;
using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::PredictionAdminDto;

void AdminHierarchyPredictionDisplay::Initialise(
    PredictionRef prediction, MatchRef match, bool isChecked, std::function<void()> onClicked)
{
    _predictionData = std::move(prediction);
    _matchData = std::move(match);
    _onPredictionClicked = std::move(onClicked);
    // Without a prediction the template's text, tier and gradient stay as they are, but the check
    // state is still set.
    if (_predictionData) {
        if (auto* text = predictionText.Get()) text->SetText(_predictionData->Text());
        ShowTier(_predictionData->LockingType());
        ShowOutcome(_predictionData->Status());
    }
    UpdateStatus(isChecked);
}

std::string AdminHierarchyPredictionDisplay::TierLabel(LockingType tier)
{
    switch (tier) {
    case LockingType::Free:
        return "<color=#05E200FF>Free</color>";
    case LockingType::LockedWithAd:
        return "<color=#FA2229FF>Rewarded Ad</color>";
    case LockingType::LockedWithVip:
        return "<color=#FFC44BFF>VIP</color>";
    }
    // A value outside the three tiers gives an empty label.
    return {};
}

void AdminHierarchyPredictionDisplay::ShowTier(LockingType tier)
{
    if (auto* label = lockingText.Get()) label->SetText(TierLabel(tier));
    auto* image = lockingImage.Get();
    if (!image) return;
    image->SetColor(Selectors::LockingTypeSelector::TierColour(tier).ToColor());
    const Selectors::SpriteEnumData<LockingType>* pair = nullptr;
    // The first pair for the tier wins; later duplicates are ignored.
    for (const auto& candidate : spriteList)
        if (candidate.EnumValue == tier) {
            pair = &candidate;
            break;
        }
    image->gameObject()->SetActive(pair != nullptr);
    if (pair) image->SetSprite(pair->Sprite);
}

void AdminHierarchyPredictionDisplay::ShowOutcome(WinStatus status)
{
    auto* gradient = winStatusGradient.Get();
    if (!gradient) return;
    // Any status other than Loss or Win gets purple.
    Platform::Engine::Color colour = status == WinStatus::Loss ? redColor
        : status == WinStatus::Win                             ? greenColor
                                                               : purpleColor;
    Platform::Engine::Gradient effect = gradient->EffectGradient();
    // The keys are a local copy, so the new colour takes effect only through the two setters
    // below. Changing just the last key keeps the rest of the gradient; one without colour keys is
    // left alone.
    auto keys = effect.colorKeys();
    if (keys.empty()) return;
    keys.back().color = colour;
    effect.SetColorKeys(std::move(keys));
    gradient->SetEffectGradient(std::move(effect));
}

bool AdminHierarchyPredictionDisplay::MatchesSearch(
    const MatchAdminDto& match, const PredictionAdminDto& prediction, std::string_view text)
{
    // Each word may be found in a different text: for Reds against Blues with a Free prediction,
    // "Reds Free" matches although no single text holds both words.
    std::vector<std::string_view> texts;
    if (const auto& team = match.TeamOne()) texts.push_back(team->Name());
    if (const auto& team = match.TeamTwo()) texts.push_back(team->Name());
    if (const auto& competition = match.Competition()) {
        texts.push_back(competition->Name());
        if (const auto& code = competition->CountryCode()) texts.push_back(*code);
    }
    texts.push_back(prediction.Text());
    // The list holds views, so the tier name needs a named local that lives until the search is
    // done. It is the declared name, not the label on screen: "Locked" finds LockedWithAd, while
    // "Rewarded" does not match through the tier.
    const std::string tier = BrimwoodFramework::Utility::EnumToString(prediction.LockingType());
    texts.push_back(tier);
    return BrimwoodFramework::Utility::Text::CultureText::MatchesEveryWord(text, texts);
}

void AdminHierarchyPredictionDisplay::FilterByString(std::string_view text)
{
    // An empty search passes even a row without data; otherwise both pointers are tested before
    // MatchesSearch dereferences them.
    _isStringMatch = text.empty() || (_predictionData && _matchData && MatchesSearch(*_matchData, *_predictionData, text));
    UpdateVisibility();
}

void AdminHierarchyPredictionDisplay::FilterByFreePredictionsOnly(bool freeOnly)
{
    _showIfFreePrediction = !freeOnly || (_predictionData && _predictionData->LockingType() == LockingType::Free);
    UpdateVisibility();
}

// This is the row's own flag, so a row can count as visible while its match block is hidden, which
// lets the block be shown again.
bool AdminHierarchyPredictionDisplay::IsVisible() const { return gameObject()->activeSelf(); }

void AdminHierarchyPredictionDisplay::UpdateVisibility()
{
    // Both results must hold: a row that fails the search stays hidden when the free-only switch
    // is turned off.
    gameObject()->SetActive(_isStringMatch && _showIfFreePrediction);
}

void AdminHierarchyPredictionDisplay::OnClickAction()
{
    if (!_predictionData || !_matchData) return;
    InteractableCheckbox::OnClickAction();
    if (_onPredictionClicked) _onPredictionClicked();
}

void AdminHierarchyPredictionDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    InteractableCheckbox::VisitReferences(visitor);
    visitor(predictionText);
    visitor(lockingImage);
    visitor(lockingText);
    visitor(winStatusGradient);
}

} // namespace AdminApp::Display::Hierarchy
