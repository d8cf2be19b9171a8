/*
 * Fills one ticket row, reports its clicks and decides whether it is visible. Initialise must run
 * first with the ticket, because the painting, the button handlers and both filters read it from
 * _data. The outcome and tier methods derive a text and a colour from the ticket and pass them to
 * the shared helpers Paint and Tint. Each filter writes its own flag and then calls
 * UpdateVisibility, which combines the two, so the filters can run in either order.
 */
#include "admin/screens/pages/tickets/AdminTicketPreviewDisplay.h"

#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "framework/utility/text/CultureText.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace AdminApp::Pages::Custom::Tickets {

using Controller::Dtos::LockingType;
using Controller::Dtos::WinStatus;
using Platform::Engine::Color32;

namespace {

void Paint(const Platform::Engine::Ref<Platform::UI::Text>& label, const std::string& text, Color32 colour)
{
    if (auto* target = label.Get()) {
        target->SetText(text);
        target->SetColor(colour.ToColor());
    }
}

// The colour's own alpha is replaced by 0.14, so the badge stays faint behind a label of the same
// colour. A row without the badge is left as it is.
void Tint(const Platform::Engine::Ref<Platform::UI::Image>& badge, Color32 colour)
{
    if (auto* fill = badge.Get()) {
        Platform::Engine::Color faint = colour.ToColor();
        faint.a = 0.14f;
        fill->SetColor(faint);
    }
}

} // namespace

void AdminTicketPreviewDisplay::Initialise(TicketRef ticket)
{
    // Stored before the two painting calls below, which read it. A null ticket is accepted and
    // gives an empty name, zero counts, "TBD" and the free tier.
    _data = std::move(ticket);
    if (auto* label = ticketName.Get()) label->SetText(_data ? _data->Name() : std::string());
    SetStatusAndColor();
    SetLockingAndColor();

    if (auto* button = deleteButton.Get())
        button->AssignClickEvent(
            this,
            [this] {
                if (!_data) return;
                // The pop-up's callback captures the ticket and not the row, so confirming does
                // not depend on the row still existing, for instance after a download has replaced
                // the rows.
                TicketRef ticket = _data;
                Shell::AdminPopupsManager::Instance()->Show(
                    "Are you sure?", [ticket] { OnConfirmedRemoval.Invoke(ticket); },
                    std::string("You will delete this ticket from the database.Are you sure?"), std::string("Remove"));
            },
            true);
    if (auto* button = editButton.Get())
        button->AssignClickEvent(
            this,
            [this] {
                if (_data) OnConfirmedEdit.Invoke(_data);
            },
            true);
}

void AdminTicketPreviewDisplay::SetStatusAndColor()
{
    // Counts every entry of the match list, null ones too, whereas the loop below skips null
    // matches and null predictions.
    std::size_t matches = _data ? _data->Matches().size() : 0;
    std::size_t predictions = 0;
    std::size_t wins = 0;
    bool anyLoss = false;
    bool allUndefined = true;
    if (_data)
        for (const auto& match : _data->Matches()) {
            if (!match || !match->Predictions()) continue;
            for (const auto& prediction : *match->Predictions()) {
                if (!prediction) continue;
                ++predictions;
                if (prediction->Status() == WinStatus::Win) ++wins;
                if (prediction->Status() == WinStatus::Loss) anyLoss = true;
                if (prediction->Status() != WinStatus::Undefined) allUndefined = false;
            }
        }
    if (auto* label = totalMatchesText.Get()) label->SetText("• " + std::to_string(matches) + " matches");
    if (auto* label = totalPredictionsText.Get())
        label->SetText("• " + std::to_string(predictions) + " predictions");

    // Purple wins while nothing is decided, and also when there are no predictions, since
    // allUndefined is then never cleared. After that one loss is enough for red. Win, Win,
    // Undefined gives green and "2 / 3"; Win, Loss, Undefined gives red and "1 / 3".
    Color32 colour = allUndefined ? purpleColor : anyLoss ? redColor : greenColor;
    std::string status = allUndefined ? std::string("TBD") : std::to_string(wins) + " / " + std::to_string(predictions);
    Paint(statusText, status, colour);
    Tint(statusBadge, colour);
    SetLight(colour);
}

void AdminTicketPreviewDisplay::SetLight(Color32 colour)
{
    auto* gradient = lightShadowGradient.Get();
    if (!gradient) return;
    Platform::Engine::Gradient keys = gradient->EffectGradient();
    auto colours = keys.colorKeys();
    // Taking the last key of an empty list would be undefined behaviour, so a gradient without
    // colour keys stays unchanged.
    if (colours.empty()) return;
    // Only the colour of the last key changes; its time and the alpha keys stay.
    colours.back().color = colour.ToColor();
    keys.SetColorKeys(std::move(colours));
    gradient->SetEffectGradient(std::move(keys));
}

void AdminTicketPreviewDisplay::SetLockingAndColor()
{
    LockingType tier = _data ? _data->LockingType() : LockingType::Free;
    switch (tier) {
    case LockingType::LockedWithVip:
        Paint(lockingType, "VIP", yellowColor);
        Tint(lockingBadge, yellowColor);
        break;
    case LockingType::LockedWithAd:
        Paint(lockingType, "Ads", redColor);
        Tint(lockingBadge, redColor);
        break;
    // Covers the free tier, a missing ticket (set to Free above) and any value not named in the
    // cases.
    default:
        Paint(lockingType, "Free", greenColor);
        Tint(lockingBadge, greenColor);
        break;
    }
}

void AdminTicketPreviewDisplay::FilterByString(const std::optional<std::string>& text)
{
    // Without a ticket there is nothing to search, so the row is kept whatever the text is.
    if (!text || text->empty() || !_data) {
        _isStringMatch = true;
        UpdateVisibility();
        return;
    }
    // The list holds views, not copies, and serves this call alone. With a team "City" and a
    // prediction "Over 2", the search "city over" keeps the row although no single text holds both
    // words.
    std::vector<std::string_view> texts { _data->Name() };
    for (const auto& match : _data->Matches()) {
        if (!match) continue;
        if (match->TeamOne()) texts.emplace_back(match->TeamOne()->Name());
        if (match->TeamTwo()) texts.emplace_back(match->TeamTwo()->Name());
        if (match->Predictions())
            for (const auto& prediction : *match->Predictions())
                if (prediction) texts.emplace_back(prediction->Text());
    }
    // A word counts when any one of the ticket's texts holds it, so the texts are searched as one list.
    _isStringMatch = BrimwoodFramework::Utility::Text::CultureText::MatchesEveryWord(*text, texts);
    UpdateVisibility();
}

void AdminTicketPreviewDisplay::FilterByWonTicketsOnly(bool showOnlyWonTickets)
{
    // Won means no prediction other than Win: a ticket without matches, and a match without predictions (no
    // list at all included), count as won.
    bool won = true;
    // With the box unticked the walk is skipped, as the result would not matter.
    if (showOnlyWonTickets && _data)
        for (const auto& match : _data->Matches()) {
            if (!match || !match->Predictions()) continue;
            // An undecided prediction counts against the ticket just as a loss does: Win,
            // Undefined hides the row while the box is ticked.
            for (const auto& prediction : *match->Predictions())
                if (prediction && prediction->Status() != WinStatus::Win) won = false;
        }
    _showIfTicketWon = !showOnlyWonTickets || won;
    UpdateVisibility();
}

// Acts on the whole game object, so a filtered row is inactive but still exists and can be shown
// again by a later filter call.
void AdminTicketPreviewDisplay::UpdateVisibility() { gameObject()->SetActive(_isStringMatch && _showIfTicketWon); }

void AdminTicketPreviewDisplay::OnClickAction()
{
    CustomButton::OnClickAction();
    if (_data) OnTicketClicked.Invoke(_data);
}

void AdminTicketPreviewDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // The base class passes on its own references first; the ticket and the colours are not handed
    // to the visitor.
    CustomButton::VisitReferences(visitor);
    visitor(ticketName);
    visitor(totalMatchesText);
    visitor(totalPredictionsText);
    visitor(statusText);
    visitor(lockingType);
    visitor(lightShadowGradient);
    visitor(statusBadge);
    visitor(lockingBadge);
    visitor(editButton);
    visitor(deleteButton);
}

} // namespace AdminApp::Pages::Custom::Tickets
