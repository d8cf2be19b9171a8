#pragma once

// A single- or multi-line text field edited with the keyboard (the hosts' typing, or Input::InjectText).
//
// A tap selects it and starts editing (isFocused): the caret goes to the end and the text at that moment is
// remembered. Typed characters are checked against the content type and inserted at the caret while
// characterLimit (in characters, 0 = none) allows; Backspace, Delete, Left, Right, Home and End edit and
// move the caret. Editing ends:
//   Return (single line)  onSubmit, then onEndEdit; keyboardStatus Done;
//   Escape               the remembered text comes back when restoreOriginalTextOnEscape (onValueChanged
//                        if that changes it), then onEndEdit; keyboardStatus Canceled; the back key does
//                        not reach the page;
//   a tap elsewhere, DeactivateInputField, disabling   onEndEdit; keyboardStatus LostFocus.
// onValueChanged is raised for every change of the text, typed or set through SetText (SetTextWithoutNotify
// raises nothing). SetText also applies the content type's filter and the limit.
//
// Password fields show one '*' per character; the others show the text as it is (no rich text). The
// placeholder graphic shows while the text is empty. The caret is drawn steadily, so an idle field costs no
// redraws.

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

#include "platform/ui/forward.h"
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::UI {

class InputField final : public Engine::Clonable<InputField, Selectable>,
                         public IPointerClickHandler,
                         public IKeyboardHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;
    UIEvent<const std::string&> onSelect;
    UIEvent<const std::string&> onDeselect;

    // Text -------------------------------------------------------------------------------------------------
    const std::string& text() const { return value; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    // Parts ------------------------------------------------------------------------------------------------
    Text* textComponent() const;
    void SetTextComponent(Text* value);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* value);

    // Settings -----------------------------------------------------------------------------------------------
    int characterLimit() const { return limit; }
    void SetCharacterLimit(int value);
    ContentType contentType() const { return type; }
    void SetContentType(ContentType value);
    LineType lineType() const { return lines; }
    void SetLineType(LineType value) { lines = value; }
    bool readOnly() const { return readOnlyValue; }
    void SetReadOnly(bool value) { readOnlyValue = value; }
    bool restoreOriginalTextOnEscape() const { return restoreOnEscape; }
    void SetRestoreOriginalTextOnEscape(bool value) { restoreOnEscape = value; }
    char32_t asteriskChar() const { return asterisk; }
    void SetAsteriskChar(char32_t value);
    Engine::Color caretColor() const { return caretColorValue; }
    void SetCaretColor(Engine::Color value);
    float caretWidth() const { return caretWidthValue; }
    void SetCaretWidth(float value);

    // Editing state ----------------------------------------------------------------------------------------
    bool isFocused() const { return focused; }
    // The caret, in characters from the start (0..length).
    int caretPosition() const { return caret; }
    void SetCaretPosition(int position);
    KeyboardStatus keyboardStatus() const { return status; }
    bool wasCanceled() const { return status == KeyboardStatus::Canceled; }
    // Starts editing (selects the field when an event system exists).
    void ActivateInputField();
    // Ends editing as a tap elsewhere would.
    void DeactivateInputField();
    // The text as the text component shows it (masked for passwords).
    std::string DisplayText() const;

    // Events ---------------------------------------------------------------------------------------------------
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    bool OnKeyDown(KeyCode key) override;
    void OnTextInput(std::string_view text) override;
    void VisitReferences(Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Activate();
    void EndEdit(KeyboardStatus reason);
    struct Place;
    void Replace(std::string text, bool notify);
    void Erase(bool forward);
    void UpdateLabel();
    std::string Filter(std::string_view text, std::size_t& count) const;
    bool Accepts(const Place& place, char32_t character) const;

    std::string value;
    Engine::Ref<Text> textView;
    Engine::Ref<Graphic> placeholderGraphic;
    int limit { 0 };
    ContentType type { ContentType::Standard };
    LineType lines { LineType::SingleLine };
    bool readOnlyValue { false };
    bool restoreOnEscape { true };
    char32_t asterisk { U'*' };
    Engine::Color caretColorValue { 0.2f, 0.2f, 0.2f, 1 };
    float caretWidthValue { 3 };

    bool focused { false };
    int caret { 0 };
    std::string original;
    KeyboardStatus status { KeyboardStatus::LostFocus };
};

} // namespace Platform::UI
