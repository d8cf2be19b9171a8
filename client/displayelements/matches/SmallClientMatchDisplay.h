#pragma once

// One match row of the client's match lists (matches preview, VIP events, search): the two teams with the
// sport's icon, a left-hand cell and a VIP crown. The left-hand cell shows the kick-off time ("HH:mm") while
// the match is today or later and nothing is decided; otherwise the tally "<won> / <total>" with a coloured
// light: red when every prediction lost (also "0 / 0" for a past match without predictions), green when
// any won, and "TBD" in purple while the outcome is open. A tap opens the match predictions page.
//
// Two filters decide whether the row shows: a word filter (every space-separated word must occur in team
// one's name, team two's name or the competition's name, ignoring case) and a sport filter. Their results
// are kept across Initialise, so a row updated in place keeps the visibility of the last filtering.
//
// Layout the row expects (all scene data, see MatchListScene): leftInfo inside leftInfoContainer, which is
// placed by hand (its height changes with the crown); the light and its effects; a SoftMask on the row's
// own object, enabled only while the light shows so its glow fades at the row's edges.

#include "client/repository/dtos/MatchClientDto.h"
#include "common/database/dtos/Enumerations.h"
#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace ClientApp::DisplayElements::Matches {

class SmallClientMatchDisplay
    : public Platform::Engine::Clonable<SmallClientMatchDisplay, Common::Buttons::CustomButton> {
public:
    using MatchClientDto = Repository::Dtos::MatchClientDto;
    using SportType = Common::Dtos::SportType;

    // Layout constants of the left-hand cell, with and without the crown above the text.
    static constexpr float VipTextTop = -60;
    static constexpr float TextRight = -15;
    static constexpr float VipCellHeight = 130;
    static constexpr float CellHeight = 100;

    // Scene data ---------------------------------------------------------------------------------------------
    bool isInitialised { false };
    Platform::Engine::Ref<Platform::UI::Text> leftInfo;
    Platform::Engine::Ref<Platform::UI::Image> teamOneImage;
    Platform::Engine::Ref<Platform::UI::Text> teamOneName;
    Platform::Engine::Ref<Platform::UI::Image> teamTwoImage;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoName;
    Platform::Engine::Ref<Platform::Engine::GameObject> crown;
    Platform::Engine::Ref<Platform::UI::RectTransform> leftInfoContainer;
    std::string _tbdStatus { "TBD" };
    Platform::Engine::Ref<Platform::UI::Image> lightImage;
    Platform::Engine::Ref<Platform::UI::Shadow> lightImageTrueShadow;
    Platform::Engine::Ref<BrimwoodFramework::Utility::Rendering::UIGradient> lightShadowGradient;
    Platform::Engine::Color _greenColor { Platform::Engine::Color::FromBytes(5, 226, 0, 255) };
    Platform::Engine::Color _redColor { Platform::Engine::Color::FromBytes(250, 34, 41, 255) };
    Platform::Engine::Color _purpleColor { Platform::Engine::Color::FromBytes(170, 95, 255, 255) };

    // Showing ------------------------------------------------------------------------------------------------
    // Keeps the match and shows it: the sport's icon beside both teams (hidden without one), the names, the
    // left-hand cell and the crown. Taps count from here on.
    void Initialise(const MatchClientDto& match);
    // The left-hand cell and its light for `match` (see the class comment); "today" is the engine clock's
    // local date.
    void SetLeftInformation(const MatchClientDto& match);
    // The crown shows, the text moves down and the cell grows when any prediction is LockedWithVip.
    void SetVipDisplay(const MatchClientDto& match);
    // No colour: white text, no light, soft mask off. A colour: the text, the light, its shadow and its glow
    // take it, soft mask on.
    void UpdateLights(std::optional<Platform::Engine::Color> colour = std::nullopt);

    // Filtering ----------------------------------------------------------------------------------------------
    // Empty input matches; otherwise every word of it must occur in a team's or the competition's name.
    void FilterByString(const std::optional<std::string>& input);
    // An empty list matches every sport.
    void FilterBySportTypes(const std::vector<SportType>& types);
    // Active exactly when both filters match.
    void UpdateVisibility();
    bool IsStringMatch() const { return _isStringMatch; }
    bool IsSportTypeMatch() const { return _isSportTypeMatch; }

    // Tapping ------------------------------------------------------------------------------------------------
    // Ignored before Initialise and while a full-screen page or the navigation bar animates; otherwise the
    // click event, the match predictions page with this match, then the analytics event.
    void OnClickAction() override;
    // "MatchClicked" with the match's id, sport, competition and teams; nothing without a match.
    void SendAnalyticsData() const;

    const std::optional<MatchClientDto>& Data() const { return _data; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    Platform::UI::SoftMask* SoftMask();

    Platform::Engine::Ref<Platform::UI::SoftMask> _softMask;
    std::optional<MatchClientDto> _data;
    bool _isStringMatch { true };
    bool _isSportTypeMatch { true };
};

} // namespace ClientApp::DisplayElements::Matches
