#pragma once

// A sports-data provider as the admin controller holds it: the sports it answers for, and the fixtures of one
// sport on one local day as admin match records. The controller asks the first provider whose
// SupportedSportTypes holds the sport.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace AdminApp::Controller::ExternalApis::Abstractions {

using MatchList = std::vector<Dtos::MatchAdminDtoRef>;
using MatchListResult = BrimwoodFramework::Utility::Functional::Result::Result<MatchList>;

class ISportsApi {
public:
    virtual ~ISportsApi() = default;

    // A new list on every read.
    virtual std::vector<Common::Dtos::SportType> SupportedSportTypes() const = 0;

    // The usable fixtures of `sportType` on the calendar day of `localDate`, each a new record with a fresh
    // Id, in the provider's order. `forceUpdate` bypasses the day cache. Every failure is a failed Result
    // with one Error; a sport the provider does not answer for fails with "Sport type '{0}' is not
    // supported.".
    virtual Platform::Tasks::Task<MatchListResult> GetLiveMatchesAsync(Common::Dtos::SportType sportType,
        BrimwoodFramework::Utility::TimeUtils::DateTime localDate, bool forceUpdate,
        Platform::Tasks::CancellationToken cancellationToken) = 0;
};

} // namespace AdminApp::Controller::ExternalApis::Abstractions
