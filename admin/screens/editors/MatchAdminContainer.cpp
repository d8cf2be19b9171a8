/*
 * Switches a block between its open and closed look. Both buttons and Initialise go through
 * UpdateStatus, which sets the flag, height and visibility in one pass. Start only binds the
 * buttons and leaves the look as it is until UpdateStatus runs.
 */
#include "admin/screens/editors/MatchAdminContainer.h"

namespace AdminApp::Editors {

void MatchAdminContainer::Start()
{
    if (auto* button = expandButton.Get())
        button->AssignClickEvent(
            this, [this] { UpdateStatus(true); }, true);
    if (auto* button = collapseButton.Get())
        button->AssignClickEvent(
            this, [this] { UpdateStatus(false); }, true);
}

void MatchAdminContainer::UpdateStatus(bool expanded)
{
    isExpanded = expanded;
    // Every reference is tested separately, so a block without a layout element still switches its
    // buttons and objects.
    if (auto* element = layoutElement.Get()) element->SetMinHeight(expanded ? maxLayoutValue : minLayoutValue);
    if (auto* button = expandButton.Get()) button->gameObject()->SetActive(!expanded);
    if (auto* button = collapseButton.Get()) button->gameObject()->SetActive(expanded);
    for (auto& object : objectsForChange)
        if (auto* target = object.Get()) target->SetActive(expanded);
}

void MatchAdminContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(layoutElement);
    for (auto& object : objectsForChange) visitor(object);
    visitor(expandButton);
    visitor(collapseButton);
}

} // namespace AdminApp::Editors
