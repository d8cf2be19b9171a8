#pragma once

// The confirmation pop-up: a title, a description and two buttons. Show replaces the texts and both buttons'
// handlers (a pop-up shown while another is open takes its place); each button runs its action, when given,
// and then hides the pop-up.

#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace AdminApp::Shell {

class AdminPopupsManager : public BrimwoodFramework::Utility::Singleton::Singleton<AdminPopupsManager> {
public:
    static constexpr std::string_view NoDescription = "No extra info provided.";
    static constexpr std::string_view DefaultCancel = "Cancel";
    static constexpr std::string_view DefaultConfirm = "Confirm";

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::Engine::GameObject> data;
    Platform::Engine::Ref<Platform::UI::Text> titleText;
    Platform::Engine::Ref<Platform::UI::Text> descriptionText;
    Platform::Engine::Ref<Platform::UI::Text> cancelButtonText;
    Platform::Engine::Ref<Common::Buttons::CustomButton> cancelButton;
    Platform::Engine::Ref<Platform::UI::Text> confirmButtonText;
    Platform::Engine::Ref<Common::Buttons::CustomButton> confirmButton;

    void Show(const std::string& title, std::function<void()> confirmAction = {},
        const std::optional<std::string>& description = std::nullopt,
        const std::optional<std::string>& confirmMessage = std::nullopt,
        const std::optional<std::string>& cancelMessage = std::nullopt, std::function<void()> onCancel = {});
    void Hide();
    bool IsShowing() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace AdminApp::Shell
