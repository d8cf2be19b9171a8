/*
 * Fills a ticket card from a record. Blocks left by an earlier call are destroyed first, then
 * copies of the inactive templates go in below the fixed rows, and finally the header labels and
 * the badge colour are set from what TicketTexts derives. Copies are recorded in _ticketObjects,
 * which is how the next call finds what to remove.
 */
#include "common/ui/tickets/TicketDisplay.h"

#include "common/ui/tickets/TicketTexts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Common::Tickets {

using Platform::Engine::GameObject;

namespace {

// Must match the number of rows TicketDisplayPrefab::Create adds before its templates; with a
// fifth row there, blocks would land above it.
constexpr int FirstBlockIndex = 4;

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& text, std::string value)
{
    if (auto* target = text.Get()) target->SetText(std::move(value));
}

} // namespace

void TicketDisplay::Initialise(const Domain::TicketDisplayData& data, bool hideData)
{
    _id = data.Id();
    ClearTicketObjects();

    int childIndex = FirstBlockIndex;
    const auto& competitions = data.Competitions();
    for (std::size_t i = 0; i < competitions.size(); ++i) {
        // Checked inside the loop, so a ticket without competitions logs nothing; the break still
        // lets the header be filled.
        if (!ticketContainer) {
            Platform::Engine::Log::Error("TicketDisplay: the competition block template is missing.");
            break;
        }
        GameObject* block = CreateAt(*ticketContainer->gameObject(), childIndex++);
        block->GetComponent<Local::TicketCompetitionContainer>()->Initialise(competitions[i], hideData);
        if (i + 1 < competitions.size() && lineTemplate) CreateAt(*lineTemplate, childIndex++);
    }

    auto texts = TicketTexts::Header(data);
    SetText(ticketNameText, data.Name());
    SetText(matchesText, texts.matchesText);
    SetText(predictionsText, texts.predictionsText);
    SetText(statusText, texts.statusText);
    if (auto* badge = statusImage.Get()) {
        switch (texts.badge) {
        case TicketBadge::Pending:
            badge->SetColor(_purpleColor);
            break;
        case TicketBadge::Lost:
            badge->SetColor(_redColor);
            break;
        case TicketBadge::Won:
            badge->SetColor(_greenColor);
            break;
        }
    }
    SetText(dateText, texts.dateText);
    SetText(idText, texts.idText);
}

std::string TicketDisplay::TicketName() const
{
    // Reads the label back, so the name is empty when the card has no name label.
    auto* text = ticketNameText.Get();
    return text ? text->text() : std::string {};
}

void TicketDisplay::ClearTicketObjects()
{
    for (auto& object : _ticketObjects)
        if (auto* built = object.Get()) Platform::Engine::Object::Destroy(built);
    _ticketObjects.clear();
}

GameObject* TicketDisplay::CreateAt(const GameObject& source, int childIndex)
{
    GameObject* copy = GameObject::Instantiate(source, gameObject());
    // The templates are kept inactive, so a copy must be switched on to show.
    copy->SetActive(true);
    copy->SetSiblingIndex(childIndex);
    _ticketObjects.emplace_back(copy);
    return copy;
}

void TicketDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(ticketNameText);
    visitor(matchesText);
    visitor(predictionsText);
    visitor(statusText);
    visitor(dateText);
    visitor(idText);
    visitor(statusImage);
    visitor(lineTemplate);
    visitor(ticketContainer);
    visitor(_ticketObjects);
}

} // namespace Common::Tickets
