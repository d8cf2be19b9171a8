#pragma once

// Covers the app while its services start: the panel (an opacity group over the whole screen) is clear when
// the component is created, fades in over 0.3 s when it starts, and when the mandatory services have reported
// (the scene binds OnMandatoryServicesInitialised to the initializer's event) it fades out over 0.3 s and the
// loading screen's whole object is destroyed. If that event never comes, the screen stays.

#include "platform/engine/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace ClientApp::Loading {

class LoadingScreen : public Platform::Engine::Component {
public:
    static constexpr float FadeDuration = 0.3f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> loadingPanel;

    void OnMandatoryServicesInitialised();

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(loadingPanel); }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace ClientApp::Loading
