#pragma once

// One match of the social-media table: the competition's flag and name, the sport's icon, the two teams and
// one line per prediction. The first prediction line is also the template of the others: further lines are
// copies of it under the same parent.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace AdminApp::Pages::SocialMedia {

class ExcelMatchRow : public Platform::Engine::Clonable<ExcelMatchRow> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Image> flagImage;
    Platform::Engine::Ref<Platform::UI::Text> competitionText;
    Platform::Engine::Ref<Platform::UI::Image> sportTypeImage;
    Platform::Engine::Ref<Platform::UI::Text> matchesText;
    // The first prediction line; <sprite=0> and <sprite=1> of its sprite set are the win and loss marks.
    Platform::Engine::Ref<Platform::UI::Text> predictionText;

    // Fills the row. The flag shows only when the competition has one; a match without predictions leaves
    // the first line as the template has it.
    void Initialise(const Controller::Dtos::MatchAdminDto& match);

    // "• " and the prediction's text, then " <sprite=0>" for a win or " <sprite=1>" for a loss.
    static std::string FormatPrediction(const Controller::Dtos::PredictionAdminDto& prediction);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace AdminApp::Pages::SocialMedia
