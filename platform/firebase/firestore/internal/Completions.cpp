#include "platform/firebase/firestore/internal/Completions.h"

#include "platform/engine/Engine.h"
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Platform::Firebase::Firestore::Internal {

namespace {

struct Entry {
    std::shared_ptr<SlotBase> slot;
    std::function<void()> finish;
    bool timed;
};

struct State {
    bool registered { false };
    // Main thread only.
    std::uint64_t nextId { 1 };
    std::unordered_map<std::uint64_t, Entry> entries;
    // Shared with the database threads.
    std::mutex readyMutex;
    std::vector<std::uint64_t> ready;
    bool pumpPosted { false };
};

// Never destroyed: at process exit the database threads finish their queued jobs, and report them here,
// after function-local statics constructed later than the store registry are already gone.
State& state()
{
    static State* instance = new State;
    return *instance;
}

void ensureRegistered()
{
    auto& s = state();
    if (s.registered) return;
    s.registered = true;
    Platform::Engine::Engine::OnReset([] {
        auto& st = state();
        st.entries.clear();
        std::lock_guard lock(st.readyMutex);
        st.ready.clear();
        // The reset dropped a posted pump with the rest of the engine's queue.
        st.pumpPosted = false;
    });
}

void finishTimed(std::uint64_t id)
{
    auto& entries = state().entries;
    auto it = entries.find(id);
    if (it == entries.end()) return;
    Entry entry = std::move(it->second);
    entries.erase(it);
    entry.slot->Wait();
    entry.finish();
}

} // namespace

std::uint64_t Completions::Add(std::shared_ptr<SlotBase> slot, std::function<void()> finish, std::optional<double> latency)
{
    ensureRegistered();
    auto& s = state();
    std::uint64_t id = s.nextId++;
    s.entries.emplace(id, Entry { std::move(slot), std::move(finish), latency.has_value() });
    if (latency) Platform::Tasks::Scheduler::AfterRealtime(*latency, [id] { finishTimed(id); });
    return id;
}

void Completions::Ready(std::uint64_t id)
{
    auto& s = state();
    bool post = false;
    {
        std::lock_guard lock(s.readyMutex);
        s.ready.push_back(id);
        post = !s.pumpPosted;
        s.pumpPosted = true;
    }
    if (post) Platform::Engine::Engine::Post(&Completions::Pump);
}

void Completions::Pump()
{
    auto& s = state();
    std::vector<std::uint64_t> ids;
    {
        std::lock_guard lock(s.readyMutex);
        ids.swap(s.ready);
        s.pumpPosted = false;
    }
    std::sort(ids.begin(), ids.end());
    // Finish steps resume coroutines that may start more work, so take the due entries out first.
    std::vector<Entry> due;
    due.reserve(ids.size());
    for (auto id : ids) {
        auto it = s.entries.find(id);
        // Timed entries wait for their moment; entries dropped by a reset are gone.
        if (it == s.entries.end() || it->second.timed) continue;
        due.push_back(std::move(it->second));
        s.entries.erase(it);
    }
    for (auto& entry : due) entry.finish();
}

std::size_t Completions::PendingCount() { return state().entries.size(); }

} // namespace Platform::Firebase::Firestore::Internal
