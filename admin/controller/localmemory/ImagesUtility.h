#pragma once

// Team logos on the device. The providers report logo addresses after each fresh download; the bulk
// download stores each one once, as a PNG named after the address's last path segment, in the sport's images
// folder (LocalMemoryUtils). Admin match records then turn stored logos into sprites, falling back to the
// sport's icon.
//
// Every logo file is written whole or not at all (temporary file, then rename), so a failed or cancelled
// download leaves nothing behind and the next bulk download tries that address again. Main thread only; a
// bulk download handles its addresses strictly one after another.

#include "admin/controller/dtos/forward.h"
#include "common/database/dtos/Enumerations.h"
#include "framework/utility/functional/Result.h"
#include "platform/render/Image.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace AdminApp::Controller::LocalMemory {

class ImagesUtility {
public:
    template <class T>
    using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;

    // A logo larger than this is refused instead of filling memory.
    static constexpr std::size_t MaxLogoBytes = 4 * 1024 * 1024;
    static constexpr double LogoTimeoutSeconds = 20.0;

    // Stores the logos of `imagesUrls` that are not stored yet. Never fails as a whole: each address that
    // cannot be stored is logged and skipped.
    static Platform::Tasks::Task<void> DownloadBulkImagesAsync(Common::Dtos::SportType sportType,
        std::vector<std::string> imagesUrls, Platform::Tasks::CancellationToken cancellationToken = {});

    // Sets each side's icon from its stored logo, or to the sport's icon (AdminController::SpriteBySportType)
    // when there is none. A side that already has an icon keeps it unless `forceFetchImage` is set. A null
    // match or side is left alone. The token is not observed: reading a stored logo is quick.
    static Platform::Tasks::Task<void> LoadMatchImagesAsync(Common::Dtos::SportType type, Dtos::MatchAdminDtoRef match,
        bool forceFetchImage, Platform::Tasks::CancellationToken token = {});

    // The stored logo of a team as a sprite: failures "Team id is empty", "Team id is not a file name" (an id
    // holding "/", "\\" or ".." could reach outside the folder), "File does not exists", "Fail to load image".
    static Platform::Tasks::Task<Result<Platform::UI::SpriteRef>> GetTeamIcon(
        Common::Dtos::SportType type, std::string teamId);

    // The picture at `url` (PNG or JPEG); every failure is logged as "Image failed. Url: {0}. {1}".
    static Platform::Tasks::Task<Result<std::shared_ptr<Platform::Render::Image>>> DownloadImageAsync(
        std::string url, Platform::Tasks::CancellationToken token = {});
};

} // namespace AdminApp::Controller::LocalMemory
