#pragma once

// What the match rows of the live matches page and the client matches page share: a clickable row with the
// kick-off time, both teams (logo and name) and, when the match has predictions, the counts block: the
// undefined count with its separator, and per tier (free, ads, VIP) the won and lost counts. The row keeps
// the record it shows (the same object as in the page's fetched list) and whether it matches the search.
//
// A team logo that is missing leaves the image as it was; while that image has no picture at all, the
// team's initials show on it instead.
//
// The two pages' rows derive from this and add their own filters, visibility rule and click event.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace AdminApp::Display::Matches {

// Event subscriptions held by a component that templates copy: a copy starts with none of its own.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) { }
    Subscriptions& operator=(const Subscriptions&) { return *this; }

    void Add(Platform::Engine::Connection connection) { connections.push_back(std::move(connection)); }
    void Clear() { connections.clear(); }
    bool Empty() const { return connections.empty(); }

private:
    std::vector<Platform::Engine::Connection> connections;
};

class AdminMatchRowBase : public Common::Buttons::CustomButton {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> leftInfo;
    Platform::Engine::Ref<Platform::UI::Image> teamOneImage;
    Platform::Engine::Ref<Platform::UI::Image> teamTwoImage;
    Platform::Engine::Ref<Platform::UI::Text> teamOneName;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoName;
    // Optional: the initials shown on a team's image while it has no picture.
    Platform::Engine::Ref<Platform::UI::Text> teamOneInitials;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoInitials;
    Platform::Engine::Ref<Platform::Engine::GameObject> predictionsInfo;
    Platform::Engine::Ref<Platform::Engine::GameObject> line;
    Platform::Engine::Ref<Platform::UI::Text> undefinedPredictionsText;
    Platform::Engine::Ref<Platform::Engine::GameObject> freePredictionsContainer;
    Platform::Engine::Ref<Platform::UI::Text> freePredictionsWonText;
    Platform::Engine::Ref<Platform::UI::Text> freePredictionsLostText;
    Platform::Engine::Ref<Platform::Engine::GameObject> adsPredictionsContainer;
    Platform::Engine::Ref<Platform::UI::Text> adsPredictionsWonText;
    Platform::Engine::Ref<Platform::UI::Text> adsPredictionsLostText;
    Platform::Engine::Ref<Platform::Engine::GameObject> vipPredictionsContainer;
    Platform::Engine::Ref<Platform::UI::Text> vipPredictionsWonText;
    Platform::Engine::Ref<Platform::UI::Text> vipPredictionsLostText;

    // Reading ------------------------------------------------------------------------------------------------
    const Controller::Dtos::MatchAdminDtoRef& Data() const { return _data; }
    bool IsStringMatch() const { return _isStringMatch; }

    // Search -------------------------------------------------------------------------------------------------
    // Whether every word of the text is found, ignoring case, in team one's name, team two's name, the
    // competition's name or its country code; an empty text, or one of blanks only, matches.
    static bool MatchesSearch(const Controller::Dtos::MatchAdminDto& match, const std::string& text);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    // Keeps `data` and shows its time, teams and counts. Returns whether the match has predictions (the
    // counts block shows only then).
    bool ShowMatch(Controller::Dtos::MatchAdminDtoRef data);
    // Sets _isStringMatch from the text (a row without a record matches).
    void MatchSearch(const std::string& text);

    Controller::Dtos::MatchAdminDtoRef _data;
    bool _isStringMatch { true };

private:
    void ShowCounts(const Controller::Dtos::MatchAdminDto& match);
};

} // namespace AdminApp::Display::Matches
