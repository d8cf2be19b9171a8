/*
 * Recolours an outcome light, its shadow and its glow gradient in one call, skipping any of the
 * three that is null.
 */
#include "client/displayelements/matches/OutcomeLight.h"

namespace ClientApp::DisplayElements::Matches {

void PaintOutcomeLight(Platform::UI::Image* light, Platform::UI::Shadow* shadow,
    BrimwoodFramework::Utility::Rendering::UIGradient* glow, Platform::Engine::Color colour)
{
    if (light) light->SetColor(colour);
    if (shadow) {
        // The shadow's own alpha is kept, so the softness set in the template survives a repaint.
        Platform::Engine::Color own = shadow->effectColor();
        shadow->SetEffectColor({ colour.r, colour.g, colour.b, own.a });
    }
    if (glow) {
        Platform::Engine::Gradient gradient = glow->EffectGradient();
        auto keys = gradient.colorKeys();
        // The alpha keys stay as they were.
        for (auto& key : keys) key.color = colour;
        gradient.SetKeys(std::move(keys), gradient.alphaKeys());
        glow->SetEffectGradient(std::move(gradient));
    }
}

} // namespace ClientApp::DisplayElements::Matches
