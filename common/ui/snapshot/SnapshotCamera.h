#pragma once

// The camera of the texture snapshots. It draws one off-screen canvas, a rectangle outside every on-screen
// canvas so that nothing but this camera ever draws it, and frames it exactly: the canvas's rectangle fills
// the target texture, over the clear colour. Render draws once into targetTexture (nothing without one).
// Between snapshots its object is inactive.

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace Common::TextureSnapshot {

// The engine-shaped pictures live in the drawing layer; snapshots speak of them by their short names.
using Platform::Render::RenderTexture;
using Platform::Render::SystemInfo;
using Platform::Render::Texture2D;
using Platform::Render::TextureFormat;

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
