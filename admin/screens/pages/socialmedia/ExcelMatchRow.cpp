/*
 * Fills one table row from a match: the flag, sport and text cells are written in place, and the
 * prediction lines grow by cloning the first one. Each cell reference is optional, and an unset
 * one skips only its own part. Initialise adds clones without removing earlier ones, so it expects
 * a row that still holds just its first line.
 */
#include "admin/screens/pages/socialmedia/ExcelMatchRow.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"

namespace AdminApp::Pages::SocialMedia {

using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::PredictionAdminDto;
using Controller::Dtos::WinStatus;
using Platform::Engine::GameObject;

void ExcelMatchRow::Initialise(const MatchAdminDto& match)
{
    const auto& competition = match.Competition();
    if (auto* flag = flagImage.Get()) {
        const bool hasFlag = competition && competition->FlagSprite();
        if (hasFlag) flag->SetSprite(competition->FlagSprite());
        flag->gameObject()->SetActive(hasFlag);
    }
    if (auto* text = competitionText.Get()) text->SetText(competition ? competition->Name() : std::string());
    if (auto* icon = sportTypeImage.Get()) {
        auto sprite = Controller::AdminController::Instance()->SpriteBySportType(match.SportType());
        icon->SetSprite(sprite);
        // No icon for the sport: an empty cell rather than a filled box.
        icon->SetEnabled(bool(sprite));
    }
    if (auto* text = matchesText.Get())
        text->SetText((match.TeamOne() ? match.TeamOne()->Name() : std::string()) + " - " +
            (match.TeamTwo() ? match.TeamTwo()->Name() : std::string()));

    Platform::UI::Text* first = predictionText.Get();
    // The dereference of Predictions() and the read of predictions[0] below both rely on this
    // check.
    if (!first || !match.HasPredictions()) return;
    const auto& predictions = *match.Predictions();
    GameObject* line = first->gameObject();
    GameObject* lines = line->parent();
    // Copy k goes to sibling index k, so the first line must sit at 0: three predictions end up as
    // siblings 0, 1 and 2, in list order.
    line->SetSiblingIndex(0);
    first->SetText(predictions[0] ? FormatPrediction(*predictions[0]) : std::string());
    for (std::size_t k = 1; k < predictions.size(); ++k) {
        GameObject* copy = GameObject::Instantiate(*line, lines);
        copy->SetName(line->name() + " (" + std::to_string(k) + ")");
        copy->SetSiblingIndex(int(k));
        // A copy starts out with the first prediction's text, so a null entry has to write an
        // empty string instead of being skipped.
        if (auto* text = copy->GetComponent<Platform::UI::Text>())
            text->SetText(predictions[k] ? FormatPrediction(*predictions[k]) : std::string());
    }
}

std::string ExcelMatchRow::FormatPrediction(const PredictionAdminDto& prediction)
{
    // A won prediction "1X" gives "• 1X <sprite=0>"; an undefined one stays "• 1X".
    std::string line = "• " + prediction.Text();
    switch (prediction.Status()) {
    case WinStatus::Win:
        line += " <sprite=0>";
        break;
    case WinStatus::Loss:
        line += " <sprite=1>";
        break;
    case WinStatus::Undefined:
        break;
    }
    return line;
}

void ExcelMatchRow::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(flagImage);
    visitor(competitionText);
    visitor(sportTypeImage);
    visitor(matchesText);
    visitor(predictionText);
}

} // namespace AdminApp::Pages::SocialMedia
