#pragma once

// The providers the admin controller asks, in its order: the sports-statistics provider first, then the
// betting-events provider, so a sport both answer goes to the first. Whoever builds the admin scene installs
// them with AdminController::SetSportsApis.

#include "admin/controller/abstractions/ISportsApi.h"
#include "admin/providers/support/ProviderSettings.h"

#include <memory>
#include <vector>

namespace AdminApp::Controller::ExternalApis {

// Both providers over `settings`.
std::vector<std::shared_ptr<Abstractions::ISportsApi>> DefaultSportsApis(const ProviderSettings& settings);
// Both providers over the admin's settings file and the environment (ProviderSettings::Load); when those
// cannot be read, every download fails with their error.
std::vector<std::shared_ptr<Abstractions::ISportsApi>> DefaultSportsApis();

} // namespace AdminApp::Controller::ExternalApis
