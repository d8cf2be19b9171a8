#pragma once

// Outcome counts of one tier, inside the daily statistics. The admin side computes the counts; the record
// only carries them.

#include "common/database/domain/forward.h"

#include <cstdint>

namespace Common::Database::Domain {

struct LockingTypeStats {
    // A LockingType name.
    OptionalText LockingType;
    std::int32_t Wins { 0 };
    std::int32_t Losses { 0 };
    // Items not decided yet.
    std::int32_t Undefined { 0 };

    LockingTypeStats() = default;
    LockingTypeStats(OptionalText lockingType, std::int32_t wins, std::int32_t losses, std::int32_t undefined)
        : LockingType(std::move(lockingType))
        , Wins(wins)
        , Losses(losses)
        , Undefined(undefined)
    {
    }

    friend bool operator==(const LockingTypeStats&, const LockingTypeStats&) = default;
};

} // namespace Common::Database::Domain
