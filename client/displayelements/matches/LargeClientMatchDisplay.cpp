/*
 * Writes one match into the texts and images of a large header. Initialise does all the work in a
 * single pass and keeps no copy of the match. Optional parts are switched on as well as off, so
 * the same display can be given another match without showing leftovers of the one before. A scene
 * reference that is not set is skipped.
 */
#include "client/displayelements/matches/LargeClientMatchDisplay.h"

#include <string>

namespace ClientApp::DisplayElements::Matches {

namespace {

void SetText(Platform::UI::Text* text, std::string value)
{
    if (text) text->SetText(std::move(value));
}

// Hiding also clears the text, so a label that is not shown holds no old value.
void ShowExtra(Platform::UI::Text* text, bool shown, std::string value)
{
    if (!text) return;
    text->SetText(shown ? std::move(value) : std::string());
    text->gameObject()->SetActive(shown);
}

} // namespace

void LargeClientMatchDisplay::Initialise(const Repository::Dtos::MatchClientDto& match)
{
    SetText(teamOneName.Get(), match.TeamOne().Name());
    SetText(teamTwoName.Get(), match.TeamTwo().Name());

    const bool football = match.SportType() == Common::Dtos::SportType::Football;
    ShowExtra(teamOneExtraParams.Get(), football, "Home");
    ShowExtra(teamTwoExtraParams.Get(), football, "Away");

    const auto& sprite = match.MatchSprite();
    // Both sides get the same picture, since it belongs to the match and not to a team. Without
    // one, the images keep their last sprite but their objects are hidden.
    for (auto* image : { teamOneImage.Get(), teamTwoImage.Get() }) {
        if (!image) continue;
        if (sprite) image->SetSprite(sprite);
        image->gameObject()->SetActive(sprite != nullptr);
    }

    // A kick-off on 5 March at 18:05 local time gives "5 Mar" and "18:05".
    SetText(dateText.Get(), match.LocalDateTime().ToString("d MMM"));
    SetText(hourText.Get(), match.LocalDateTime().ToString("HH:mm"));

    const auto& competition = match.Competition();
    if (auto* text = competitionName.Get()) {
        const bool hasCompetition = !competition.Name().empty();
        text->SetText(competition.Name());
        text->gameObject()->SetActive(hasCompetition);
    }
    const auto& flag = competition.FlagSprite();
    if (auto* image = competitionFlagImage.Get(); image && flag) image->SetSprite(flag);
    // The holder is switched separately from the image, so a missing flag hides the whole holder
    // even though the image still has its previous sprite.
    if (auto* holder = competitionFlagObject.Get()) holder->SetActive(flag != nullptr);

    SetText(leftScoreText.Get(), std::to_string(match.TeamOne().Score()));
    SetText(rightScoreText.Get(), std::to_string(match.TeamTwo().Score()));
}

void LargeClientMatchDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(teamOneName);
    visitor(teamOneExtraParams);
    visitor(teamOneImage);
    visitor(teamTwoName);
    visitor(teamTwoExtraParams);
    visitor(teamTwoImage);
    visitor(leftScoreText);
    visitor(rightScoreText);
    visitor(dateText);
    visitor(hourText);
    visitor(competitionName);
    visitor(competitionFlagImage);
    visitor(competitionFlagObject);
}

} // namespace ClientApp::DisplayElements::Matches
