#pragma once

// The kinds of toast; the scene has one view per kind.

namespace ClientApp::Alerts::Domain {

enum class ClientAlertType { Warning, Success, Notification };

} // namespace ClientApp::Alerts::Domain
