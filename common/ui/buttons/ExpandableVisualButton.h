#pragma once

// The plus/minus marker of a foldable section: a text that reads "-" while the section is expanded and "+"
// while it is collapsed, over a gradient that is flat dark when expanded and runs from dark to light (the
// colours the scene gave its two colour keys) when collapsed.

#include "framework/utility/rendering/UIGradient.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace Common::Buttons {

class ExpandableVisualButton : public Platform::Engine::Clonable<ExpandableVisualButton> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> m_text;
    Platform::Engine::Ref<BrimwoodFramework::Utility::Rendering::UIGradient> m_gradient;
    Platform::Engine::Color m_lightColor { Platform::Engine::Color::white };
    Platform::Engine::Color m_darkColor { Platform::Engine::Color::black };

    // Takes the first text and the first gradient among its children; the gradient's first colour key gives
    // the dark colour and its second the light one.
    void Initialise();
    // Shows the state (Initialise first when the text or the gradient is missing).
    void UpdateStatus(bool expanded);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace Common::Buttons
