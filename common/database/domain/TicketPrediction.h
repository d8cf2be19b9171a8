#pragma once

// A prediction chosen for a ticket: a copy of the match's prediction without a tier of its own.

#include "common/database/domain/forward.h"

namespace Common::Database::Domain {

struct TicketPrediction {
    // The Id of the prediction it copies.
    OptionalText Id;
    OptionalText Text;
    // A WinStatus name.
    OptionalText Status;

    TicketPrediction() = default;
    TicketPrediction(OptionalText id, OptionalText text, OptionalText status)
        : Id(std::move(id))
        , Text(std::move(text))
        , Status(std::move(status))
    {
    }

    friend bool operator==(const TicketPrediction&, const TicketPrediction&) = default;
};

} // namespace Common::Database::Domain
