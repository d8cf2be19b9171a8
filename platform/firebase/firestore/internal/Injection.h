#pragma once

// The test hooks behind Firestore::SetLatency and Firestore::InjectFault, per database id. Main thread only;
// cleared by Engine::Reset.

#include "platform/firebase/firestore/Firestore.h"
#include "platform/firebase/firestore/internal/QueryShape.h"

#include <optional>
#include <string>

namespace Platform::Firebase::Firestore::Internal::Injection {

// The delivery latency for an operation of the database: the database's own, else the default, else none.
// Cache reads get no added latency, but keep frame-clock delivery (zero) while a latency is set.
std::optional<double> LatencyFor(const std::string& databaseId, Source source);
// The failure an injected fault gives this operation, if any (a counted fault is used up by it). Counted
// faults skip cache reads; predicates see every operation.
std::optional<Failure> TakeFault(const FirestoreOperation& operation);

void SetLatency(const std::string& databaseId, std::optional<double> seconds);
void SetDefaultLatency(std::optional<double> seconds);
void AddFault(const std::string& databaseId, ErrorCode code, int count,
    std::function<bool(const FirestoreOperation&)> predicate, std::string message);
void ClearFaults(const std::string& databaseId);
void ClearAll();

} // namespace Platform::Firebase::Firestore::Internal::Injection
