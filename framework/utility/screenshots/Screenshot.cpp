/*
 * Turns a key press or a direct call into one capture routine that works out the languages,
 * adjusts the safe areas and then writes one picture per language, or a single one. The inProgress
 * flag guards the whole run: it is raised when the routine starts and lowered at its end or when
 * the component is disabled. Safe areas are moved once, before the first picture, so every
 * language shares the same layout.
 */
#include "framework/utility/screenshots/Screenshot.h"

#include "framework/utility/screenshots/utility/ScreenShotUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Input.h"
#include "platform/ui/UIRenderer.h"

namespace BrimwoodFramework::Utility::ScreenShotUtils {

using Platform::Engine::Locale;
using Platform::Engine::LocalizationSettings;
using Utility::ScreenShotUtility;
namespace Wait = Platform::Engine::Wait;

void Screenshot::Update()
{
    if (Platform::UI::Input::GetKeyDown(Platform::UI::KeyCode::Space)) ScreenShot();
}

void Screenshot::ScreenShot()
{
    if (inProgress) return;
    StartRoutine(Capture());
}

// A deactivated object stops its routines; the next request must not find the tool still busy.
void Screenshot::OnDisable() { inProgress = false; }

Platform::Engine::Routine Screenshot::Capture()
{
    inProgress = true;
    std::vector<Locale> locales;
    // All available languages win over customLocales; when neither gives any, the list stays empty
    // and one picture is taken in the current language.
    if (includeAllLocales)
        locales = LocalizationSettings::AvailableLocales();
    else if (!customLocales.empty())
        locales = customLocales;

    ScreenShotDevice device = forceDeviceType
        ? deviceType
        : ScreenShotUtility::DetermineDevice(Platform::Engine::Screen::width(), Platform::Engine::Screen::height());
    if (adjustSafeArea) AdjustSafeAreas(device);

    if (!locales.empty()) {
        for (const Locale& locale : locales) {
            LocalizationSettings::SetSelectedLocale(locale);
            // The language change may take several frames, so the routine resumes only once it is
            // in effect; the further second gives the screen time to show it.
            co_yield Wait::Until { [locale] { return LocalizationSettings::IsSelected(locale); } };
            co_yield Wait::Seconds { 1 };
            CaptureScreen(ScreenShotUtility::FilePath(deviceType, locale, includePageName, customPageName));
        }
    } else {
        // Left empty, this makes FilePath leave out the language folder.
        std::optional<Locale> locale;
        if (includeLocaleName) locale = LocalizationSettings::SelectedLocale();
        CaptureScreen(ScreenShotUtility::FilePath(deviceType, locale, includePageName, customPageName));
    }
    inProgress = false;
}

void Screenshot::AdjustSafeAreas(ScreenShotDevice device)
{
    // Device class Other keeps 0. With the default settings, a 1440 x 3040 screen is Android and
    // gets -150, while a tablet gets 0.
    float top = 0;
    if (device == ScreenShotDevice::Tablet) top = tabletTopSafeArea;
    if (device == ScreenShotDevice::Android || device == ScreenShotDevice::Ios) top = phoneTopSafeArea;
    _availableSafeAreaRects.clear();
    for (auto* rect : Platform::Engine::FindObjectsOfType<Platform::UI::RectTransform>(false)) {
        if (rect->gameObject()->name() != "SafeArea") continue;
        _availableSafeAreaRects.emplace_back(rect);
        rect->SetOffsetMax({ rect->offsetMax().x, top });
    }
}

void Screenshot::CaptureScreen(const std::string& path)
{
    // A failed write is only logged, so a run over several languages goes on to the next one.
    auto written = Platform::Render::WritePngFile(Platform::UI::UIRenderer::RenderScreen(), path);
    if (!written)
        Platform::Engine::Log::Error("Screenshot: could not write " + path + ": " + written.Error());
    else
        Platform::Engine::Log::Info("Screenshot: saved " + path);
}

} // namespace BrimwoodFramework::Utility::ScreenShotUtils
