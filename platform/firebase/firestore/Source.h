#pragma once

// Where a read is answered from, and what a snapshot says about it.
//
// The embedded backend keeps one store per database and no separate device cache: Default and Server read
// the store as the server (injected latency and faults apply), Cache reads the same store as the local
// cache would (no injected latency; faults apply only when a fault's predicate asks for cache reads).

namespace Platform::Firebase::Firestore {

enum class Source {
    // The server when it can be reached, else the local cache.
    Default,
    // The server only; fails with Unavailable when it cannot be reached.
    Server,
    // The local cache only.
    Cache,
};

class SnapshotMetadata {
public:
    SnapshotMetadata() = default;
    explicit SnapshotMetadata(bool fromCache)
        : fromCache(fromCache)
    {
    }

    // True when the snapshot was read with Source::Cache.
    bool IsFromCache() const { return fromCache; }

private:
    bool fromCache { false };
};

} // namespace Platform::Firebase::Firestore
