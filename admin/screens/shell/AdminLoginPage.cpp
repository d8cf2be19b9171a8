/*
 * Runs the admin sign-in from the submit button to the main UI. The fields are checked first, then
 * the connection, the Firebase dependencies and the credentials, and the first failure shows a
 * warning and ends the attempt. The loading overlay covers the three waits, so each way out after
 * it is shown has to hide it. Only a successful sign-in stores the email that Awake fills in next
 * time.
 */
#include "admin/screens/shell/AdminLoginPage.h"

#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/firebase/app/FirebaseApp.h"
#include "platform/firebase/auth/Auth.h"

#include <optional>

namespace AdminApp::Shell {

using Platform::Engine::PlayerPrefs;
using Platform::Firebase::Auth::AuthError;

namespace {

// A missing input reads as empty text, so it ends in the same warning as a field left blank.
std::string FieldText(const Platform::Engine::Ref<Platform::UI::InputField>& field)
{
    auto* input = field.Get();
    return input ? input->text() : std::string();
}

} // namespace

void AdminLoginPage::Awake()
{
    if (auto* label = version.Get()) label->SetText(std::string(Platform::Engine::Application::version()));
    if (PlayerPrefs::HasKey(EMAIL_KEY))
        if (auto* field = emailInput.Get()) field->SetText(PlayerPrefs::GetString(EMAIL_KEY));
    // A click handler cannot wait, so the sign-in task is started and left to run by itself; it
    // reports its outcomes through alerts.
    if (auto* button = submit.Get())
        button->AssignClickEvent(
            this, [this] { Platform::Tasks::Forget(SignInAsync()); }, false);
    Platform::Engine::Application::SetTargetFrameRate(120);
}

// Gives the known error codes a readable text; another code, such as the Failure set for a general
// exception, falls back to the message passed in.
std::string AdminLoginPage::LoginFailureText(int errorCode, const std::string& message)
{
    switch (errorCode) {
    case int(AuthError::InvalidEmail):
        return "The email address is invalid. Please enter a valid email.";
    case int(AuthError::WrongPassword):
        return "The password is incorrect. Please try again.";
    case int(AuthError::UserNotFound):
        return "No account found with this email. Please check your email.";
    case int(AuthError::NetworkRequestFailed):
        return "Network error. Please check your internet connection.";
    default:
        return message;
    }
}

Platform::Tasks::Task<> AdminLoginPage::SignInAsync()
{
    auto* alerts = AdminAlertsManager::Instance();
    // The texts are copied into locals before the first wait, so the later steps do not need the
    // page's inputs.
    std::string email = FieldText(emailInput);
    if (email.empty()) {
        alerts->ShowAlert(AdminAlertType::Warning, "No login data", "Please enter a valid email address");
        co_return;
    }
    std::string password = FieldText(passwordInput);
    if (password.empty()) {
        alerts->ShowAlert(AdminAlertType::Warning, "No login data", "Please enter a valid password");
        co_return;
    }

    // The page may be destroyed while the checks run; the steps after each wait look it up again.
    Platform::Engine::Ref<AdminLoginPage> self(this);
    AdminLoadingScreen::Instance()->ShowLoading();
    auto connection = co_await CheckInternetConnectionAsync();
    if (connection.IsFailure()) {
        AdminAlertsManager::Instance()->ShowAlert(connection.FirstError());
        AdminLoadingScreen::Instance()->DisableLoading();
        co_return;
    }

    // An empty status means that the check threw; the alert then shows the exception's text
    // instead of a status name.
    std::optional<Platform::Firebase::DependencyStatus> status;
    std::string dependencyFailure;
    try {
        status = co_await Platform::Firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    } catch (const std::exception& exception) {
        dependencyFailure = exception.what();
    }
    if (!status || *status != Platform::Firebase::DependencyStatus::Available) {
        AdminLoadingScreen::Instance()->DisableLoading();
        std::string name = status ? std::string(Platform::Firebase::DependencyStatusName(*status)) : dependencyFailure;
        AdminAlertsManager::Instance()->ShowAlert(
            AdminAlertType::Warning, "Firebase Error", "Could not resolve Firebase dependencies: " + name);
        co_return;
    }

    // The user stays empty when either handler runs, and that alone marks the failure further
    // down. The AuthException handler comes first because it keeps the specific code that
    // LoginFailureText translates.
    std::optional<Platform::Firebase::Auth::User> user;
    int errorCode = 0;
    std::string errorMessage;
    try {
        user = co_await Platform::Firebase::Auth::Auth::DefaultInstance().SignInWithEmailAndPasswordAsync(
            email, std::move(password));
    } catch (const Platform::Firebase::Auth::AuthException& exception) {
        errorCode = exception.ErrorCode();
        errorMessage = exception.what();
    } catch (const std::exception& exception) {
        errorCode = int(AuthError::Failure);
        errorMessage = exception.what();
    }

    // Hidden before the outcome is examined, so success and failure both leave the overlay off.
    AdminLoadingScreen::Instance()->DisableLoading();
    if (!user) {
        Platform::Engine::Log::Warning("Admin sign-in failed: " + errorMessage);
        AdminAlertsManager::Instance()->ShowAlert(
            AdminAlertType::Warning, "Login Failed", LoginFailureText(errorCode, errorMessage));
        co_return;
    }
    AdminAlertsManager::Instance()->ShowAlert(AdminAlertType::Success, "Login Successful", "Welcome, " + user->Email());
    // Stores the address as typed, and only after success, so a mistyped one does not replace the
    // last that worked.
    PlayerPrefs::SetString(EMAIL_KEY, email);
    PlayerPrefs::Save();
    // If the page is gone by now, the welcome alert and the stored email still stand, but the main
    // UI is not switched on from here.
    if (auto* page = self.Get()) {
        auto* main = page->mainUI.Get();
        page->gameObject()->SetActive(false);
        if (main) main->SetActive(true);
    }
}

void AdminLoginPage::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(version);
    visitor(emailInput);
    visitor(passwordInput);
    visitor(submit);
    visitor(mainUI);
}

} // namespace AdminApp::Shell
