#pragma once

// The camera of the texture snapshots. It draws one off-screen canvas, a rectangle outside every on-screen
// canvas so that nothing but this camera ever draws it, and frames it exactly: the canvas's rectangle fills
// the target texture, over the clear colour. Render draws once into targetTexture (nothing without one).
// Between snapshots its object is inactive.

#include "common/ui/snapshot/Texture.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace Common::TextureSnapshot {

class SnapshotCamera : public Platform::Engine::Clonable<SnapshotCamera> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    // The solid colour the picture starts from.
    Platform::Engine::Color backgroundColor { Platform::Engine::Color::clear };
    // The off-screen canvas it draws.
    Platform::Engine::Ref<Platform::UI::RectTransform> canvas;
    // Where Render draws; not owned.
    RenderTexture* targetTexture { nullptr };

    void Render();

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(canvas); }
};

} // namespace Common::TextureSnapshot
