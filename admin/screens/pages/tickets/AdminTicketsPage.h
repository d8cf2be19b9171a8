#pragma once

// The tickets page: the list side (the day's tickets and the preview) and the composer side, one shown at a
// time. Every showing of the page starts on the list side.

#include "admin/screens/shell/BaseAdminPage.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::Custom::Tickets {

class AdminTicketsPage : public Shell::BaseAdminPage {
public:
    AdminTicketsPage() { pageName = Shell::AdminPageName::Tickets; }

    Platform::Engine::Ref<Platform::Engine::GameObject> ticketsPreview;
    Platform::Engine::Ref<Platform::Engine::GameObject> ticketsEditor;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override
    {
        visitor(ticketsPreview);
        visitor(ticketsEditor);
    }

protected:
    void OnEnable() override
    {
        if (auto* list = ticketsPreview.Get()) list->SetActive(true);
        if (auto* editor = ticketsEditor.Get()) editor->SetActive(false);
    }
};

} // namespace AdminApp::Pages::Custom::Tickets
