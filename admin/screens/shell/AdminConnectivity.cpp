/*
 * Answers whether a network action may start, either from the framework's check or from a flag
 * that replaces it.
 */
#include "admin/screens/shell/AdminConnectivity.h"

#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "framework/utility/internet/NetworkConnectivity.h"

namespace AdminApp::Shell {

namespace {
// Shared by the whole program and off at first, so the real check runs until SetAssumeOnline(true)
// is called.
bool assumed = false;
}

Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<>> CheckInternetConnectionAsync()
{
    if (assumed) co_return BrimwoodFramework::Utility::Functional::Result::Result<>::Success();
    co_return co_await BrimwoodFramework::Utility::InternetUtils::NetworkConnectivity::CheckInternetConnectionAsync();
}

Platform::Tasks::Task<bool> ShowLoadingAndCheckConnectionAsync()
{
    AdminLoadingScreen::Instance()->ShowLoading();
    auto connection = co_await CheckInternetConnectionAsync();
    // On success the overlay stays up for the action that follows, so the caller has to call
    // DisableLoading on each of its own exits.
    if (connection.IsSuccess()) co_return true;
    AdminAlertsManager::Instance()->ShowAlert(connection.FirstError());
    AdminLoadingScreen::Instance()->DisableLoading();
    co_return false;
}

void SetAssumeOnline(bool assumeOnline) { assumed = assumeOnline; }
bool AssumesOnline() { return assumed; }

} // namespace AdminApp::Shell
