/*
 * Recolours up to three optional UI parts, skipping the null ones and leaving each part's
 * transparency settings alone except the image's.
 */
#include "framework/utility/rendering/OutcomeLight.h"

namespace BrimwoodFramework::Utility::Rendering {

void PaintOutcomeLight(Platform::UI::Image* light, Platform::UI::Shadow* shadow,
    UIGradient* glow, Platform::Engine::Color colour)
{
    if (light) light->SetColor(colour);
    if (shadow) {
        Platform::Engine::Color own = shadow->effectColor();
        shadow->SetEffectColor({ colour.r, colour.g, colour.b, own.a });
    }
    if (glow) {
        // The getter gives a const reference, so a copy is edited; SetEffectGradient then marks
        // the mesh dirty.
        Platform::Engine::Gradient gradient = glow->EffectGradient();
        auto keys = gradient.colorKeys();
        for (auto& key : keys) key.color = colour;
        gradient.SetKeys(std::move(keys), gradient.alphaKeys());
        glow->SetEffectGradient(std::move(gradient));
    }
}

} // namespace BrimwoodFramework::Utility::Rendering
