// The input field. Sections: text and settings, editing (keys, typing, validation), focus, the label.

#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace Platform::UI {

namespace {

// ASCII digits only; digits of other scripts are refused by the numeric types.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

} // namespace

// --- Text and settings

void InputField::SetText(std::string text) { Replace(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Replace(std::move(text), false); }

// Every replacement of the whole text passes through here, so the content type and limit hold
// whoever sets it. The notify flag only decides whether a real change raises onValueChanged.
void InputField::Replace(std::string text, bool notify)
{
    std::size_t count = 0;
    std::string next = Filter(text, count);
    caret = std::clamp(caret, 0, int(count));
    if (next == value) {
        // The label is refreshed even when the text is unchanged, since a setting may have altered
        // how it is shown: switching to Password must mask the same value.
        UpdateLabel();
        return;
    }
    value = std::move(next);
    // Outside editing the caret follows the end of the new text; during editing it keeps its
    // place, clamped to the new length.
    if (!focused) caret = int(count);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::SetTextComponent(Text* value)
{
    textView = value;
    // Typed markup must appear as plain characters, and the caret index must count the same
    // characters as the value.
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
    // A negative limit becomes 0, meaning none. Filtering again cuts text that is now too long and
    // raises onValueChanged if anything was lost.
    limit = std::max(0, value);
    Replace(this->value, true);
}

void InputField::SetContentType(ContentType value)
{
    type = value;
    // Set before Replace, because Accepts reads lines while the existing text is filtered again.
    // Switching "a-12" to IntegerNumber leaves "-12".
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
    // Clamping here lets the arrow keys pass caret - 1 or caret + 1 without checking the ends.
    caret = std::clamp(position, 0, int(Utf8::Length(value)));
    UpdateLabel();
}

// --- Editing

// What the content rules need to know of the text around the place a character goes in. Kept up to date
// while characters go in one after another, so typing or pasting never looks at the whole text again.
struct InputField::Place {
    bool atStart { true };
    // This flag and the two below describe the whole text, not just the part before the place.
    bool startsWithMinus { false };
    bool hasDecimalSeparator { false };
    bool hasAt { false };
    char32_t before { U' ' }; // U' ' at the start
    // Stays the same while characters go in, as they all land in front of it.
    char32_t after { U'\n' }; // U'\n' at the end

    // The place `offset` bytes into `text`.
    static Place In(std::string_view text, std::size_t offset)
    {
        Place place;
        place.atStart = offset == 0;
        // Searching bytes is enough here: in UTF-8 an ASCII byte never occurs inside a longer
        // sequence.
        place.startsWithMinus = !text.empty() && text.front() == '-';
        place.hasDecimalSeparator = text.find_first_of(".,") != std::string_view::npos;
        place.hasAt = text.find('@') != std::string_view::npos;
        if (offset > 0) {
            // Back over the continuation bytes of the character before; the value is always valid UTF-8.
            std::size_t start = offset - 1;
            while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
            place.before = Utf8::Decode(text, start);
        }
        if (offset < text.size()) place.after = Utf8::Decode(text, offset);
        return place;
    }

    // The character went in here; the place moves on behind it.
    void Took(char32_t c)
    {
        // Only a character put in at the very start can change what the text begins with.
        if (atStart) startsWithMinus = c == U'-';
        atStart = false;
        hasDecimalSeparator = hasDecimalSeparator || c == U'.' || c == U',';
        hasAt = hasAt || c == U'@';
        before = c;
    }
};

// Whether `c` may go in at `place`, as the content type allows.
bool InputField::Accepts(const Place& place, char32_t c) const
{
    bool newlineAllowed = lines == LineType::MultiLineNewline;
    // Decided before the control characters are refused, since a newline is itself below 0x20.
    if (c == U'\n') return newlineAllowed && type != ContentType::IntegerNumber && type != ContentType::DecimalNumber;
    if (c < 0x20 || c == 0x7F) return false;
    switch (type) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        // With the caret in front of "-5" a digit is refused, as 3 would make "3-5".
        if (IsDigit(c)) return !(place.atStart && place.startsWithMinus);
        return type == ContentType::IntegerNumber && c == U'-' && place.atStart && !place.startsWithMinus;
    case ContentType::DecimalNumber:
        if (IsDigit(c)) return !(place.atStart && place.startsWithMinus);
        if (c == U'-') return place.atStart && !place.startsWithMinus;
        // Point and comma count as the same separator, so "1,5" takes no further point.
        if (c == U'.' || c == U',') return !place.hasDecimalSeparator;
        return false;
    case ContentType::Alphanumeric:
        return IsLetter(c) || IsDigit(c);
    case ContentType::EmailAddress:
        if (IsLetter(c) || IsDigit(c)) return true;
        if (c == U'@') return !place.hasAt;
        if (kEmailSpecials.find(c) != std::u32string_view::npos) return true;
        if (c == U'.') return place.before != U'.' && place.after != U'.';
        return false;
    default:
        return true;
    }
}

// The accepted characters of `text`, in order, and how many there are (up to `limit` when there is one).
std::string InputField::Filter(std::string_view text, std::size_t& count) const
{
    std::string out;
    out.reserve(text.size());
    // Starts from an empty place, so the text is judged as if typed into an empty field: "-1-2"
    // becomes "-12".
    Place place;
    count = 0;
    for (std::size_t i = 0; i < text.size(); i += Utf8::SequenceLength(text, i)) {
        if (limit > 0 && count >= std::size_t(limit)) break;
        char32_t c = Utf8::Decode(text, i);
        // A refused character neither moves the place nor counts towards the limit.
        if (!Accepts(place, c)) continue;
        Utf8::Append(out, c);
        place.Took(c);
        ++count;
    }
    return out;
}

// Positions count characters, while the erased range is in bytes. Backspace steps back first, then
// both directions remove the character at position: in "aé" with the caret at 2, position becomes
// 1, two bytes go and the caret ends at 1.
void InputField::Erase(bool forward)
{
    int length = int(Utf8::Length(value));
    int position = std::clamp(caret, 0, length);
    if (forward ? position >= length : position == 0) return;
    if (!forward) --position;
    std::size_t offset = Utf8::ByteOffset(value, std::size_t(position));
    value.erase(offset, Utf8::SequenceLength(value, offset));
    caret = position;
    UpdateLabel();
    onValueChanged.Invoke(value);
}

// True means the field used the key. Without focus it uses none.
bool InputField::OnKeyDown(KeyCode key)
{
    if (!focused) return false;
    int length = int(Utf8::Length(value));
    switch (key) {
    case KeyCode::Escape:
        // Restored before editing ends, so onEndEdit receives the original text.
        if (restoreOnEscape) Replace(original, true);
        EndEdit(KeyboardStatus::Canceled);
        return true;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        if (lines == LineType::MultiLineNewline) {
            // Goes through OnTextInput so that read-only, the limit and the content type apply to
            // the newline too.
            OnTextInput("\n");
            return true;
        }
        onSubmit.Invoke(value);
        EndEdit(KeyboardStatus::Done);
        return true;
    case KeyCode::Backspace:
        // A read-only field still takes the key, though nothing is erased.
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

// One pass over the typed text and one over the value, however long either is: the accepted characters are
// collected and go in at the caret together.
void InputField::OnTextInput(std::string_view typed)
{
    if (!focused || readOnlyValue) return;
    std::size_t length = Utf8::Length(value);
    std::size_t position = std::size_t(std::clamp(caret, 0, int(length)));
    std::size_t offset = Utf8::ByteOffset(value, position);
    Place place = Place::In(value, offset);
    std::string accepted;
    for (std::size_t i = 0; i < typed.size(); i += Utf8::SequenceLength(typed, i)) {
        // The limit covers the whole value, not only the typed part. With limit 5, pasting "xyz"
        // at caret 1 of "abcd" takes only x, giving "axbcd" with the caret at 2.
        if (limit > 0 && length >= std::size_t(limit)) break;
        char32_t c = Utf8::Decode(typed, i);
        // Without this a carriage return would be refused as a control character even where
        // newlines are allowed.
        if (c == U'\r') c = U'\n';
        if (!Accepts(place, c)) continue;
        Utf8::Append(accepted, c);
        place.Took(c);
        ++length;
        ++position;
    }
    if (accepted.empty()) return;
    // The offset still holds, because value was not touched while the characters were collected.
    value.insert(offset, accepted);
    caret = int(position);
    UpdateLabel();
    onValueChanged.Invoke(value);
}

// --- Focus

void InputField::Activate()
{
    // The focused check also keeps a repeated start from overwriting the remembered text or
    // raising onSelect again.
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
    // Cleared before the events and the deselection below, so an EndEdit that they cause returns
    // at once and the events are raised once per edit.
    focused = false;
    status = reason;
    UpdateLabel();
    onEndEdit.Invoke(value);
    onDeselect.Invoke(value);
    EventSystem* system = EventSystem::current();
    // With LostFocus the selection is left alone. Otherwise it is cleared only if it is still this
    // object, so a listener that selected another field keeps its choice.
    if (reason != KeyboardStatus::LostFocus && system && system->currentSelectedGameObject() == gameObject())
        system->SetSelectedGameObject(nullptr);
}

void InputField::ActivateInputField()
{
    if (!IsActive() || !IsInteractable()) return;
    EventSystem* system = EventSystem::current();
    // Selecting can already start editing through OnSelect; the Activate below then does nothing.
    // Without an event system that call alone starts it.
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
    // A click during editing leaves the caret where it is.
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
    // EndEdit returns early for a field that was not being edited, so the caret is removed here in
    // either case.
    if (Text* view = textView.Get()) view->SetCaret(std::nullopt);
}

// --- The label

std::string InputField::DisplayText() const
{
    if (type != ContentType::Password && type != ContentType::Pin) return value;
    std::string masked;
    // One mask character per character, not per byte, so the caret index fits the masked text as
    // well.
    for (std::size_t i = 0, n = Utf8::Length(value); i < n; ++i) Utf8::Append(masked, asterisk);
    return masked;
}

// Must run after any change to the value, caret, focus or look. Both parts are optional. The
// placeholder depends on the value alone, so it stays visible in an empty field while it is being
// edited.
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
    // A new Ref member has to be passed to the visitor here too, after the base class has reported
    // its own.
    Selectable::VisitReferences(visitor);
    visitor(textView);
    visitor(placeholderGraphic);
}

Text* InputField::textComponent() const { return textView.Get(); }
Graphic* InputField::placeholder() const { return placeholderGraphic.Get(); }

} // namespace Platform::UI
