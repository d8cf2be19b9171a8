#pragma once

// The leaf of the selection tree: one prediction of a match as a check box row, with the prediction's text,
// its tier (label and tinted tier image) and its outcome colour in the last colour key of a gradient.
//
// A click toggles the row (raising its own click event) and hands over to the match row, which recomputes
// and reports; a row that has no prediction or no match ignores clicks. The row keeps the results of the two
// filters separately, so a search and the free-only switch can change in any order: it is visible exactly
// when it matches the search and passes the switch.
//
// The template must be made with allowAutoSetup off: the check state comes from Initialise, never from the
// check box's default.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/screens/selectors/AdminSelectors.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace AdminApp::Display::Hierarchy {

class AdminHierarchyPredictionDisplay
    : public Platform::Engine::Clonable<AdminHierarchyPredictionDisplay, Common::Buttons::InteractableCheckbox> {
public:
    using PredictionRef = Controller::Dtos::PredictionAdminDtoRef;
    using MatchRef = Controller::Dtos::MatchAdminDtoRef;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> predictionText;
    Platform::Engine::Ref<Platform::UI::Image> lockingImage;
    Platform::Engine::Ref<Platform::UI::Text> lockingText;
    Platform::Engine::Ref<BrimwoodFramework::Utility::Rendering::UIGradient> winStatusGradient;
    std::vector<Selectors::SpriteEnumData<Common::Dtos::LockingType>> spriteList;
    Platform::Engine::Color greenColor { Platform::Engine::Color::FromBytes(0x05, 0xE2, 0x00) };
    Platform::Engine::Color redColor { Platform::Engine::Color::FromBytes(0xFA, 0x22, 0x29) };
    Platform::Engine::Color purpleColor { Platform::Engine::Color::FromBytes(0xAA, 0x5F, 0xFF) };

    // Set-up -------------------------------------------------------------------------------------------------
    // Keeps the prediction and its match, shows the text, the tier and the outcome colour, and sets the check
    // state without raising anything. A tier without a pair in spriteList hides the tier image.
    void Initialise(PredictionRef prediction, MatchRef match, bool isChecked, std::function<void()> onClicked);
    const PredictionRef& Prediction() const { return _predictionData; }

    // Filters ------------------------------------------------------------------------------------------------
    // Whether the row matches `text` (see MatchesSearch); the visibility follows both filters.
    void FilterByString(std::string_view text);
    // With the switch on only a Free prediction passes; a row without prediction never does.
    void FilterByFreePredictionsOnly(bool freeOnly);
    // Shown: it matches the search and passes the switch.
    bool IsVisible() const;

    // Whether every word of `text` occurs in one of the match's team names, its competition's name or country
    // code (when present), the prediction's text or the tier's declared name ("LockedWithVip").
    static bool MatchesSearch(
        const Controller::Dtos::MatchAdminDto& match, const Controller::Dtos::PredictionAdminDto& prediction,
        std::string_view text);
    // "<color=#05E200FF>Free</color>", "<color=#FA2229FF>Rewarded Ad</color>", "<color=#FFC44BFF>VIP</color>".
    static std::string TierLabel(Common::Dtos::LockingType tier);

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void ShowTier(Common::Dtos::LockingType tier);
    void ShowOutcome(Common::Dtos::WinStatus status);
    void UpdateVisibility();

    PredictionRef _predictionData;
    MatchRef _matchData;
    bool _isStringMatch { true };
    bool _showIfFreePrediction { true };
    std::function<void()> _onPredictionClicked;
};

} // namespace AdminApp::Display::Hierarchy
