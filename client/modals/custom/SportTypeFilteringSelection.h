#pragma once

// One sport of the sport filter modal: its icon, its name ("Table Tennis" for TableTennis, the value's own
// name for the others) and a check box. A tap ticks or unticks it unless a modal or full-screen page
// animates.

#include "common/database/dtos/Enumerations.h"
#include "common/ui/buttons/CheckBox.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <string>

namespace ClientApp::ModalsElements::Custom {

class SportTypeFilteringSelection
    : public Platform::Engine::Clonable<SportTypeFilteringSelection, Common::Buttons::CustomButton> {
public:
    using SportType = Common::Dtos::SportType;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Image> logoIcon;
    Platform::Engine::Ref<Platform::UI::Text> sportNameText;
    Platform::Engine::Ref<Common::Buttons::CheckBox> checkbox;

    // The name a sport's row shows.
    static std::string DisplayName(SportType sport);

    // Shows the sport with its icon (kept as it is without one) and clears the tick.
    void Initialise(SportType sport, const Platform::UI::SpriteRef& icon);
    // Ticks or unticks the row.
    void UpdateStatus(bool selected);
    // The click event, then (unless busy) the tick toggles.
    void OnClickAction() override;

    SportType SportSelection() const { return sportSelection; }
    bool IsSelected() const { return isSelected; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    bool isSelected { false };
    SportType sportSelection { SportType::Football };
};

} // namespace ClientApp::ModalsElements::Custom
