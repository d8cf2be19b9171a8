#pragma once

// Every folder and file the admin app keeps on the device: the providers' day caches and the team logos per
// sport under the app's persistent data folder, and the export folders of ticket and social-media images in
// one "Images" folder beside the apps' data folders. Nothing here creates a folder; the writers do.

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace AdminApp::Controller::LocalMemory {

class LocalMemoryUtils {
public:
    static constexpr std::string_view LiveDataFolder = "Sports";
    static constexpr std::string_view LocalImagesFolder = "Images";
    static constexpr std::string_view SocialMediaPath = "SocialMedia";

    // --- Per sport, under the persistent data folder ---
    // .../Sports/<SportType name>/Images
    static std::string ImagesFolder(Common::Dtos::SportType sport);
    // .../Sports/<SportType name>/LiveMatches
    static std::string LiveMatchesDownloadFolder(Common::Dtos::SportType sport);
    // .../Sports/<SportType name>/LiveMatches/<yyyy-MM-dd of localDate>.json
    static std::string LiveMatchesFile(
        Common::Dtos::SportType sport, const BrimwoodFramework::Utility::TimeUtils::DateTime& localDate);

    // --- Exports, in <zentor home>/Images ---
    static std::string LocalTicketImagesFolder();
    static std::string LocalExcelImagesFolder();
    static std::string Local1v1ImagesFolder();

    // --- Names from outside input ---
    // The file name a logo address is stored under: the raw last segment of the address's path (query and
    // fragment cut, nothing decoded, so "%2F" never becomes a separator). Empty when there is none or it is
    // "." or "..". Addresses must be absolute (scheme "://" host); others give an error text instead.
    struct FileNameOfUrl {
        std::optional<std::string> FileName;
        std::optional<std::string> Error;
    };
    static FileNameOfUrl FileNameOf(std::string_view url);
    // Whether a team id can name its logo file: not empty, and without "/", "\\" or "..".
    static bool IsSafeFileStem(std::string_view id);
};

} // namespace AdminApp::Controller::LocalMemory
