#pragma once

// The sign-in page the admin app starts on. When created it shows the app's version, fills the e-mail field
// with the last signed-in address, binds the submit button and asks for 120 frames per second.
//
// SignInAsync, in order: an empty e-mail or password is a warning and nothing else; the busy overlay shows;
// the internet check, then Firebase's dependency check; then the e-mail and password sign-in. Success greets
// the editor, stores the typed e-mail under EMAIL_KEY, hides this page and shows the main UI. A failure is
// a warning, "Login Failed" with the text for the sign-in's error code. The overlay is hidden on every path.
// Texts are used as typed (an e-mail of blanks reaches the sign-in and fails there). The password is read
// from the field and handed on; it is never stored or logged.

#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/functional/Result.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace AdminApp::Shell {

class AdminLoginPage : public Platform::Engine::Component {
public:
    static constexpr std::string_view EMAIL_KEY = "EMAIL_ADDRESS";

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> version;
    Platform::Engine::Ref<Platform::UI::InputField> emailInput;
    Platform::Engine::Ref<Platform::UI::InputField> passwordInput;
    Platform::Engine::Ref<Common::Buttons::CustomButton> submit;
    Platform::Engine::Ref<Platform::Engine::GameObject> mainUI;

    // One sign-in attempt over the fields' present texts; the task ends when the attempt has ended.
    Platform::Tasks::Task<> SignInAsync();

    // The "Login Failed" text for a sign-in error code, or the failure's own message for other codes.
    static std::string LoginFailureText(int errorCode, const std::string& message);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
};

} // namespace AdminApp::Shell
