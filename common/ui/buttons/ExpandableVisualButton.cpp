/*
 * Shows the expanded state through a sign and a gradient whose second colour key is switched
 * between two remembered colours.
 */
#include "common/ui/buttons/ExpandableVisualButton.h"

#include "platform/engine/GameObject.h"

namespace Common::Buttons {

using BrimwoodFramework::Utility::Rendering::UIGradient;

// Needs the gradient as the scene coloured it: once UpdateStatus(true) has run, the second key
// holds the dark colour and would be read as the light one.
void ExpandableVisualButton::Initialise()
{
    m_text = gameObject()->GetComponentInChildren<Platform::UI::Text>(true);
    m_gradient = gameObject()->GetComponentInChildren<UIGradient>(true);
    if (auto* gradient = m_gradient.Get()) {
        const auto& keys = gradient->EffectGradient().colorKeys();
        // A gradient with fewer keys leaves the corresponding colour field as it was.
        if (keys.size() > 0) m_darkColor = keys[0].color;
        if (keys.size() > 1) m_lightColor = keys[1].color;
    }
}

void ExpandableVisualButton::UpdateStatus(bool expanded)
{
    if (!m_text || !m_gradient) Initialise();
    if (auto* text = m_text.Get()) text->SetText(expanded ? "-" : "+");
    if (auto* gradient = m_gradient.Get()) {
        Platform::Engine::Gradient colours = gradient->EffectGradient();
        auto keys = colours.colorKeys();
        if (keys.size() > 1) {
            keys[1].color = expanded ? m_darkColor : m_lightColor;
            colours.SetColorKeys(std::move(keys));
        }
        gradient->SetEffectGradient(std::move(colours));
    }
}

void ExpandableVisualButton::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(m_text);
    visitor(m_gradient);
}

} // namespace Common::Buttons
