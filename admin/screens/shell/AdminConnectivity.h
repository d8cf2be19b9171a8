#pragma once

// The internet check every editor-started network action of the admin app runs first. It is the framework's
// NetworkConnectivity check, unless the program was started to assume a connection (a scripted tour on a
// machine without internet), in which case it succeeds at once.

#include "framework/utility/functional/Result.h"
#include "platform/tasks/Task.h"

namespace AdminApp::Shell {

Platform::Tasks::Task<BrimwoodFramework::Utility::Functional::Result::Result<>> CheckInternetConnectionAsync();

// How every editor-started network action of the pages opens: shows the busy overlay and checks the
// connection; on a failure it shows the first error as a warning, hides the overlay again and gives false, and
// the action stops.
Platform::Tasks::Task<bool> ShowLoadingAndCheckConnectionAsync();

void SetAssumeOnline(bool assumeOnline);
bool AssumesOnline();

} // namespace AdminApp::Shell
