#pragma once

// A development tool that captures store screenshots of the running app: a press of the space key (or the
// ScreenShot command) captures the screen once, or once per language, into the folders of ScreenShotUtility.
// Before capturing it can move the top edge of every active rectangle named "SafeArea" to mimic the notch of
// the device class. A capture runs over several frames; while it runs, new requests are ignored. The language
// selected last stays selected after a capture over several languages.
//
// The device folder and file prefix always come from `deviceType`; the detected (or forced) device class only
// decides the safe-area adjustment.

#include "framework/utility/screenshots/ScreenShotDevice.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/Localization.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <string>
#include <vector>

namespace BrimwoodFramework::Utility::ScreenShotUtils {

class Screenshot : public Singleton::SingletonPersistent<Screenshot> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    bool includePageName { false };
    std::string customPageName;
    bool adjustSafeArea { false };
    float phoneTopSafeArea { -150 };
    float tabletTopSafeArea { 0 };
    std::vector<Platform::Engine::Ref<Platform::UI::RectTransform>> _availableSafeAreaRects;
    bool forceDeviceType { false };
    ScreenShotDevice deviceType { ScreenShotDevice::Other };
    // True while a capture runs.
    bool inProgress { false };
    bool includeLocaleName { false };
    bool includeAllLocales { false };
    std::vector<Platform::Engine::Locale> customLocales;

    // Commands -----------------------------------------------------------------------------------------------
    // Starts a capture unless one is running.
    void ScreenShot();

protected:
    void Update() override;
    void OnDisable() override;

private:
    Platform::Engine::Routine Capture();
    void AdjustSafeAreas(ScreenShotDevice device);
    static void CaptureScreen(const std::string& path);
};

} // namespace BrimwoodFramework::Utility::ScreenShotUtils
