/*
 * Builds the client's prediction record from a stored one, replacing absent texts with empty ones.
 */
#include "client/repository/dtos/PredictionClientDto.h"

#include "client/repository/dtos/Conversions.h"

namespace ClientApp::Repository::Dtos {

using Common::Dtos::ParseStoredName;

PredictionClientDto PredictionClientDto::FromDb(
    const Common::Database::Domain::Prediction& prediction, DateTime matchLocalDateTime)
{
    // The time goes in unchanged, so the caller must pass the match's start already converted to
    // local time.
    return PredictionClientDto(Conversions::TextOrEmpty(prediction.Id), Conversions::TextOrEmpty(prediction.Text),
        matchLocalDateTime, ParseStoredName<Common::Dtos::WinStatus>(prediction.Status),
        ParseStoredName<Common::Dtos::LockingType>(prediction.LockingType));
}

} // namespace ClientApp::Repository::Dtos
