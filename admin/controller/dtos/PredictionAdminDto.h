#pragma once

// One expert prediction of a match as the admin app holds it. Every field is fixed at creation.

#include "admin/controller/dtos/forward.h"
#include "common/database/domain/Prediction.h"

#include <span>

namespace AdminApp::Controller::Dtos {

class PredictionAdminDto {
public:
    PredictionAdminDto(std::string id, std::string text, WinStatus status, Dtos::LockingType lockingType);

    const std::string& Id() const { return id; }
    // The prediction as users see it.
    const std::string& Text() const { return text; }
    WinStatus Status() const { return status; }
    Dtos::LockingType LockingType() const { return lockingType; }

    PredictionAdminDtoRef Clone() const;

    // Names read ignoring case; a status that names no value reads as Undefined, a tier as Free.
    static PredictionAdminDtoRef FromDb(const Common::Database::Domain::Prediction& prediction);
    Common::Database::Domain::Prediction ToDb() const;

    // The same prediction inside a ticket: id, text and status; the tier is dropped.
    TicketPredictionAdminDtoRef ToTicketPrediction() const;

    // The header texts over these predictions: one block per tier and a total (see StatsSummaryDto).
    static StatsSummaryDto ToSummaryDto(std::span<const PredictionAdminDtoRef> predictions);

private:
    std::string id;
    std::string text;
    WinStatus status { WinStatus::Undefined };
    Dtos::LockingType lockingType { Dtos::LockingType::Free };
};

} // namespace AdminApp::Controller::Dtos
