// The overlays when the build has no UI layer: nothing is drawn; TestAds and TestConsent still tell what
// would be on screen.

#include "platform/ads/internal/Overlays.h"

namespace Platform::Ads::Internal::Overlays {

void FullScreenOpened(FullScreenAd&) { }
void FullScreenEnded(const FullScreenAd&) { }
void BannersChanged() { }
void InspectorOpened(std::function<void()>) { }
void InspectorClosed() { }
void ConsentFormOpened(std::function<void(bool)>) { }
void ConsentFormClosed() { }

} // namespace Platform::Ads::Internal::Overlays

namespace Platform::Ads::Internal {
Platform::Engine::Connection ConnectApplicationFocus(std::function<void(bool)>) { return {}; }
bool ApplicationFocused() { return true; }
} // namespace Platform::Ads::Internal

#include "platform/ads/TestAds.h"

namespace Platform::Ads {
bool TestAds::IsSdkOverlay(const Platform::Engine::GameObject*) { return false; }
} // namespace Platform::Ads
