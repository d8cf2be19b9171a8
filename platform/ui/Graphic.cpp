/*
 * Holds a graphic's colour, its cross-fade tint and a mesh that is built on demand. Setters only
 * mark things stale; GetMesh later rebuilds when the mesh is stale or the rectangle differs, then
 * passes the result through the object's enabled mesh modifiers. One tween handle drives the tint,
 * so starting a new fade, disabling the graphic or destroying it kills the running one.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Platform::UI {

// The mesh cache and the tween handle are absent from the list, so a copy starts with fresh ones;
// copied in mid-fade, it keeps the tint reached so far.
Graphic::Graphic(const Graphic& other)
    : Engine::Component(other)
    , colorValue(other.colorValue)
    , raycastTargetValue(other.raycastTargetValue)
    , crossFade(other.crossFade)
{
}

void Graphic::SetColor(Engine::Color value)
{
    if (value == colorValue) return;
    colorValue = value;
    SetVerticesDirty();
}

void Graphic::SetCrossFade(Engine::Color value)
{
    // The mesh carries colorValue, not the tint, so it stays valid here.
    if (value == crossFade) return;
    crossFade = value;
    UISystem::MarkRedraw();
}

void Graphic::CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    if (!useAlpha) target.a = crossFade.a;
    if (*crossFadeTween) (*crossFadeTween)->Kill();
    *crossFadeTween = nullptr;
    // Written as a negation so that a NaN duration also lands here.
    if (!(duration > 0) || !isActiveAndEnabled()) {
        SetCrossFade(target);
        return;
    }
    *crossFadeTween = Tweening::Tween::To(
        [this] { return crossFade; }, [this](Engine::Color c) { SetCrossFade(c); }, target, duration)
                          ->SetEase(Tweening::Ease::Linear)
                          ->SetUpdate(ignoreTimeScale)
                          ->SetTarget(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    // Starts from the tint as it is now, so a colour fade under way stops at the colour it has
    // reached.
    Engine::Color target = crossFade;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

std::optional<std::uint64_t> Graphic::DrawKey(const DrawContext&) const { return std::nullopt; }

void Graphic::SetVerticesDirty()
{
    *meshValid = false;
    UISystem::MarkRedraw();
}

void Graphic::SetLayoutDirty() { UISystem::MarkLayoutDirty(rectTransform()); }

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

const Mesh& Graphic::GetMesh() const
{
    Rect rect = rectTransform() ? rectTransform()->rect() : Rect {};
    // Comparing rectangles catches a resize that was not reported through SetVerticesDirty.
    if (*meshValid && *meshRect == rect) return *mesh;
    mesh->Clear();
    OnPopulateMesh(*mesh);
    for (auto& component : gameObject()->components())
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get()); modifier && component->isActiveAndEnabled())
            modifier->ModifyMesh(*mesh);
    *meshRect = rect;
    *meshValid = true;
    return *mesh;
}

void Graphic::OnPopulateMesh(Mesh& out) const
{
    Rect r = rectTransform() ? rectTransform()->rect() : Rect {};
    out.AddVert({ r.xMin(), r.yMin(), 0 }, colorValue, { 0, 0 });
    out.AddVert({ r.xMin(), r.yMax(), 0 }, colorValue, { 0, 1 });
    out.AddVert({ r.xMax(), r.yMax(), 0 }, colorValue, { 1, 1 });
    out.AddVert({ r.xMax(), r.yMin(), 0 }, colorValue, { 1, 0 });
    out.AddTriangle(0, 1, 2);
    out.AddTriangle(2, 3, 0);
}

void Graphic::Draw(DrawContext& context) const { context.painter.FillRect(context.rect, context.tint); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::Awake()
{
    UISystem::EnsureRegistered();
    if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable()
{
    // The tween's callbacks hold a bare this, so it must not run on past the graphic; the tint
    // stays where the fade stopped.
    if (*crossFadeTween) (*crossFadeTween)->Kill();
    *crossFadeTween = nullptr;
    SetAllDirty();
}

void Graphic::OnDestroy()
{
    if (*crossFadeTween) (*crossFadeTween)->Kill();
}

} // namespace Platform::UI
