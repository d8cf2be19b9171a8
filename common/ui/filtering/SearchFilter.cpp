#include "common/ui/filtering/SearchFilter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace Common::Filtering {

using Platform::UI::InputField;

void SearchFilter::Initialise(Callback callback)
{
    RemoveListeners();
    onTextChanged = std::move(callback);
    _inputField = gameObject()->GetComponent<InputField>();
    auto* field = _inputField.Get();
    if (!field) return;
    valueChangedListener =
        field->onValueChanged.AddListener(this, [this](const std::string& text) { OnTextChanged(text); });
    endEditListener = field->onEndEdit.AddListener(this, [this](const std::string&) {
        // The field tells how editing ended through its keyboard status.
        if (auto* ended = _inputField.Get()) OnKeyboardStatusChanged(ended->keyboardStatus());
        OnEditingEnded();
    });
}

std::optional<std::string> SearchFilter::SearchTerm() const
{
    if (auto* field = _inputField.Get()) return field->text();
    return std::nullopt;
}

void SearchFilter::Focus()
{
    if (auto* field = _inputField.Get()) field->ActivateInputField();
}

void SearchFilter::Reset()
{
    _keepOldTextInField = false;
    _oldEditText.clear();
    _editText.clear();
    if (auto* field = _inputField.Get()) field->SetText("");
}

void SearchFilter::UpdatePlaceholderText(const std::string& text)
{
    auto* field = _inputField.Get();
    if (!field) return;
    if (auto* placeholder = dynamic_cast<Platform::UI::Text*>(field->placeholder())) placeholder->SetText(text);
}

void SearchFilter::Editing(const std::string& text)
{
    _oldEditText = _editText;
    _editText = text;
}

void SearchFilter::OnKeyboardStatusChanged(InputField::KeyboardStatus status)
{
    if (status == InputField::KeyboardStatus::Canceled) _keepOldTextInField = true;
}

void SearchFilter::OnEditingEnded()
{
    if (!_keepOldTextInField) return;
    _keepOldTextInField = false;
    _editText = _oldEditText;
    // Setting the text is a change like any other: it reaches OnTextChanged and the page.
    if (auto* field = _inputField.Get()) field->SetText(_editText);
}

void SearchFilter::OnTextChanged(const std::string& text)
{
    Editing(text);
    if (onTextChanged) onTextChanged(text);
}

void SearchFilter::OnDestroy() { RemoveListeners(); }

void SearchFilter::RemoveListeners()
{
    if (auto* field = _inputField.Get()) {
        field->onValueChanged.RemoveListener(valueChangedListener);
        field->onEndEdit.RemoveListener(endEditListener);
    }
    valueChangedListener = endEditListener = 0;
}

} // namespace Common::Filtering
