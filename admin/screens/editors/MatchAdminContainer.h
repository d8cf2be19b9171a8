#pragma once

// The collapsible block of a match's fields. Expanded, the layout element's minimum height is maxLayoutValue,
// the collapse button and every object of objectsForChange show; collapsed, the minimum height is
// minLayoutValue and only the expand button shows. The two buttons are bound when it starts (replacing any
// listeners they had).

#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"

#include <vector>

namespace AdminApp::Editors {

class MatchAdminContainer : public Platform::Engine::Clonable<MatchAdminContainer> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    bool isExpanded { false };
    float minLayoutValue { 900 };
    float maxLayoutValue { 1980 };
    Platform::Engine::Ref<Platform::UI::LayoutElement> layoutElement;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> objectsForChange;
    Platform::Engine::Ref<Common::Buttons::CustomButton> expandButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> collapseButton;

    void Initialise(bool expanded) { UpdateStatus(expanded); }
    void UpdateStatus(bool expanded);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
};

} // namespace AdminApp::Editors
