#pragma once

// The sport filter button of the client's match lists (matches preview, VIP events, search). It keeps the
// page's chosen sports and opens the sport filter modal with itself as the parameter; the modal's Done hands
// the new choice back through UpdateData, which tells the page.

#include "client/modals/ModalOpenButton.h"
#include "common/database/dtos/Enumerations.h"

#include <functional>
#include <vector>

namespace ClientApp::ModalsElements::Custom {

class SportTypeFilteringButton : public Platform::Engine::Clonable<SportTypeFilteringButton, ModalOpenButton> {
public:
    using SportType = Common::Dtos::SportType;
    using Callback = std::function<void(const std::vector<SportType>&)>;

    // Called by the owning page: keeps a copy of the sports and the callback.
    void Initialise(Callback onSportsChanged, const std::vector<SportType>& sports);
    // Replaces the sports with a copy and calls the page's callback with it.
    void UpdateData(const std::vector<SportType>& sports);
    // Unless a modal or full-screen page animates: the sport filter modal with this button as its parameter.
    void OnClickAction() override;

    const std::vector<SportType>& SelectedSports() const { return selectedSports; }

private:
    std::vector<SportType> selectedSports;
    Callback _onSportsChanged;
};

} // namespace ClientApp::ModalsElements::Custom
