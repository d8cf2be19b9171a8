#pragma once

// The VIP tab of the navigation bar. The list itself is the VipEventsPage on the `vipEvents` object; the tab
// shows that object whenever it is enabled, so the list's first start comes with the tab's first visit.

#include "client/navigation/NavigationPage.h"
#include "platform/engine/GameObject.h"

namespace ClientApp::Navigation::Custom {

class VipPage : public NavigationPage {
public:
    // Scene data: the object that holds the VipEventsPage.
    Platform::Engine::Ref<Platform::Engine::GameObject> vipEvents;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override
    {
        NavigationPage::VisitReferences(visitor);
        visitor(vipEvents);
    }

protected:
    void OnEnable() override
    {
        NavigationPage::OnEnable();
        if (auto* events = vipEvents.Get()) events->SetActive(true);
    }
};

} // namespace ClientApp::Navigation::Custom
