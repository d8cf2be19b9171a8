/*
 * Fills the nested blocks of a ticket card from its display records. A competition block clones
 * one match block per match, and a match block clones one row per prediction; each clone is placed
 * among its siblings before it is filled. The hideData flag travels down unchanged and takes
 * effect only in the text of the rows. Nothing here removes earlier clones, so a second Initialise
 * on the same block would add its children again.
 */
#include "common/ui/tickets/TicketTexts.h"
#include "common/ui/tickets/local/TicketCompetitionContainer.h"
#include "common/ui/tickets/local/TicketMatchContainer.h"
#include "common/ui/tickets/local/TicketPredictionDisplay.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Common::Tickets::Local {

using Platform::Engine::GameObject;

namespace {

// A copy of the template's object under `parent`, active (templates are usually kept inactive), or null
// when there is no template.
template <class T>
T* CreateFrom(const Platform::Engine::Ref<T>& templateComponent, GameObject* parent)
{
    if (!templateComponent || !parent) {
        Platform::Engine::Log::Error("TicketDisplay: a block template or its parent is missing.");
        return nullptr;
    }
    // The object that carries the template component is cloned, so the component has to be looked
    // up again on the copy; templateComponent still refers to the template itself.
    GameObject* copy = GameObject::Instantiate(*templateComponent->gameObject(), parent);
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

// An image shown with the sprite, or hidden when there is none.
void ShowSprite(Platform::UI::Image* image, const Platform::UI::SpriteRef& sprite)
{
    if (!image) return;
    if (sprite) image->SetSprite(sprite);
    image->gameObject()->SetActive(sprite != nullptr);
}

} // namespace

void TicketPredictionDisplay::Initialise(const Domain::TicketPredictionData& data, bool hideData)
{
    if (auto* text = predictionText.Get()) text->SetText(TicketTexts::PredictionRow(data, hideData));
}

void TicketMatchContainer::Initialise(const Domain::TicketMatchData& data, bool hideData)
{
    if (auto* text = teamsDisplayName.Get()) text->SetText(TicketTexts::Teams(data));
    if (auto* text = dateText.Get()) text->SetText(TicketTexts::MatchDate(data));
    ShowSprite(sportIcon.Get(), data.MatchSprite());

    // The rows' container is found by position, so reordering the block's children in the scene
    // would send the rows elsewhere.
    GameObject* rows = gameObject()->GetChild(1);
    for (const auto& prediction : data.Predictions()) {
        auto* row = CreateFrom(predictionDisplay, rows);
        // Every row uses the same template and parent, so the first failure ends the loop, with
        // one logged error instead of one per prediction.
        if (!row) return;
        row->gameObject()->SetAsLastSibling();
        row->Initialise(prediction, hideData);
    }
}

void TicketMatchContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(dateText);
    visitor(teamsDisplayName);
    visitor(sportIcon);
    visitor(predictionDisplay);
}

void TicketCompetitionContainer::Initialise(const Domain::TicketCompetitionData& data, bool hideData)
{
    if (auto* text = competitionName.Get()) text->SetText(data.CompetitionName());
    ShowSprite(flagImage.Get(), data.FlagSprite());

    // Index 0 belongs to the header row, so three matches take the positions 1, 2 and 3 in the
    // record's order.
    int index = 1;
    for (const auto& match : data.Matches()) {
        auto* block = CreateFrom(matchContainer, gameObject());
        if (!block) return;
        block->gameObject()->SetSiblingIndex(index++);
        block->Initialise(match, hideData);
    }
}

// A Ref field added to this class has to be passed to the visitor here too, or the visitor will
// not see it.
void TicketCompetitionContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(competitionName);
    visitor(flagImage);
    visitor(matchContainer);
}

} // namespace Common::Tickets::Local
