#pragma once

// Turns a piece of the interface into an image without showing anything on screen: the piece is copied onto
// an off-screen canvas (named "ClonedContent" there), drawn by the snapshot camera into a texture of the
// piece's size plus the margins, and either handed back or written as a PNG file.
//
//   GetTicketTexture    a ticket card as an RGB texture (no alpha), owned by the caller
//   SaveTicketLocally   a ticket card as an RGBA PNG "<dd-MMM-yyyy>-<ticket name>-<ticket id>.png"
//   SaveObjectAsImage   any interface object as a PNG named by SnapshotParams::FileName, or
//                       "<dd-MMM-yyyy-HH-mm-ss>-<object name>.png"
// The ticket snapshots switch off every clipping mask in the copy, so content that scroll areas normally
// clip is drawn; object snapshots leave masks as they are. An image larger than SystemInfo::maxTextureSize on
// either side is scaled down as a whole to fit.
//
// File names: the parts taken from names (the ticket's name and id, the object's name, FileName) keep only
// characters that are safe in a file name: path separators, characters that some file systems refuse and
// control characters become '_', and so does every run of two or more dots, so a name can never point
// outside FolderPath. Two saves within one second without FileName write the same file; the second replaces
// the first.
//
// Every snapshot runs to its end within the call. Whatever happens (a file that cannot be written included),
// the copy is destroyed, the render texture released and the camera and canvas are inactive and empty
// afterwards, so the next snapshot starts clean. Failures of the saving operations come back as failed
// results titled "<operation> had an exception." with the reason as the message, and are logged.
//
// A scene singleton (Instance). The camera and canvas may be given by the scene; missing ones are made under
// the manager's own object at its creation step. Main thread only.

#include "common/ui/snapshot/SnapshotCamera.h"
#include "common/ui/snapshot/domain/SnapshotParams.h"
#include "common/ui/tickets/TicketDisplay.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/functional/Result.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>

namespace Common::TextureSnapshot {

class TextureSnapshotManager : public BrimwoodFramework::Utility::Singleton::Singleton<TextureSnapshotManager> {
public:
    template <class T = void>
    using Result = BrimwoodFramework::Utility::Functional::Result::Result<T>;
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // Scene data ---------------------------------------------------------------------------------------------
    // Kept inactive between snapshots.
    Platform::Engine::Ref<SnapshotCamera> screenshotCamera;
    // The off-screen canvas the camera draws; kept inactive and empty between snapshots.
    Platform::Engine::Ref<Platform::UI::RectTransform> screenshotCanvas;
    // The render layer of the copies. Nothing but the snapshot camera draws the off-screen canvas, so the
    // layer is a name only.
    static constexpr const char* ScreenshotLayer = "Screenshot";
    // The name of the copy under the canvas.
    static constexpr const char* ClonedContentName = "ClonedContent";

    // Snapshots ----------------------------------------------------------------------------------------------
    // The card as an RGB texture; null when it has no size to draw.
    std::unique_ptr<Texture2D> GetTicketTexture(
        const Tickets::TicketDisplay& ticket, const Domain::SnapshotParams& params);
    // Writes the card as an RGBA PNG under FolderPath (created when missing); the value is the file's path.
    Result<std::string> SaveTicketLocally(const Tickets::TicketDisplay& ticket, const Domain::SnapshotParams& params);
    // Writes the object as a PNG under FolderPath; the value is the file's path. A null object does nothing
    // and succeeds with an empty path.
    Result<std::string> SaveObjectAsImage(
        const Platform::Engine::GameObject* source, const Domain::SnapshotParams& params);

    // The pieces, for callers and tests ----------------------------------------------------------------------
    struct Size {
        float Width { 0 };
        float Height { 0 };
    };
    // The object's size plus the margins on each side, scaled as a whole (each side rounded up, never above
    // the maximum) when a side exceeds `maxTextureSize`.
    static Size TextureSize(
        Platform::Engine::Vector2 objectSize, Platform::Engine::Vector2 margins, int maxTextureSize);
    // "<dd-MMM-yyyy>-<name>-<id>.png" at `now`, the name parts made safe.
    static std::string TicketFileName(const DateTime& now, std::string_view ticketName, std::string_view ticketId);
    // FileName made safe (".png" appended unless it ends in exactly ".png"), or the time-and-object name.
    static std::string ObjectFileName(const DateTime& now, std::string_view objectName, std::string_view fileName);
    // The text with unsafe characters and runs of dots replaced by '_' (see the class comment).
    static std::string SafeFileNamePart(std::string_view text);

protected:
    void Awake() override;

private:
    struct Snapshot;
    enum class Masks { Disable, Keep };

    std::unique_ptr<Texture2D> Take(const Platform::Engine::GameObject& source, const Domain::SnapshotParams& params,
        Masks masks, TextureFormat format);
    Result<std::string> Save(const char* operation, const Platform::Engine::GameObject& source,
        const Domain::SnapshotParams& params, Masks masks, TextureFormat format, const std::string& fileName);
    void EnsureSceneObjects();
};

} // namespace Common::TextureSnapshot
