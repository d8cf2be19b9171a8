#include "platform/firebase/firestore/internal/Completions.h"

#include "platform/engine/Engine.h"
#include "platform/tasks/Scheduler.h"

#include <cstdint>
#include <list>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

namespace {

struct Entry {
    std::uint64_t id;
    std::shared_ptr<SlotBase> slot;
    std::function<void()> finish;
    bool timed;
};

struct State {
    bool registered { false };
    std::uint64_t nextId { 1 };
    std::list<Entry> entries;
};

State& state()
{
    static State instance;
    return instance;
}

void ensureRegistered()
{
    auto& s = state();
    if (s.registered) return;
    s.registered = true;
    Platform::Engine::Engine::AddSystem(
        Platform::Engine::FramePhase::Tasks, &Completions::Pump, [] { state().entries.clear(); });
}

void finishTimed(std::uint64_t id)
{
    auto& entries = state().entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->id != id) continue;
        Entry entry = std::move(*it);
        entries.erase(it);
        entry.slot->Wait();
        entry.finish();
        return;
    }
}

} // namespace

void Completions::Add(std::shared_ptr<SlotBase> slot, std::function<void()> finish, std::optional<double> latency)
{
    ensureRegistered();
    auto& s = state();
    std::uint64_t id = s.nextId++;
    s.entries.push_back({ id, std::move(slot), std::move(finish), latency.has_value() });
    if (latency) Platform::Tasks::Scheduler::AfterRealtime(*latency, [id] { finishTimed(id); });
}

void Completions::Pump()
{
    // Finish steps resume coroutines that may start more work, so take the due entries out first.
    std::vector<Entry> due;
    auto& entries = state().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->timed && it->slot->IsReady()) {
            due.push_back(std::move(*it));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& entry : due) entry.finish();
}

std::size_t Completions::PendingCount() { return state().entries.size(); }

} // namespace Platform::Firebase::Firestore::Internal
