#pragma once

// The page switcher of the admin app. When it first starts it collects every page of the scene (inactive ones
// included), shows the pages named defaultPageName and hides all others, and remembers the first default
// page. OpenPage hides the page opened last and shows the one asked for, moved to the end of its parent's
// children so it draws above its siblings; opening the page already shown hides and shows it again, so it
// fetches anew. An unknown name changes nothing.
//
// AdminPageOpenButton is a rail entry: its click runs the button's own click handling, then OpenPage. The
// entries mark themselves as selected when their page is opened (onPageOpened).

#include "admin/screens/shell/BaseAdminPage.h"
#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <vector>

namespace AdminApp::Shell {

class AdminNavigationManager : public BrimwoodFramework::Utility::Singleton::Singleton<AdminNavigationManager> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    AdminPageName defaultPageName { AdminPageName::LiveMatches };

    void OpenPage(AdminPageName name);

    // The page shown now (the one opened last, or the first default page); null before the start.
    BaseAdminPage* LastOpenedPage() const { return _lastOpenedPage.Get(); }
    const std::vector<Platform::Engine::Ref<BaseAdminPage>>& Pages() const { return _activePageList; }

    // Raised with the page's name whenever a page becomes the shown one (also at the start).
    Platform::Engine::Event<AdminPageName> onPageOpened;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    std::vector<Platform::Engine::Ref<BaseAdminPage>> _activePageList;
    Platform::Engine::Ref<BaseAdminPage> _lastOpenedPage;
};

class AdminPageOpenButton : public Platform::Engine::Clonable<AdminPageOpenButton, Common::Buttons::CustomButton> {
public:
    AdminPageName pageName { AdminPageName::Notifications };
    // The rail's look of the entry: its fill, marker, icon and caption change with the selection.
    Platform::Engine::Ref<Platform::UI::Image> fill;
    Platform::Engine::Ref<Platform::UI::Image> marker;
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Text> caption;

    void OnClickAction() override;
    void ShowSelected(bool selected);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    Platform::Engine::Connection opened;
};

} // namespace AdminApp::Shell
