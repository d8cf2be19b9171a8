#pragma once

// Where the store-screenshot tool puts its pictures:
//   <GameFilePath>/<Device>[/<LANGUAGE>]/<Device>_Image_[<page>_]<id>.png
// with the device class's name, the language code in upper case, the page's name and a number that grows with
// the time of the capture. Main thread only.

#include "framework/utility/screenshots/ScreenShotDevice.h"
#include "platform/engine/Localization.h"

#include <functional>
#include <optional>
#include <string>

namespace BrimwoodFramework::Utility::ScreenShotUtils::Utility {

class ScreenShotUtility {
public:
    static constexpr const char* InnerFileName = "Image";
    static constexpr const char* FileNameExtension = ".png";

    // The root folder of the screenshots, a setting of the development machine: $ZENTOR_SCREENSHOTS, else
    // the "screenshots" folder under the zentor home folder, unless set here.
    static std::string GameFilePath();
    static void SetGameFilePath(std::string path);

    // The name of the page the app shows now, used when a file should name its page and none is given; the
    // app's navigation installs it. Without one, nothing is added.
    static void SetCurrentPageNameProvider(std::function<std::string()> provider);

    // 1440 x 3040 is Android, 1490 x 3202 Ios, 1678 x 2238 Tablet; any other size Other.
    static ScreenShotDevice DetermineDevice(int screenWidth, int screenHeight);

    // The file for the next picture (see the header comment); creates its folder when it is missing (a folder
    // that cannot be created is logged, and the write into it fails later). With `includePageName` the page
    // name is `pageName`, or the current page's name when `pageName` is blank; nothing is added when both are
    // blank.
    static std::string FilePath(ScreenShotDevice screenShotDevice,
        const std::optional<Platform::Engine::Locale>& selectedLocale, bool includePageName,
        const std::string& pageName);

    // The present UTC time counted in tenths of a microsecond since 1 January of the year 1, as decimal
    // digits without the first 7: a short text that still differs between shots a moment apart.
    static std::string UniqueIdentifier();
};

} // namespace BrimwoodFramework::Utility::ScreenShotUtils::Utility
