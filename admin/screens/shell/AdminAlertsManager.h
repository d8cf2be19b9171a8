#pragma once

// The toasts of the admin app. When created it collects its child alert views (inactive ones included);
// ShowAlert animates the first view of the type and does nothing when there is none. Views of different types
// show at the same time; a second alert of one type restarts that view. An Error shows as a Warning with its
// title and message (nothing for the empty error).

#include "admin/screens/shell/AdminAlert.h"
#include "framework/utility/functional/Error.h"
#include "framework/utility/singleton/Singleton.h"

#include <string>
#include <vector>

namespace AdminApp::Shell {

class AdminAlertsManager : public BrimwoodFramework::Utility::Singleton::Singleton<AdminAlertsManager> {
public:
    std::vector<Platform::Engine::Ref<AdminAlert>> alerts;

    void ShowAlert(AdminAlertType type, const std::string& title, const std::string& description = {});
    void ShowAlert(const BrimwoodFramework::Utility::Functional::Primitives::Error& error);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
};

} // namespace AdminApp::Shell
