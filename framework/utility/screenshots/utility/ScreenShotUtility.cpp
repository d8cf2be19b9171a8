/*
 * Builds the full path of a picture from the device class, language, page and time, creating the
 * folder on the way. The root folder and the page-name provider live in one shared settings object
 * that the two setters fill and FilePath reads on each call, so a change applies from the next
 * path onwards.
 */
#include "framework/utility/screenshots/utility/ScreenShotUtility.h"

#include "framework/utility/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace BrimwoodFramework::Utility::ScreenShotUtils::Utility {

namespace {

struct ScreenShotSettings {
    std::optional<std::string> root;
    std::function<std::string()> pageName;
};

ScreenShotSettings& Settings()
{
    // Built on first use, so the setters work however early they are called.
    static ScreenShotSettings settings;
    return settings;
}

bool IsBlank(const std::string& text)
{
    // The unsigned type matters: std::isspace is undefined for negative char values, which UTF-8
    // bytes can give. Empty text counts as blank.
    for (unsigned char c : text)
        if (!std::isspace(c)) return false;
    return true;
}

std::string UpperCase(std::string text)
{
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Seconds from 0001-01-01 to 1970-01-01.
constexpr long long EpochSecondsFromYearOne = 62135596800LL;

} // namespace

std::string ScreenShotUtility::GameFilePath()
{
    // A root set in code wins even when it is an empty string, whereas an empty environment
    // variable counts as unset.
    if (Settings().root) return *Settings().root;
    if (const char* configured = std::getenv("ZENTOR_SCREENSHOTS"); configured && *configured) return configured;
    return (std::filesystem::path(Platform::Engine::Application::homePath()) / "screenshots").string();
}

void ScreenShotUtility::SetGameFilePath(std::string path) { Settings().root = std::move(path); }

void ScreenShotUtility::SetCurrentPageNameProvider(std::function<std::string()> provider)
{
    Settings().pageName = std::move(provider);
}

ScreenShotDevice ScreenShotUtility::DetermineDevice(int screenWidth, int screenHeight)
{
    // Sizes must match exactly and in this orientation: 3040 x 1440 gives Other.
    if (screenWidth == 1440 && screenHeight == 3040) return ScreenShotDevice::Android;
    if (screenWidth == 1490 && screenHeight == 3202) return ScreenShotDevice::Ios;
    if (screenWidth == 1678 && screenHeight == 2238) return ScreenShotDevice::Tablet;
    return ScreenShotDevice::Other;
}

std::string ScreenShotUtility::FilePath(ScreenShotDevice screenShotDevice,
    const std::optional<Platform::Engine::Locale>& selectedLocale, bool includePageName, const std::string& pageName)
{
    std::string device = EnumToString(screenShotDevice);
    std::filesystem::path folder = std::filesystem::path(GameFilePath()) / device;
    if (selectedLocale) folder /= UpperCase(selectedLocale->Code);
    std::error_code error;
    // The error_code form reports failure without throwing, and an existing folder is no error.
    std::filesystem::create_directories(folder, error);
    if (error)
        Platform::Engine::Log::Error(
            "Screenshot: could not create the folder " + folder.string() + ": " + error.message());

    std::string name = device + "_" + InnerFileName + "_";
    if (includePageName) {
        std::string page = pageName;
        if (IsBlank(page) && Settings().pageName) page = Settings().pageName();
        if (!IsBlank(page)) name += page + "_";
    }
    name += UniqueIdentifier() + FileNameExtension;
    return (folder / name).string();
}

std::string ScreenShotUtility::UniqueIdentifier()
{
    // At the start of 1970 the count is 0, which gives 621355968000000000; dropping the first
    // seven digits leaves "68000000000".
    auto sinceEpoch = TimeUtils::DateTime::UtcNow().SinceEpoch().count();
    long long tenthsOfMicroseconds = (sinceEpoch + EpochSecondsFromYearOne * 1000000LL) * 10;
    std::string digits = std::to_string(tenthsOfMicroseconds);
    return digits.size() > 7 ? digits.substr(7) : std::string();
}

} // namespace BrimwoodFramework::Utility::ScreenShotUtils::Utility
