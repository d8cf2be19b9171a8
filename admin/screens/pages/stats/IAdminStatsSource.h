#pragma once

// Where the statistics page reads the stored daily statistics: the two reads of the admin controller, by the
// same names. ControllerStatsSource is the controller itself; a test may stand a recorder in front of it.

#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"
#include "common/database/utility/StatsFilterInfo.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace AdminApp::Pages::Custom::Stats {

using BrimwoodFramework::Utility::Functional::Result::Result;

class IAdminStatsSource {
public:
    virtual ~IAdminStatsSource() = default;
    virtual Platform::Tasks::Task<Result<std::vector<Controller::Dtos::DailyStatsAdminDtoRef>>> GetMatchesStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo) = 0;
    virtual Platform::Tasks::Task<Result<std::vector<Controller::Dtos::TicketsStatsAdminDtoRef>>> GetTicketStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo) = 0;
};

// AdminController::Instance()'s reads, called without a cancellation token.
class ControllerStatsSource : public IAdminStatsSource {
public:
    Platform::Tasks::Task<Result<std::vector<Controller::Dtos::DailyStatsAdminDtoRef>>> GetMatchesStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo) override;
    Platform::Tasks::Task<Result<std::vector<Controller::Dtos::TicketsStatsAdminDtoRef>>> GetTicketStatsAsync(
        Common::Database::Utility::StatsFilterInfo filterInfo) override;

    static ControllerStatsSource& Shared();
};

} // namespace AdminApp::Pages::Custom::Stats
