/*
 * Stores the checked state and shows it on the box image and the mark; either reference may be
 * empty, and the state is kept all the same.
 */
#include "common/ui/buttons/CheckBox.h"

namespace Common::Buttons {

void CheckBox::UpdateStatus(bool checked)
{
    isChecked = checked;
    if (auto* image = checkboxImage.Get()) {
        image->SetColor(checked ? Platform::Engine::Color::white : uncheckedColor);
        image->SetSprite(checked ? checkedSprite : uncheckedSprite);
    }
    if (auto* mark = checkMark.Get()) mark->SetActive(checked);
}

void CheckBox::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(checkboxImage);
    visitor(checkMark);
}

} // namespace Common::Buttons
