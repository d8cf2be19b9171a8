#include "framework/services/settings/DynamicFPSManager.h"

#include "platform/engine/Time.h"

#include <cmath>

namespace BrimwoodFramework::Services::Settings {

using Platform::Engine::Application;
using Platform::Engine::Screen;

void DynamicFPSManager::Awake()
{
    bool duplicate = HasInstance() && Instance() != this;
    SingletonPersistent::Awake();
    if (duplicate) return;
    _deviceMaxFPS = int(std::floor(Screen::currentRefreshRate().value()));
    _isDynamicFPSAvailable = _deviceMaxFPS >= _deviceMinFPS + 10;
}

void DynamicFPSManager::OnDestroy()
{
    // Only the process's end (or a test's teardown) destroys the shared one; a duplicate leaves it be.
    if (!instance) {
        _deviceMaxFPS = 0;
        _isDynamicFPSAvailable = false;
    }
}

void DynamicFPSManager::MaxDynamicFPS()
{
    if (_isDynamicFPSAvailable) Application::SetTargetFrameRate(_deviceMaxFPS);
}

void DynamicFPSManager::MinDynamicFPS()
{
    if (_isDynamicFPSAvailable) Application::SetTargetFrameRate(_deviceMinFPS);
}

} // namespace BrimwoodFramework::Services::Settings
