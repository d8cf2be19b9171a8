#include "platform/firebase/firestore/internal/Injection.h"

#include "platform/engine/Engine.h"

#include <map>
#include <vector>

namespace Platform::Firebase::Firestore::Internal::Injection {

namespace {

struct Fault {
    ErrorCode code;
    // Counted faults: uses left; predicate faults: unused.
    int remaining;
    std::function<bool(const FirestoreOperation&)> predicate;
    std::string message;
};

struct State {
    bool registered { false };
    std::map<std::string, double, std::less<>> latencies;
    std::optional<double> defaultLatency;
    std::map<std::string, std::vector<Fault>, std::less<>> faults;
};

State& state()
{
    static State instance;
    if (!instance.registered) {
        instance.registered = true;
        Platform::Engine::Engine::OnReset([] { ClearAll(); });
    }
    return instance;
}

std::string defaultMessage(ErrorCode code, const std::string& databaseId)
{
    return "Firestore: injected " + std::string(ErrorCodeName(code)) + " failure on database " + databaseId;
}

} // namespace

std::optional<double> LatencyFor(const std::string& databaseId, Source source)
{
    auto& s = state();
    std::optional<double> latency = s.defaultLatency;
    if (auto it = s.latencies.find(databaseId); it != s.latencies.end()) latency = it->second;
    if (latency && source == Source::Cache) return 0.0;
    return latency;
}

std::optional<Failure> TakeFault(const FirestoreOperation& operation)
{
    auto it = state().faults.find(operation.databaseId);
    if (it == state().faults.end()) return std::nullopt;
    auto& faults = it->second;
    for (auto fault = faults.begin(); fault != faults.end(); ++fault) {
        if (fault->predicate) {
            if (!fault->predicate(operation)) continue;
        } else {
            if (operation.source == Source::Cache && operation.kind == FirestoreOperation::Kind::GetDocument) continue;
            if (operation.source == Source::Cache && operation.kind == FirestoreOperation::Kind::RunQuery) continue;
        }
        Failure failure { fault->code,
            fault->message.empty() ? defaultMessage(fault->code, operation.databaseId) : fault->message };
        if (!fault->predicate && --fault->remaining <= 0) faults.erase(fault);
        return failure;
    }
    return std::nullopt;
}

void SetLatency(const std::string& databaseId, std::optional<double> seconds)
{
    if (seconds)
        state().latencies.insert_or_assign(databaseId, *seconds < 0 ? 0.0 : *seconds);
    else
        state().latencies.erase(databaseId);
}

void SetDefaultLatency(std::optional<double> seconds) { state().defaultLatency = seconds; }

void AddFault(const std::string& databaseId, ErrorCode code, int count,
    std::function<bool(const FirestoreOperation&)> predicate, std::string message)
{
    if (!predicate && count <= 0) return;
    state().faults[databaseId].push_back({ code, count, std::move(predicate), std::move(message) });
}

void ClearFaults(const std::string& databaseId) { state().faults.erase(databaseId); }

void ClearAll()
{
    auto& s = state();
    s.latencies.clear();
    s.defaultLatency.reset();
    s.faults.clear();
}

} // namespace Platform::Firebase::Firestore::Internal::Injection
