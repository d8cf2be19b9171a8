#pragma once

// The base of every admin page: the page's name, by which the navigation manager opens it.

#include "admin/screens/shell/AdminShellTypes.h"
#include "platform/engine/Component.h"

namespace AdminApp::Shell {

class BaseAdminPage : public Platform::Engine::Component {
public:
    AdminPageName pageName { AdminPageName::Notifications };

    AdminPageName PageName() const { return pageName; }
};

} // namespace AdminApp::Shell
