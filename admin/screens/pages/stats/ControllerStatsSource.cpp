/*
 * Passes both statistics reads on to the shared AdminController and returns the controller's own
 * tasks, so nothing is awaited, converted or checked here.
 */
#include "admin/controller/AdminController.h"
#include "admin/screens/pages/stats/IAdminStatsSource.h"

namespace AdminApp::Pages::Custom::Stats {

using Controller::Dtos::DailyStatsAdminDtoRef;
using Controller::Dtos::TicketsStatsAdminDtoRef;

Platform::Tasks::Task<Result<std::vector<DailyStatsAdminDtoRef>>> ControllerStatsSource::GetMatchesStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo)
{
    return Controller::AdminController::Instance()->GetMatchesStatsAsync(std::move(filterInfo));
}

Platform::Tasks::Task<Result<std::vector<TicketsStatsAdminDtoRef>>> ControllerStatsSource::GetTicketStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo)
{
    return Controller::AdminController::Instance()->GetTicketStatsAsync(std::move(filterInfo));
}

ControllerStatsSource& ControllerStatsSource::Shared()
{
    // Created on the first call and shared from then on; the class has no fields, so callers share
    // no state through it.
    static ControllerStatsSource source;
    return source;
}

} // namespace AdminApp::Pages::Custom::Stats
