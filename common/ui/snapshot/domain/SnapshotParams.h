#pragma once

// The options of one snapshot. Without a background colour the background is fully transparent black;
// without margins the image is exactly the size of the object. Margins are in canvas units, added on each
// side (horizontal, vertical).

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

#include <optional>
#include <string>

namespace Common::TextureSnapshot::Domain {

class SnapshotParams {
public:
    SnapshotParams() = default;
    explicit SnapshotParams(std::string folderPath,
        std::optional<Platform::Engine::Color32> backgroundColor = std::nullopt,
        std::optional<Platform::Engine::Vector2> margins = std::nullopt, std::string fileName = {})
        : BackgroundColor(backgroundColor)
        , Margins(margins)
        , FolderPath(std::move(folderPath))
        , FileName(std::move(fileName))
    {
    }

    std::optional<Platform::Engine::Color32> BackgroundColor;
    std::optional<Platform::Engine::Vector2> Margins;
    // The folder that receives saved files.
    std::string FolderPath;
    // The file name of an object snapshot; empty: named after the time and the object.
    std::string FileName;
};

} // namespace Common::TextureSnapshot::Domain
