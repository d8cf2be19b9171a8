/*
 * Fills a prediction row and picks its face. Initialise writes the text, makes room for the VIP
 * marker if needed, then looks at the whole match's predictions to choose between the open face
 * and ShowOutcome, which colours the light through PaintOutcomeLight. isInitialised is set last
 * and gates OnClickAction.
 */
#include "client/displayelements/matches/PredictionClientDisplay.h"

#include "client/displayelements/matches/OutcomeLight.h"

#include <algorithm>

namespace ClientApp::DisplayElements::Matches {

using Common::Dtos::LockingType;
using Common::Dtos::WinStatus;

void PredictionClientDisplay::Initialise(
    const Repository::Dtos::PredictionClientDto& predictionData, const Repository::Dtos::MatchClientDto& matchData)
{
    _predictionData = predictionData.Clone();
    _sportType = matchData.SportType();
    for (auto& text : predictionsDisplayText)
        if (text) text->SetText(predictionData.Text());

    if (predictionData.LockingType() == LockingType::LockedWithVip) {
        if (!predictionsDisplayText.empty() && predictionsDisplayText.front()) {
            for (auto& text : predictionsDisplayText)
                if (text) text->rectTransform()->SetOffsetMin({ VipTextLeft, VipTextBottom });
        }
        for (auto& icon : vipIcons)
            if (icon) icon->SetActive(true);
    }

    const auto& predictions = matchData.Predictions();
    // One decided prediction switches the whole match: with Win, Undefined and Undefined, all
    // three rows show the outcome face, the last two in purple.
    const bool decided = std::any_of(
        predictions.begin(), predictions.end(), [](const auto& p) { return p.Status() != WinStatus::Undefined; });
    if (decided) {
        if (auto* face = unlockedObject.Get()) face->SetActive(false);
        ShowOutcome(predictionData.Status());
    } else {
        if (auto* face = statusObject.Get()) face->SetActive(false);
        if (auto* face = unlockedObject.Get()) face->SetActive(true);
    }
    SetInteractableStatus(false);
    isInitialised = true;
}

void PredictionClientDisplay::ShowOutcome(WinStatus status)
{
    // Any status other than Loss or Win falls through to purple.
    const Platform::Engine::Color colour =
        status == WinStatus::Loss ? redColor : status == WinStatus::Win ? greenColor : purpleColor;
    PaintOutcomeLight(lightImage.Get(), lightImageTrueShadow.Get(), lightShadowGradient.Get(), colour);
    // The face is switched on after its light has its colour.
    if (auto* face = statusObject.Get()) face->SetActive(true);
}

void PredictionClientDisplay::OnClickAction()
{
    if (!isInitialised) return;
    CustomButton::OnClickAction();
}

// Reports the base class's references first, then each Ref this class holds; a new Ref member
// needs its own line here.
void PredictionClientDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    for (auto& text : predictionsDisplayText) visitor(text);
    visitor(unlockedObject);
    visitor(statusObject);
    visitor(lightImage);
    visitor(lightImageTrueShadow);
    visitor(lightShadowGradient);
    for (auto& icon : vipIcons) visitor(icon);
}

} // namespace ClientApp::DisplayElements::Matches
