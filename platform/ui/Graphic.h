#pragma once

// Base of everything the UI draws: images, raw images and texts. A graphic has a colour, takes part in hit
// testing when raycastTarget is on, and owns the mesh (see Mesh.h) its vertex colours come from.
//
// Colour has two parts that multiply: `color`, the graphic's own (what code and colour tweens change), and
// the cross-fade colour that selectables use for their pressed or disabled tint and toggles for showing their
// check mark, so the two never fight over one value.
//
// Any change marks the picture for a redraw; changes that alter the graphic's preferred size (a new sprite or
// text) also ask for a layout pass. A copy (template instance) keeps the settings, not the caches.

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/tween/forward.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/Uncopied.h"
#include "platform/ui/forward.h"
#include <cstdint>
#include <optional>

namespace Platform::UI {

class Graphic : public Engine::Component {
public:
    // Colour -----------------------------------------------------------------------------------------------
    Engine::Color color() const { return colorValue; }
    void SetColor(Engine::Color value);
    // The cross-fade tint (white unless a selectable or toggle set another).
    Engine::Color crossFadeColor() const { return crossFade; }
    // Tweens the cross-fade tint to `target` (its alpha too when `useAlpha`) over `duration` seconds, in
    // real time when `ignoreTimeScale`; 0 sets it at once. A new cross-fade replaces a running one.
    void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Hit testing ------------------------------------------------------------------------------------------
    bool raycastTarget() const { return raycastTargetValue; }
    void SetRaycastTarget(bool value) { raycastTargetValue = value; }

    // Invalidation -----------------------------------------------------------------------------------------
    // The mesh is rebuilt (and mesh modifiers run again) before the next draw.
    void SetVerticesDirty();
    void SetLayoutDirty();
    void SetAllDirty();

    // Mesh ---------------------------------------------------------------------------------------------------
    // The mesh as the next draw uses it: the graphic's own quad, then every enabled mesh modifier.
    const Mesh& GetMesh() const;

    // Drawing ----------------------------------------------------------------------------------------------
    // Draws the graphic (see DrawContext). The base draws its rectangle filled with the tint.
    virtual void Draw(DrawContext& context) const;
    // A key that is equal for two draws exactly when they draw the same shape and colours in a rectangle of
    // the same size (whatever its place); nothing when the graphic cannot tell, as by default. Drawing caches
    // (kept shadows) are shared by equal keys.
    virtual std::optional<std::uint64_t> DrawKey(const DrawContext& context) const;

    RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Fills the mesh before modifiers run: by default one quad over the rectangle in `color`.
    virtual void OnPopulateMesh(Mesh& mesh) const;

private:
    void SetCrossFade(Engine::Color value);

    Engine::Color colorValue { Engine::Color::white };
    bool raycastTargetValue { true };
    Engine::Color crossFade { Engine::Color::white };

    mutable Detail::Uncopied<Mesh> mesh;
    mutable Detail::Uncopied<bool> meshValid;
    mutable Detail::Uncopied<Rect> meshRect;
    Detail::Uncopied<Tweening::TweenHandle> crossFadeTween;
};

} // namespace Platform::UI
