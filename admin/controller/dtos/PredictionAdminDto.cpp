/*
 * Creates one prediction and converts it between the stored form, which holds status and tier as
 * names, and the lighter form used in tickets.
 */
#include "admin/controller/dtos/PredictionAdminDto.h"

#include "admin/controller/dtos/TicketPredictionAdminDto.h"

namespace AdminApp::Controller::Dtos {

using Common::Dtos::EnumName;
using Common::Dtos::ParseStoredName;

PredictionAdminDto::PredictionAdminDto(
    std::string id, std::string text, WinStatus status, Dtos::LockingType lockingType)
    : id(std::move(id))
    , text(std::move(text))
    , status(status)
    , lockingType(lockingType)
{
}

PredictionAdminDtoRef PredictionAdminDto::Clone() const
{
    return std::make_shared<PredictionAdminDto>(id, text, status, lockingType);
}

PredictionAdminDtoRef PredictionAdminDto::FromDb(const Common::Database::Domain::Prediction& prediction)
{
    // A missing id or text becomes an empty string, and ToDb later hands over that empty string,
    // not an absent value.
    return std::make_shared<PredictionAdminDto>(prediction.Id.value_or(""), prediction.Text.value_or(""),
        ParseStoredName<WinStatus>(prediction.Status), ParseStoredName<Dtos::LockingType>(prediction.LockingType));
}

Common::Database::Domain::Prediction PredictionAdminDto::ToDb() const
{
    // Here the tier comes before the status, the reverse of this record's own constructor.
    return Common::Database::Domain::Prediction(id, text, EnumName(lockingType), EnumName(status));
}

TicketPredictionAdminDtoRef PredictionAdminDto::ToTicketPrediction() const
{
    return std::make_shared<TicketPredictionAdminDto>(id, text, status);
}

} // namespace AdminApp::Controller::Dtos
