#pragma once

// The look of a check box: a box image whose sprite and colour show the state, and a check mark object shown
// only when checked. It holds the state but takes no taps; InteractableCheckbox does.

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Common::Buttons {

class CheckBox : public Platform::Engine::Clonable<CheckBox> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    bool isChecked { false };
    Platform::Engine::Ref<Platform::UI::Image> checkboxImage;
    Platform::UI::SpriteRef uncheckedSprite;
    Platform::UI::SpriteRef checkedSprite;
    Platform::Engine::Ref<Platform::Engine::GameObject> checkMark;
    Platform::Engine::Color uncheckedColor { Platform::Engine::Color::FromBytes(153, 153, 153, 255) };

    // State ------------------------------------------------------------------------------------------------
    bool IsChecked() const { return isChecked; }
    // Stores the state and shows it: opaque white and the checked sprite with the mark when checked, the
    // unchecked colour and sprite without the mark otherwise.
    void UpdateStatus(bool checked);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace Common::Buttons
