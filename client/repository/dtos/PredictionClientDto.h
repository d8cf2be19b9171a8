#pragma once

// One expert prediction of a client match. Its tier is the one field that changes after construction
// (Unlock).

#include "common/database/domain/Prediction.h"
#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"

#include <string>

namespace ClientApp::Repository::Dtos {

class PredictionClientDto {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    PredictionClientDto(std::string id, std::string text, DateTime matchLocalDateTime, Common::Dtos::WinStatus status,
        Common::Dtos::LockingType lockingType)
        : id(std::move(id))
        , text(std::move(text))
        , matchLocalDateTime(matchLocalDateTime)
        , status(status)
        , lockingType(lockingType)
    {
    }

    // --- Conversion ---
    // Id and text copied; status and tier read from their stored names (ignoring case; unknown or absent
    // names give Undefined and Free); the match's local start time as given.
    static PredictionClientDto FromDb(
        const Common::Database::Domain::Prediction& prediction, DateTime matchLocalDateTime);

    // --- Fields ---
    const std::string& Id() const { return id; }
    const std::string& Text() const { return text; }
    // The start of the prediction's match, local time.
    const DateTime& MatchLocalDateTime() const { return matchLocalDateTime; }
    Common::Dtos::WinStatus Status() const { return status; }
    Common::Dtos::LockingType LockingType() const { return lockingType; }

    // --- Changes ---
    // Makes the prediction free, whatever its tier was.
    void Unlock() { lockingType = Common::Dtos::LockingType::Free; }

    PredictionClientDto Clone() const { return *this; }

private:
    std::string id;
    std::string text;
    DateTime matchLocalDateTime;
    Common::Dtos::WinStatus status { Common::Dtos::WinStatus::Undefined };
    Common::Dtos::LockingType lockingType { Common::Dtos::LockingType::Free };
};

} // namespace ClientApp::Repository::Dtos
