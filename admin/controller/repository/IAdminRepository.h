#pragma once

// The admin app's one access path to the cloud database, as the controller sees it. Operations are listed in
// slot order, by record kind: notifications, matches, tickets, statistics.
//
// Every operation is awaitable, takes its cancellation token last, and never reports a failure by throwing:
// a failure is a Result whose first error is what the screens show. Arguments are taken by value, because a
// task keeps running after the call returns and must own what it works on.

#include "admin/controller/dtos/forward.h"
#include "common/database/utility/NotificationsFilterInfo.h"
#include "common/database/utility/StatsFilterInfo.h"
#include "framework/utility/functional/Result.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace AdminApp::Controller::Repository {

class IAdminRepository {
public:
    template <class T = void>
    using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;
    template <class T>
    using Task = Platform::Tasks::Task<T>;
    using CancellationToken = Platform::Tasks::CancellationToken;
    using DateTime = Dtos::DateTime;
    using NotificationsFilterInfo = Common::Database::Utility::NotificationsFilterInfo;
    using StatsFilterInfo = Common::Database::Utility::StatsFilterInfo;

    virtual ~IAdminRepository() = default;

    // --- Notifications ---
    virtual Task<Result<std::vector<Dtos::NotificationAdminDtoRef>>> GetNotificationsAsync(
        NotificationsFilterInfo filterInfo, bool forceUpdate, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> AddOrUpdateNotificationAsync(
        Dtos::NotificationAdminDtoRef notification, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> DeleteNotificationAsync(std::string id, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> DeleteNotificationsBulkAsync(std::int32_t days, CancellationToken cancellationToken) = 0;

    // --- Matches ---
    virtual Task<Result<std::vector<Dtos::MatchAdminDtoRef>>> GetMatchesByDateAsync(
        DateTime localDate, bool forceUpdate, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> AddOrUpdateClientMatchAsync(
        Dtos::MatchAdminDtoRef match, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> DeleteMatchAsync(std::string id, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> DeleteMatchesBulkAsync(std::int32_t days, CancellationToken cancellationToken) = 0;

    // --- Tickets ---
    virtual Task<Result<std::vector<Dtos::TicketAdminDtoRef>>> GetTicketsByDateAsync(
        DateTime localDate, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> AddOrUpdateTicketAsync(
        Dtos::TicketAdminDtoRef ticket, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> DeleteTicketAsync(std::string id, CancellationToken cancellationToken) = 0;
    virtual Task<Result<>> DeleteTicketsBulkAsync(std::int32_t days, CancellationToken cancellationToken) = 0;

    // --- Statistics ---
    virtual Task<Result<std::vector<Dtos::DailyStatsAdminDtoRef>>> GetMatchesStatsAsync(
        StatsFilterInfo filterInfo, CancellationToken cancellationToken) = 0;
    virtual Task<Result<std::vector<Dtos::TicketsStatsAdminDtoRef>>> GetTicketsStatsAsync(
        StatsFilterInfo filterInfo, CancellationToken cancellationToken) = 0;
};

} // namespace AdminApp::Controller::Repository
