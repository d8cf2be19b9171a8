/*
 * Derives device paths by joining fixed segments to two roots: the persistent data path for what
 * is kept per sport, and the home path for exports. The private helpers build the shared front
 * part and the public methods append the rest, so changing a helper moves everything beneath it.
 * The two name checks judge outside text by its raw characters before it is used as a file name.
 * No state is kept between calls.
 */
#include "admin/controller/localmemory/LocalMemoryUtils.h"

#include "platform/engine/Time.h"

#include <filesystem>

namespace AdminApp::Controller::LocalMemory {

namespace {

namespace fs = std::filesystem;
using Platform::Engine::Application;

// The enum name is a folder name, so renaming a sport value would point to a new folder and leave
// stored files behind.
fs::path sportFolder(Common::Dtos::SportType sport)
{
    return fs::path(Application::persistentDataPath()) / LocalMemoryUtils::LiveDataFolder / Common::Dtos::EnumName(sport);
}

// The export folders live beside the apps' own data folders, so both apps and a person find them in one place.
fs::path exportsFolder()
{
    return fs::absolute(fs::path(Application::homePath())) / LocalMemoryUtils::LocalImagesFolder;
}

} // namespace

std::string LocalMemoryUtils::ImagesFolder(Common::Dtos::SportType sport)
{
    return (sportFolder(sport) / LocalImagesFolder).string();
}

std::string LocalMemoryUtils::LiveMatchesDownloadFolder(Common::Dtos::SportType sport)
{
    return (sportFolder(sport) / "LiveMatches").string();
}

std::string LocalMemoryUtils::LiveMatchesFile(
    Common::Dtos::SportType sport, const BrimwoodFramework::Utility::TimeUtils::DateTime& localDate)
{
    // The time of day is not part of the name, so all times on one date lead to the same file.
    return (fs::path(LiveMatchesDownloadFolder(sport)) / (localDate.ToString("yyyy-MM-dd") + ".json")).string();
}

std::string LocalMemoryUtils::LocalTicketImagesFolder() { return (exportsFolder() / "Tickets").string(); }

std::string LocalMemoryUtils::LocalExcelImagesFolder()
{
    return (exportsFolder() / SocialMediaPath / "Excel").string();
}

std::string LocalMemoryUtils::Local1v1ImagesFolder() { return (exportsFolder() / SocialMediaPath / "1vs1").string(); }

LocalMemoryUtils::FileNameOfUrl LocalMemoryUtils::FileNameOf(std::string_view url)
{
    auto scheme = url.find("://");
    // Position 0 means there is nothing before the separator, which is as invalid as having no
    // separator.
    if (scheme == std::string_view::npos || scheme == 0) return { std::nullopt, "Invalid URI: The format of the URI could not be determined." };
    for (char c : url.substr(0, scheme))
        if (!std::isalnum((unsigned char)c) && c != '+' && c != '-' && c != '.')
            return { std::nullopt, "Invalid URI: The URI scheme is not valid." };
    std::string_view rest = url.substr(scheme + 3);
    // Query and fragment go first, so a slash inside them is not taken for a path separator:
    // host/logos/42.png?v=a/b becomes host/logos/42.png and yields 42.png.
    auto end = rest.find_first_of("?#");
    if (end != std::string_view::npos) rest = rest.substr(0, end);
    auto pathStart = rest.find('/');
    if (pathStart == 0 || rest.empty()) return { std::nullopt, "Invalid URI: The hostname could not be parsed." };
    // A host without a path is a valid address that names no file, so both fields stay empty and
    // no error is given.
    if (pathStart == std::string_view::npos) return {};
    std::string_view path = rest.substr(pathStart);
    std::string_view last = path.substr(path.rfind('/') + 1);
    // A backslash is a separator on some systems; a name holding one is no plain file name.
    if (last.empty() || last == "." || last == ".." || last.find('\\') != std::string_view::npos) return {};
    return { std::string(last), std::nullopt };
}

bool LocalMemoryUtils::IsSafeFileStem(std::string_view id)
{
    // Two dots are refused anywhere, so a..b fails while a.b passes.
    return !id.empty() && id.find('/') == std::string_view::npos && id.find('\\') == std::string_view::npos &&
        id.find("..") == std::string_view::npos;
}

} // namespace AdminApp::Controller::LocalMemory
