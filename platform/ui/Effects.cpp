#include "platform/ui/Effects.h"

#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

void Shadow::SetEffectColor(Engine::Color value)
{
    colorValue = value;
    UISystem::MarkRedraw();
}
void Shadow::SetEffectDistance(Vector2 value)
{
    distance = value;
    UISystem::MarkRedraw();
}
void Shadow::SetUseGraphicAlpha(bool value)
{
    useAlpha = value;
    UISystem::MarkRedraw();
}
void Shadow::SetBlur(float value)
{
    blurValue = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
    UISystem::MarkRedraw();
}
void Shadow::OnEnable()
{
    UISystem::EnsureRegistered();
    UISystem::MarkRedraw();
}
void Shadow::OnDisable() { UISystem::MarkRedraw(); }

} // namespace Platform::UI
