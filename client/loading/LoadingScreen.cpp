/*
 * Fades a loading panel in at start, then out once the services are ready, and destroys its own
 * object at the end.
 */
#include "client/loading/LoadingScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UITweens.h"

namespace ClientApp::Loading {

void LoadingScreen::Awake()
{
    if (auto* panel = loadingPanel.Get()) panel->SetAlpha(0);
}

void LoadingScreen::Start()
{
    if (auto* panel = loadingPanel.Get())
        Platform::UI::DOFade(panel, 1, FadeDuration)->SetEase(Platform::Tweening::Ease::InOutCubic);
}

void LoadingScreen::OnMandatoryServicesInitialised()
{
    auto* panel = loadingPanel.Get();
    if (!panel) {
        Platform::Engine::Object::Destroy(gameObject());
        return;
    }
    // The fade-in may still be running if the services report within its 0.3 s; left alive, it
    // would fight the fade-out over the same opacity.
    Platform::Tweening::Tween::Kill(panel);
    Platform::UI::DOFade(panel, 0, FadeDuration)->SetEase(Platform::Tweening::Ease::InOutCubic)->OnComplete([this] {
        Platform::Engine::Object::Destroy(gameObject());
    });
}

} // namespace ClientApp::Loading
