/*
 * Drives one reusable confirmation pop-up: Show turns the root object on, fills in the texts and
 * binds the buttons, and the bound handlers end in Hide, which turns the root off again. The
 * root's active flag is the only record of whether the pop-up is open. Scene references that are
 * not set are skipped one by one.
 */
#include "admin/screens/shell/AdminPopupsManager.h"

namespace AdminApp::Shell {

namespace {

std::string OrDefault(const std::optional<std::string>& text, std::string_view fallback)
{
    // An empty text counts as a missing one, so passing "" as the confirm message still yields
    // "Confirm".
    return text && !text->empty() ? *text : std::string(fallback);
}

} // namespace

void AdminPopupsManager::Show(const std::string& title, std::function<void()> confirmAction,
    const std::optional<std::string>& description, const std::optional<std::string>& confirmMessage,
    const std::optional<std::string>& cancelMessage, std::function<void()> onCancel)
{
    if (auto* root = data.Get()) {
        root->SetActive(true);
        // As the last sibling, the root draws above the other children of its parent.
        root->SetAsLastSibling();
    }
    if (auto* text = titleText.Get()) text->SetText(title);
    if (auto* text = descriptionText.Get()) text->SetText(OrDefault(description, NoDescription));
    if (auto* text = cancelButtonText.Get()) text->SetText(OrDefault(cancelMessage, DefaultCancel));
    if (auto* text = confirmButtonText.Get()) text->SetText(OrDefault(confirmMessage, DefaultConfirm));

    if (auto* button = confirmButton.Get())
        button->AssignClickEvent(
            this,
            [this, action = std::move(confirmAction)] {
                if (action) action();
                Hide();
            },
            true);
    if (auto* button = cancelButton.Get())
        button->AssignClickEvent(
            this,
            [this, action = std::move(onCancel)] {
                if (action) action();
                Hide();
            },
            true);
}

void AdminPopupsManager::Hide()
{
    if (auto* root = data.Get()) root->SetActive(false);
}

bool AdminPopupsManager::IsShowing() const
{
    auto* root = data.Get();
    // Reads the root's own flag, so an inactive parent does not change the answer.
    return root && root->activeSelf();
}

void AdminPopupsManager::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(data);
    visitor(titleText);
    visitor(descriptionText);
    visitor(cancelButtonText);
    visitor(cancelButton);
    visitor(confirmButtonText);
    visitor(confirmButton);
}

} // namespace AdminApp::Shell
