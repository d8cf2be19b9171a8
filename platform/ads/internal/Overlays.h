#pragma once

// What the test ads put on screen: a full-screen ad with its close button, banner strips, the ad inspector
// and the consent form. With the UI layer the overlays are real UI drawn above the app; without it they
// are not drawn and only the state in TestAds and TestConsent tells what would be on screen.

#include "platform/engine/Event.h"

#include <functional>

namespace Platform::Ads {
class FullScreenAd;
}

namespace Platform::Ads::Internal::Overlays {

void FullScreenOpened(FullScreenAd& ad);
void FullScreenEnded(const FullScreenAd& ad);
// Brings the banner strips in line with the banners on screen.
void BannersChanged();
void InspectorOpened(std::function<void()> close);
void InspectorClosed();
// The consent form; `answer` takes the user's choice (true: consent).
void ConsentFormOpened(std::function<void(bool)> answer);
void ConsentFormClosed();

} // namespace Platform::Ads::Internal::Overlays

namespace Platform::Ads::Internal {
// Connects the notifier to the UI's app-focus event, so whatever drives the focus (the window host, the
// headless script's background command) also drives the app state. Without the UI layer: not connected.
Platform::Engine::Connection ConnectApplicationFocus(std::function<void(bool focused)> changed);
// The UI's app focus now (true without the UI layer).
bool ApplicationFocused();
} // namespace Platform::Ads::Internal
