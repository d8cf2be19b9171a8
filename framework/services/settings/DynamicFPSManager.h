#pragma once

// Saves battery on high-refresh displays: 30 frames per second while nothing moves, the display's full
// rate while something animates or scrolls. Callers raise the rate when their animation starts and lower
// it when it ends; nothing restores it automatically. On displays below 40 Hz, and before the component
// exists, both calls do nothing.

#include "framework/utility/singleton/Singleton.h"

namespace BrimwoodFramework::Services::Settings {

class DynamicFPSManager : public Utility::Singleton::SingletonPersistent<DynamicFPSManager> {
public:
    static void MaxDynamicFPS();
    static void MinDynamicFPS();

    static int DeviceMinFPS() { return _deviceMinFPS; }
    static int DeviceMaxFPS() { return _deviceMaxFPS; }
    static bool IsDynamicFPSAvailable() { return _isDynamicFPSAvailable; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static const int _deviceMinFPS = 30;
    inline static int _deviceMaxFPS = 0;
    inline static bool _isDynamicFPSAvailable = false;
};

} // namespace BrimwoodFramework::Services::Settings
