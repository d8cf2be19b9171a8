#include "admin/screens/shell/AdminConnectivity.h"

#include "framework/utility/internet/NetworkConnectivity.h"

namespace AdminApp::Shell {

namespace {
bool assumed = false;
}

Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<>> CheckInternetConnectionAsync()
{
    if (assumed) co_return BrimwoodFramework::Utility::Functional::Result::Result<>::Success();
    co_return co_await BrimwoodFramework::Utility::InternetUtils::NetworkConnectivity::CheckInternetConnectionAsync();
}

void SetAssumeOnline(bool assumeOnline) { assumed = assumeOnline; }
bool AssumesOnline() { return assumed; }

} // namespace AdminApp::Shell
