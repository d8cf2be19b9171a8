/*
 * Routes an alert to the child view of its type, searching the list that Awake collects.
 */
#include "admin/screens/shell/AdminAlertsManager.h"

namespace AdminApp::Shell {

void AdminAlertsManager::Awake()
{
    Singleton::Awake();
    // Clearing first keeps a view that is already in the public list from appearing twice.
    alerts.clear();
    for (auto* alert : gameObject()->GetComponentsInChildren<AdminAlert>(true)) alerts.emplace_back(alert);
}

void AdminAlertsManager::ShowAlert(AdminAlertType type, const std::string& title, const std::string& description)
{
    // A reference whose view is gone is skipped, and the search goes on to the next one.
    for (auto& alert : alerts)
        if (alert && alert->AlertType() == type) {
            alert->AnimateAlert(title, description);
            return;
        }
}

void AdminAlertsManager::ShowAlert(const BrimwoodFramework::Utility::Functional::Primitives::Error& error)
{
    if (error.IsNull() || error == BrimwoodFramework::Utility::Functional::Primitives::Error::None()) return;
    ShowAlert(AdminAlertType::Warning, error.TitleText(), error.MessageText());
}

void AdminAlertsManager::VisitReferences(Platform::Engine::ReferenceVisitor& visitor) { visitor(alerts); }

} // namespace AdminApp::Shell
