// The input field. Sections: text and settings, editing (keys, typing, validation), focus, the label.

#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace Platform::UI {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

} // namespace

// --- Text and settings

void InputField::SetText(std::string text) { Replace(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Replace(std::move(text), false); }

void InputField::Replace(std::string text, bool notify)
{
    std::u32string filtered = Filter(Utf8::ToUtf32(text));
    if (limit > 0 && filtered.size() > std::size_t(limit)) filtered.resize(std::size_t(limit));
    std::string next = Utf8::FromUtf32(filtered);
    caret = std::clamp(caret, 0, int(filtered.size()));
    if (next == value) {
        UpdateLabel();
        return;
    }
    value = std::move(next);
    if (!focused) caret = int(filtered.size());
    UpdateLabel();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::SetTextComponent(Text* value)
{
    textView = value;
    if (value) value->SetRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* value)
{
    placeholderGraphic = value;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int value)
{
    limit = std::max(0, value);
    Replace(this->value, true);
}

void InputField::SetContentType(ContentType value)
{
    type = value;
    if (type == ContentType::IntegerNumber || type == ContentType::DecimalNumber || type == ContentType::Pin)
        lines = LineType::SingleLine;
    Replace(this->value, true);
}

void InputField::SetAsteriskChar(char32_t value)
{
    asterisk = value;
    UpdateLabel();
}

void InputField::SetCaretColor(Engine::Color value)
{
    caretColorValue = value;
    UpdateLabel();
}

void InputField::SetCaretWidth(float value)
{
    caretWidthValue = std::max(0.0f, value);
    UpdateLabel();
}

void InputField::SetCaretPosition(int position)
{
    caret = std::clamp(position, 0, int(Utf8::Length(value)));
    UpdateLabel();
}

// --- Editing

// Whether `character` may go in at `position` of `text`, as the content type allows.
bool InputField::Accepts(const std::u32string& text, std::size_t position, char32_t c) const
{
    bool newlineAllowed = lines == LineType::MultiLineNewline;
    if (c == U'\n') return newlineAllowed && type != ContentType::IntegerNumber && type != ContentType::DecimalNumber;
    if (c < 0x20 || c == 0x7F) return false;
    switch (type) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        if (IsDigit(c)) return !(position == 0 && !text.empty() && text[0] == U'-');
        return type == ContentType::IntegerNumber && c == U'-' && position == 0 && (text.empty() || text[0] != U'-');
    case ContentType::DecimalNumber:
        if (IsDigit(c)) return !(position == 0 && !text.empty() && text[0] == U'-');
        if (c == U'-') return position == 0 && (text.empty() || text[0] != U'-');
        if (c == U'.' || c == U',')
            return text.find(U'.') == std::u32string::npos && text.find(U',') == std::u32string::npos;
        return false;
    case ContentType::Alphanumeric:
        return IsLetter(c) || IsDigit(c);
    case ContentType::EmailAddress:
        if (IsLetter(c) || IsDigit(c)) return true;
        if (c == U'@') return text.find(U'@') == std::u32string::npos;
        if (kEmailSpecials.find(c) != std::u32string_view::npos) return true;
        if (c == U'.') {
            char32_t before = position > 0 && position <= text.size() ? text[position - 1] : U' ';
            char32_t after = position < text.size() ? text[position] : U'\n';
            return before != U'.' && after != U'.';
        }
        return false;
    default:
        return true;
    }
}

std::u32string InputField::Filter(std::u32string text) const
{
    std::u32string out;
    for (char32_t c : text)
        if (Accepts(out, out.size(), c)) out.push_back(c);
    return out;
}

bool InputField::Insert(char32_t c)
{
    std::u32string text = Utf8::ToUtf32(value);
    if (limit > 0 && text.size() >= std::size_t(limit)) return false;
    std::size_t position = std::size_t(std::clamp(caret, 0, int(text.size())));
    if (!Accepts(text, position, c)) return false;
    text.insert(text.begin() + std::ptrdiff_t(position), c);
    value = Utf8::FromUtf32(text);
    caret = int(position) + 1;
    return true;
}

void InputField::Erase(bool forward)
{
    std::u32string text = Utf8::ToUtf32(value);
    std::size_t position = std::size_t(std::clamp(caret, 0, int(text.size())));
    if (forward) {
        if (position >= text.size()) return;
        text.erase(position, 1);
    } else {
        if (position == 0) return;
        text.erase(position - 1, 1);
        --caret;
    }
    value = Utf8::FromUtf32(text);
    UpdateLabel();
    onValueChanged.Invoke(value);
}

bool InputField::OnKeyDown(KeyCode key)
{
    if (!focused) return false;
    int length = int(Utf8::Length(value));
    switch (key) {
    case KeyCode::Escape:
        if (restoreOnEscape) Replace(original, true);
        EndEdit(KeyboardStatus::Canceled);
        return true;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        if (lines == LineType::MultiLineNewline) {
            OnTextInput("\n");
            return true;
        }
        onSubmit.Invoke(value);
        EndEdit(KeyboardStatus::Done);
        return true;
    case KeyCode::Backspace:
        if (!readOnlyValue) Erase(false);
        return true;
    case KeyCode::Delete:
        if (!readOnlyValue) Erase(true);
        return true;
    case KeyCode::LeftArrow:
        SetCaretPosition(caret - 1);
        return true;
    case KeyCode::RightArrow:
        SetCaretPosition(caret + 1);
        return true;
    case KeyCode::Home:
        SetCaretPosition(0);
        return true;
    case KeyCode::End:
        SetCaretPosition(length);
        return true;
    default:
        return false;
    }
}

void InputField::OnTextInput(std::string_view typed)
{
    if (!focused || readOnlyValue) return;
    bool changed = false;
    for (char32_t c : Utf8::ToUtf32(typed)) {
        if (c == U'\r') c = U'\n';
        changed = Insert(c) || changed;
    }
    if (!changed) return;
    UpdateLabel();
    onValueChanged.Invoke(value);
}

// --- Focus

void InputField::Activate()
{
    if (focused || !IsActive() || !IsInteractable()) return;
    focused = true;
    original = value;
    caret = int(Utf8::Length(value));
    status = KeyboardStatus::Visible;
    UpdateLabel();
    onSelect.Invoke(value);
}

void InputField::EndEdit(KeyboardStatus reason)
{
    if (!focused) return;
    focused = false;
    status = reason;
    UpdateLabel();
    onEndEdit.Invoke(value);
    onDeselect.Invoke(value);
    EventSystem* system = EventSystem::current();
    if (reason != KeyboardStatus::LostFocus && system && system->currentSelectedGameObject() == gameObject())
        system->SetSelectedGameObject(nullptr);
}

void InputField::ActivateInputField()
{
    if (!IsActive() || !IsInteractable()) return;
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() != gameObject()) system->SetSelectedGameObject(gameObject());
    Activate();
}

void InputField::DeactivateInputField() { EndEdit(KeyboardStatus::LostFocus); }

void InputField::OnSelect(BaseEventData& data)
{
    Selectable::OnSelect(data);
    Activate();
}

void InputField::OnDeselect(BaseEventData& data)
{
    EndEdit(KeyboardStatus::LostFocus);
    Selectable::OnDeselect(data);
}

void InputField::OnPointerClick(PointerEventData& data)
{
    if (data.button != InputButton::Left) return;
    if (!focused) ActivateInputField();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable()
{
    EndEdit(KeyboardStatus::LostFocus);
    Selectable::OnDisable();
    if (Text* view = textView.Get()) view->SetCaret(std::nullopt);
}

// --- The label

std::string InputField::DisplayText() const
{
    if (type != ContentType::Password && type != ContentType::Pin) return value;
    std::string masked;
    for (std::size_t i = 0, n = Utf8::Length(value); i < n; ++i) Utf8::Append(masked, asterisk);
    return masked;
}

void InputField::UpdateLabel()
{
    if (Text* view = textView.Get()) {
        view->SetText(DisplayText());
        if (focused)
            view->SetCaret(caret, caretColorValue, caretWidthValue);
        else
            view->SetCaret(std::nullopt);
    }
    if (Graphic* hint = placeholderGraphic.Get()) hint->SetEnabled(value.empty());
}

void InputField::VisitReferences(Engine::ReferenceVisitor& visitor)
{
    Selectable::VisitReferences(visitor);
    visitor(textView);
    visitor(placeholderGraphic);
}

Text* InputField::textComponent() const { return textView.Get(); }
Graphic* InputField::placeholder() const { return placeholderGraphic.Get(); }

} // namespace Platform::UI
