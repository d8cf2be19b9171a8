/*
 * Turns the day's tickets into cards below contentTransform. RequestAsync fetches the tickets, and
 * the list steps sort them with InTicketOrder, read the present cards through Cards and build new
 * ones with MakeCard. Since the steps wait a frame between cards, they hold the cards found at the
 * start in references and check these again before use.
 */
#include "client/navigation/custom/TicketsPage.h"

#include "client/repository/ClientRepository.h"
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <set>

namespace ClientApp::Navigation::Custom {

using Platform::Engine::GameObject;
using Platform::Engine::Log;
using Platform::Engine::Ref;
using Platform::Tasks::NextFrame;
using Repository::Dtos::TicketClientDto;

TicketsPage::Task<TicketsPage::ItemsResult> TicketsPage::RequestAsync(Date day, CancellationToken token)
{
    return Repository::ClientRepository::Instance()->GetTicketsByDateAsync(day, token);
}

TicketsPage::Items TicketsPage::InTicketOrder(Items tickets)
{
    std::stable_sort(tickets.begin(), tickets.end(), [](const TicketClientDto& a, const TicketClientDto& b) {
        // The status decides first and the tier only breaks ties: (1, Free), (0, LockedWithVip),
        // (0, LockedWithAd) becomes (0, LockedWithAd), (0, LockedWithVip), (1, Free).
        if (a.WinStatusIndex() != b.WinStatusIndex()) return a.WinStatusIndex() < b.WinStatusIndex();
        return int(a.LockingType()) < int(b.LockingType());
    });
    return tickets;
}

std::vector<TicketsPage::ClientTicketPreviewDisplay*> TicketsPage::Cards() const
{
    if (!contentTransform) return {};
    return contentTransform->GetComponentsInChildren<ClientTicketPreviewDisplay>(true);
}

TicketsPage::ClientTicketPreviewDisplay* TicketsPage::MakeCard(const TicketClientDto& ticket)
{
    // The exception ends in the handler of the calling list step, which logs it and makes no
    // further cards.
    if (!ticketPreviewDisplayTemplate || !contentTransform) throw std::runtime_error("the card template is missing");
    GameObject* object = GameObject::Instantiate(*ticketPreviewDisplayTemplate->gameObject(), contentTransform.Get());
    object->SetName(ticket.Name());
    // The copy takes over the template's inactive state, so it has to be switched on.
    object->SetActive(true);
    auto* card = object->GetComponent<ClientTicketPreviewDisplay>();
    card->Initialise(ticket);
    return card;
}

TicketsPage::Task<> TicketsPage::InstantiateDataAsync(Items tickets, CancellationToken token)
{
    try {
        // The cards are copied into references before the first wait, as any of them may disappear
        // during a later frame.
        std::vector<Ref<ClientTicketPreviewDisplay>> existing;
        for (auto* card : Cards()) existing.emplace_back(card);
        for (auto& card : existing) {
            token.ThrowIfCancellationRequested();
            if (card) Platform::Engine::Object::Destroy(card->gameObject());
            co_await NextFrame(token);
        }
        for (const auto& ticket : InTicketOrder(std::move(tickets))) {
            token.ThrowIfCancellationRequested();
            MakeCard(ticket);
            co_await NextFrame(token);
        }
        if (scrollReset) scrollReset->ResetScroll();
    } catch (const Platform::Tasks::OperationCanceledException&) {
        Log::Info("DisplayDataAsync canceled.");
    } catch (const std::exception& failure) {
        Log::Error(std::string("An error occurred while displaying data: ") + failure.what());
    }
}

TicketsPage::Task<> TicketsPage::UpdateDataAsync(Items tickets, CancellationToken token)
{
    try {
        std::vector<Ref<ClientTicketPreviewDisplay>> snapshot;
        for (auto* card : Cards()) snapshot.emplace_back(card);
        Items ordered = InTicketOrder(std::move(tickets));
        // The Ids are gathered up front so that outdated cards can be found before any card is
        // reused or made.
        std::set<std::string> ids;
        for (const auto& ticket : ordered) ids.insert(ticket.Id());

        std::set<const ClientTicketPreviewDisplay*> gone;
        for (auto& card : snapshot) {
            if (!card) continue;
            const auto& data = card->TicketData();
            // A card without ticket data matches no Id and is removed as well.
            if (data && ids.contains(data->Id())) continue;
            token.ThrowIfCancellationRequested();
            // The address is remembered so that the search below passes over this card even if its
            // reference isn't empty yet.
            gone.insert(card.Get());
            Platform::Engine::Object::Destroy(card->gameObject());
            co_await NextFrame(token);
        }

        // A card serves one ticket: a second ticket with the same Id gets a card of its own.
        std::set<const ClientTicketPreviewDisplay*> taken;
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            token.ThrowIfCancellationRequested();
            const TicketClientDto& ticket = ordered[i];
            ClientTicketPreviewDisplay* card = nullptr;
            for (auto& candidate : snapshot) {
                ClientTicketPreviewDisplay* held = candidate.Get();
                // With two tickets of Id "7" and one such card, the first ticket takes the card;
                // the second finds it in taken and gets a new one.
                if (!held || gone.contains(held) || taken.contains(held)) continue;
                if (held->TicketData() && held->TicketData()->Id() == ticket.Id()) {
                    card = held;
                    break;
                }
            }
            if (card)
                card->Initialise(ticket);
            else
                card = MakeCard(ticket);
            taken.insert(card);
            // Going up from 0, each step fixes one position and leaves the earlier ones alone, so
            // a cancelled refresh still has its first cards in order.
            card->gameObject()->SetSiblingIndex(int(i));
            co_await NextFrame(token);
        }
    } catch (const Platform::Tasks::OperationCanceledException&) {
        Log::Info("DisplayDataAsync canceled.");
    } catch (const std::exception& failure) {
        Log::Error(std::string("An error occurred while updating UI data: ") + failure.what());
    }
}

void TicketsPage::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    DataPage::VisitReferences(visitor);
    visitor(contentTransform);
    visitor(ticketPreviewDisplayTemplate);
}

} // namespace ClientApp::Navigation::Custom
