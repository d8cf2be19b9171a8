#pragma once

// The coloured outcome light of the match and prediction rows of both apps: a light image, its soft shadow
// and the gradient glow behind it, all in one colour. Every row paints it the same way through this one step.

#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"

namespace BrimwoodFramework::Utility::Rendering {

// Gives the light `colour`: the image takes it whole; the shadow its red, green and blue while keeping its
// own alpha; every colour key of the glow's gradient takes it at the key's own time (the alpha keys stay),
// and the gradient is set back on the effect so it redraws. Missing parts are skipped.
void PaintOutcomeLight(Platform::UI::Image* light, Platform::UI::Shadow* shadow, UIGradient* glow,
    Platform::Engine::Color colour);

} // namespace BrimwoodFramework::Utility::Rendering
