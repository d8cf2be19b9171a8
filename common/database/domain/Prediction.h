#pragma once

// One expert prediction of a match, stored inside the match's Predictions array.

#include "common/database/domain/forward.h"

namespace Common::Database::Domain {

struct Prediction {
    // GUID text, made by the admin side.
    OptionalText Id;
    // The prediction as shown.
    OptionalText Text;
    // A LockingType name: the prediction's tier.
    OptionalText LockingType;
    // A WinStatus name: the prediction's outcome.
    OptionalText Status;

    Prediction() = default;
    Prediction(OptionalText id, OptionalText text, OptionalText lockingType, OptionalText status)
        : Id(std::move(id))
        , Text(std::move(text))
        , LockingType(std::move(lockingType))
        , Status(std::move(status))
    {
    }

    friend bool operator==(const Prediction&, const Prediction&) = default;
};

} // namespace Common::Database::Domain
