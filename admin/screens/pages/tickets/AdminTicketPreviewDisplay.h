#pragma once

// One row of the tickets list: the ticket's name, its counts, its outcome ("TBD" or "<won> / <total>") in the
// outcome colour, which also lights the row's light, and its tier badge ("Free", "Ads", "VIP"). The row is
// shown only while both filters keep it: the search words and the won-only box.
//
// The row holds the very ticket the list downloaded (not a copy). Its three actions go out through
// class-wide events that every row shares: a tap on the row (OnTicketClicked), the edit button
// (OnConfirmedEdit) and the delete button once the pop-up is confirmed (OnConfirmedRemoval).

#include "admin/controller/dtos/TicketAdminDto.h"
#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/ui/Text.h"

#include <string>

namespace AdminApp::Pages::Custom::Tickets {

class AdminTicketPreviewDisplay
    : public Platform::Engine::Clonable<AdminTicketPreviewDisplay, Common::Buttons::CustomButton> {
public:
    using TicketRef = Controller::Dtos::TicketAdminDtoRef;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> ticketName;
    Platform::Engine::Ref<Platform::UI::Text> totalMatchesText;
    Platform::Engine::Ref<Platform::UI::Text> totalPredictionsText;
    Platform::Engine::Ref<Platform::UI::Text> statusText;
    Platform::Engine::Ref<Platform::UI::Text> lockingType;
    Platform::Engine::Ref<BrimwoodFramework::Utility::Rendering::UIGradient> lightShadowGradient;
    // Optional tinted fills behind the status and the tier label; they take the label's colour, faint.
    Platform::Engine::Ref<Platform::UI::Image> statusBadge;
    Platform::Engine::Ref<Platform::UI::Image> lockingBadge;
    Platform::Engine::Color32 greenColor { 5, 226, 0, 255 };
    Platform::Engine::Color32 redColor { 250, 34, 41, 255 };
    Platform::Engine::Color32 purpleColor { 170, 95, 255, 255 };
    Platform::Engine::Color32 yellowColor { 255, 196, 75, 255 };
    Platform::Engine::Ref<Common::Buttons::CustomButton> editButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> deleteButton;

    // Class-wide events ------------------------------------------------------------------------------------
    inline static Platform::Engine::Event<const TicketRef&> OnConfirmedRemoval;
    inline static Platform::Engine::Event<const TicketRef&> OnConfirmedEdit;
    inline static Platform::Engine::Event<const TicketRef&> OnTicketClicked;

    // Showing ----------------------------------------------------------------------------------------------
    void Initialise(TicketRef ticket);
    const TicketRef& Data() const { return _data; }
    void SetStatusAndColor();
    void SetLockingAndColor();

    // Filters ----------------------------------------------------------------------------------------------
    // Kept when every blank-separated word of the text occurs (ignoring case) in the name, a team's name or a
    // prediction text; an empty text, or blanks only, keeps the row.
    void FilterByString(const std::optional<std::string>& text);
    // With the box ticked, kept only when every prediction of every match is won (a ticket without matches,
    // or a match without predictions, counts as won).
    void FilterByWonTicketsOnly(bool showOnlyWonTickets);
    void UpdateVisibility();
    bool IsStringMatch() const { return _isStringMatch; }
    bool ShowIfTicketWon() const { return _showIfTicketWon; }

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void SetLight(Platform::Engine::Color32 colour);

    TicketRef _data;
    bool _isStringMatch { true };
    bool _showIfTicketWon { true };
};

} // namespace AdminApp::Pages::Custom::Tickets
