#pragma once

// The sport filter modal: one SportTypeFilteringSelection per sport (made once, in SportType order, from
// the repository's sport data) and a Done button. Each opening from a SportTypeFilteringButton ticks exactly
// the button's sports; Done hands the ticked sports, in row order, back to that button and closes the
// modal. Closing it otherwise discards the ticks.
//
// Done without a remembered button (the modal was opened with another parameter) only closes the modal.

#include "client/modals/ModalPage.h"
#include "client/modals/custom/SportTypeFilteringButton.h"
#include "client/modals/custom/SportTypeFilteringSelection.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/GameObject.h"

#include <vector>

namespace ClientApp::ModalsElements::Custom {

class SportTypeFilteringModal : public ModalPage {
public:
    using SportType = Common::Dtos::SportType;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Buttons::CustomButton> doneButton;
    Platform::Engine::Ref<Platform::Engine::GameObject> spawnPlace;
    Platform::Engine::Ref<SportTypeFilteringSelection> selectionTemplate;

    // Builds the rows once, then, when the first parameter is a SportTypeFilteringButton, remembers it and
    // ticks exactly its sports.
    void ProcessEntryParameters(const Parameters& parameters) override;
    // Unless busy: the ticked sports to the remembered button, then the modal closes.
    void OnDoneClicked();

    const std::vector<SportType>& SelectedSports() const { return selectedSports; }
    const std::vector<Platform::Engine::Ref<SportTypeFilteringSelection>>& AvailableData() const
    {
        return availableData;
    }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void BuildRows();

    bool isInitialised { false };
    std::vector<SportType> selectedSports;
    std::vector<Platform::Engine::Ref<SportTypeFilteringSelection>> availableData;
    Platform::Engine::Ref<SportTypeFilteringButton> _filteringButton;
};

} // namespace ClientApp::ModalsElements::Custom
