/*
 * Reads the daily match and ticket statistics from the Firestore repository and converts the
 * records one by one into admin DTOs, keeping their order. A failed read is returned as a failure,
 * while a read without records gives an empty list and counts as a success.
 */
#include "admin/screens/pages/stats/IAdminStatsSource.h"

#include "common/database/ReadFirestoreRepository.h"

namespace AdminApp::Pages::Custom::Stats {

using Controller::Dtos::DailyStatsAdminDto;
using Controller::Dtos::DailyStatsAdminDtoRef;
using Controller::Dtos::TicketsStatsAdminDto;
using Controller::Dtos::TicketsStatsAdminDtoRef;

Platform::Tasks::Task<Result<std::vector<DailyStatsAdminDtoRef>>> CloudStatsSource::GetMatchesStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo)
{
    // A local of the coroutine, so it stays alive across the await below.
    Common::Database::ReadFirestoreRepository repository;
    auto read = co_await repository.GetMatchesStatsAsync(filterInfo, {});
    // Carries the failure over into a Result of the DTO list type, as `read` holds another value
    // type.
    if (read.IsFailure()) co_return Result<std::vector<DailyStatsAdminDtoRef>>::FailureFrom(read);
    std::vector<DailyStatsAdminDtoRef> days;
    for (const auto& stats : read.Value()) days.push_back(DailyStatsAdminDto::FromDb(stats));
    co_return days;
}

Platform::Tasks::Task<Result<std::vector<TicketsStatsAdminDtoRef>>> CloudStatsSource::GetTicketStatsAsync(
    Common::Database::Utility::StatsFilterInfo filterInfo)
{
    Common::Database::ReadFirestoreRepository repository;
    auto read = co_await repository.GetTicketsStatsAsync(filterInfo, {});
    if (read.IsFailure()) co_return Result<std::vector<TicketsStatsAdminDtoRef>>::FailureFrom(read);
    std::vector<TicketsStatsAdminDtoRef> days;
    for (const auto& stats : read.Value()) days.push_back(TicketsStatsAdminDto::FromDb(stats));
    co_return days;
}

CloudStatsSource& CloudStatsSource::Shared()
{
    static CloudStatsSource source;
    return source;
}

} // namespace AdminApp::Pages::Custom::Stats
