#pragma once

// One prediction row of the match predictions page: the prediction's text (in every text element of the
// row), a VIP marker for LockedWithVip predictions, and one of two faces. Once any prediction of the match
// is decided every row shows its outcome face: a light in green (won), red (lost) or purple (still open);
// before that every row shows its open face. Every prediction is shown in full; a row takes no taps once it
// is set up.

#include "client/repository/dtos/MatchClientDto.h"
#include "client/repository/dtos/PredictionClientDto.h"
#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <optional>
#include <vector>

namespace ClientApp::DisplayElements::Matches {

class PredictionClientDisplay
    : public Platform::Engine::Clonable<PredictionClientDisplay, Common::Buttons::CustomButton> {
public:
    // Where the texts' lower-left corner moves to make room for the VIP marker, in layout units.
    static constexpr float VipTextLeft = 210;
    static constexpr float VipTextBottom = 10;

    // Scene data ---------------------------------------------------------------------------------------------
    bool isInitialised { false };
    std::vector<Platform::Engine::Ref<Platform::UI::Text>> predictionsDisplayText;
    Platform::Engine::Ref<Platform::Engine::GameObject> unlockedObject;
    Platform::Engine::Ref<Platform::Engine::GameObject> statusObject;
    Platform::Engine::Ref<Platform::UI::Image> lightImage;
    Platform::Engine::Ref<Platform::UI::Shadow> lightImageTrueShadow;
    Platform::Engine::Ref<BrimwoodFramework::Utility::Rendering::UIGradient> lightShadowGradient;
    Platform::Engine::Color greenColor { Platform::Engine::Color::FromBytes(5, 226, 0, 255) };
    Platform::Engine::Color redColor { Platform::Engine::Color::FromBytes(250, 34, 41, 255) };
    Platform::Engine::Color purpleColor { Platform::Engine::Color::FromBytes(170, 95, 255, 255) };
    // Hidden in the template; shown for LockedWithVip predictions.
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> vipIcons;

    // Shows `predictionData` of `matchData` (see the class comment) and sets the row untappable. The row
    // keeps its own copy of the prediction.
    void Initialise(
        const Repository::Dtos::PredictionClientDto& predictionData, const Repository::Dtos::MatchClientDto& matchData);
    // Nothing before Initialise; afterwards the click event.
    void OnClickAction() override;

    const std::optional<Repository::Dtos::PredictionClientDto>& PredictionData() const { return _predictionData; }
    Common::Dtos::SportType GetSportType() const { return _sportType; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void ShowOutcome(Common::Dtos::WinStatus status);

    std::optional<Repository::Dtos::PredictionClientDto> _predictionData;
    Common::Dtos::SportType _sportType { Common::Dtos::SportType::Football };
};

} // namespace ClientApp::DisplayElements::Matches
