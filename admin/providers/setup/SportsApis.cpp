#include "admin/providers/setup/SportsApis.h"

#include "admin/providers/bets/BetsSportsApi.h"
#include "admin/providers/dashboard/DashboardSportsApi.h"

namespace AdminApp::Controller::ExternalApis {

std::vector<std::shared_ptr<Abstractions::ISportsApi>> DefaultSportsApis(const ProviderSettings& settings)
{
    return { std::make_shared<DashboardApi::DashboardSportsApi>(settings),
        std::make_shared<BetsApi::BetsSportsApi>(settings) };
}

std::vector<std::shared_ptr<Abstractions::ISportsApi>> DefaultSportsApis()
{
    return { std::make_shared<DashboardApi::DashboardSportsApi>(), std::make_shared<BetsApi::BetsSportsApi>() };
}

} // namespace AdminApp::Controller::ExternalApis
