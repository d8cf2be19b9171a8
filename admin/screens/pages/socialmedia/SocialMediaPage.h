#pragma once

// The social-media page of the admin app: the table export and the one-versus-one export, one at a time,
// chosen with the switch in the page's toolbar. Each view is its own object; switching deactivates one and
// activates the other, so a view shown again downloads its day anew. Opening the page shows the view that
// was chosen last (the table export at first).

#include "admin/screens/pages/socialmedia/ExcelViewPage.h"
#include "admin/screens/pages/socialmedia/OneVsOneViewPage.h"
#include "admin/screens/shell/BaseAdminPage.h"
#include "common/ui/buttons/CustomButton.h"

namespace AdminApp::Pages::SocialMedia {

class SocialMediaPage : public Shell::BaseAdminPage {
public:
    enum class View { Table, OneVsOne };

    SocialMediaPage() { pageName = Shell::AdminPageName::SocialMedia; }

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<ExcelViewPage> excelView;
    Platform::Engine::Ref<OneVsOneViewPage> oneVsOneView;
    Platform::Engine::Ref<Common::Buttons::CustomButton> tableButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> oneVsOneButton;
    // The switch's markers, shown under the chosen half.
    Platform::Engine::Ref<Platform::Engine::GameObject> tableMarker;
    Platform::Engine::Ref<Platform::Engine::GameObject> oneVsOneMarker;

    void ShowView(View view);
    View CurrentView() const { return current; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    View current { View::Table };
};

} // namespace AdminApp::Pages::SocialMedia
